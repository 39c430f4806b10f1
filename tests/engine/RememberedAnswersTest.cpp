// Clash answers remembered as rules: who they let win, that the question is then not asked,
// the move's log line, and how rules last across a restart, a rename and a remove.
#include "EngineRig.h"
#include "engine/MainModel.h"

#include <gtest/gtest.h>
#include <ostream>

using korvan::catalogue::ReleaseKind;
using korvan::test::conflictQuestion;
using korvan::test::EngineRig;
using korvan::test::GameFolder;

namespace {

// Path from the game folder's root. Tests write it before the start, as if left by an earlier run,
// or read back what a run put there.
const char* const kRules = "Korvan/ConflictRules.txt";

// Wraps a map of path to bytes as a release; the paths are relative to the release's own folder,
// so "anims/x.gaf" from two releases aims at one place in the game.
GameFolder::Release files(std::map<std::string, std::string> f)
{
    GameFolder::Release r;
    r.files = std::move(f);
    return r;
}

// Races A (listed first) and B both bring anims\x.gaf; race R brings the game's totala1.hpi.
void clashes(GameFolder& game)
{
    game.release(ReleaseKind::Race, "A", files({{"anims/x.gaf", "A"}}));
    game.release(ReleaseKind::Race, "B", files({{"anims/x.gaf", "B"}, {"anims/y.gaf", "B"}}));
    game.release(ReleaseKind::Race, "R", files({{"totala1.hpi", "R"}}));
}

// One rule and the clash it has to settle. The two nullable fields switch off their checks, so a
// case leaves them null when there is nothing to compare.
struct RuleCase
{
    const char* name;
    // Four fields parted by tabs: kind and name of the winner, then kind and name of the loser.
    // The test adds the line end.
    const char* ruleLine;
    const char* race; // selected with A (or alone for the game's file)
    const char* file;
    const char* expected;    // the file's bytes after the apply
    const char* parkedBytes; // the game's file in the parking folder, or null
    const char* logged;      // the rule quoted on the move's log line (null: no move)
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes instead of its name.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class RuleDecides : public testing::TestWithParam<RuleCase>
{
};

// Runs one apply with a single rule in place. The host is given no answers, so the outcome can
// come only from the rule.
TEST_P(RuleDecides, withoutAskingAndTheMoveSaysWhichRule)
{
    const RuleCase& c = GetParam();
    EngineRig rig;
    clashes(rig.game);
    rig.game.file(kRules, std::string(c.ruleLine) + "\r\n");
    rig.start();
    // R clashes with the game's own archive and needs no partner. For B, A has to be selected too,
    // or nothing would contest anims/x.gaf.
    if (std::string(c.race) != "R")
        rig.cat().selection.choose(ReleaseKind::Race, "A");
    rig.cat().selection.choose(ReleaseKind::Race, c.race);
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_TRUE(rig.host.questions.empty());
    EXPECT_EQ(rig.game.read(c.file), c.expected);
    // Null means the parking folder is not looked at, not that it must be empty.
    if (c.parkedBytes) {
        EXPECT_EQ(rig.game.read(std::string("Korvan/TC-Cavedog TA/") + c.file), c.parkedBytes);
    }
    if (!c.logged)
        return; // nothing moves, so no line tells
    bool logged = false;
    // The rule is looked for as a part of the line, since the line also names the files moved. For
    // secondNamedWins the part is (decided by the rule: "A" Race wins over "B" Race).
    for (const auto& line : rig.log())
        logged = logged || line.find(std::string("(decided by the rule: ") + c.logged + ")") !=
                               std::string::npos;
    EXPECT_TRUE(logged) << rig.host.logText;
}

// The first two cases turn the same clash round: with B before A in the rule the file reads "B",
// with A before B it reads "A". The last two do so against the game's archive. Where the game
// wins, the release's file is never moved, so "archive" stays in place and no log line is
// expected.
INSTANTIATE_TEST_SUITE_P(RememberedAnswers, RuleDecides,
                         testing::Values(
                             // B is named first in the question; the rule picks either side of it.
                             RuleCase{.name = "firstNamedWins",
                                      .ruleLine = "Race\tB\tRace\tA",
                                      .race = "B",
                                      .file = "anims/x.gaf",
                                      .expected = "B",
                                      .parkedBytes = nullptr,
                                      .logged = "\"B\" Race wins over \"A\" Race"},
                             RuleCase{.name = "secondNamedWins",
                                      .ruleLine = "Race\tA\tRace\tB",
                                      .race = "B",
                                      .file = "anims/x.gaf",
                                      .expected = "A",
                                      .parkedBytes = nullptr,
                                      .logged = "\"A\" Race wins over \"B\" Race"},
                             RuleCase{
                                 .name = "releaseWinsOverTheGameWhoseFileIsParked",
                                 .ruleLine = "Race\tR\tTC\tCavedog TA",
                                 .race = "R",
                                 .file = "totala1.hpi",
                                 .expected = "R",
                                 .parkedBytes = "archive",
                                 .logged = "\"R\" Race wins over \"Cavedog TA\" Total Conversion"},
                             RuleCase{.name = "theGameWinsAndTheReleaseFileStays",
                                      .ruleLine = "TC\tCavedog TA\tRace\tR",
                                      .race = "R",
                                      .file = "totala1.hpi",
                                      .expected = "archive",
                                      .parkedBytes = nullptr,
                                      .logged = nullptr}),
                         [](const testing::TestParamInfo<RuleCase>& testInfo) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name and wants each one unique, which is why the names are written
                             // as single words.
                             return std::string(testInfo.param.name);
                         });

// The counterpart of the rule cases: two clashes between different pairs, both answered by hand
// with the box left unticked.
TEST(RememberedAnswers, withoutRulesEveryClashIsAskedAsBefore)
{
    EngineRig rig;
    clashes(rig.game);
    // C shares only y.gaf, and only with B, so this adds exactly one more clash to the one A and B
    // have over x.gaf.
    rig.game.release(ReleaseKind::Race, "C", files({{"anims/y.gaf", "C"}}));
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "B");
    rig.cat().selection.choose(ReleaseKind::Race, "C");
    rig.cat().selection.choose(ReleaseKind::Race, "A");
    // An unticked box remembers nothing: the same pair is asked again.
    rig.host.expectYesNo(true, conflictQuestion("C", "Race", "B", "Race", "anims\\y.gaf"));
    // Yes lets the first named release win and No the second. A is named first here, so No leaves
    // x.gaf to B, as the read below confirms.
    rig.host.expectYesNo(false, conflictQuestion("A", "Race", "B", "Race", "anims\\x.gaf"));
    ASSERT_TRUE(rig.session.moveFiles());
    // Both questions offered the box. As neither was ticked, no rules file may come into being,
    // not even an empty one.
    EXPECT_EQ(rig.host.rememberBoxes, 2);
    EXPECT_FALSE(rig.game.exists(kRules));
    EXPECT_EQ(rig.game.read("anims/x.gaf"), "B");
    // An answer given by hand must not be logged as if a rule had made it.
    for (const auto& line : rig.log())
        EXPECT_EQ(line.find("decided by"), std::string::npos) << line;
}

TEST(RememberedAnswers, aTickedAnswerHoldsForTheRestOfTheRunAndAfterARestart)
{
    // The folder outlives the loop while host and session are new on each pass, so the second pass
    // can know the answer only from what the first left on disk.
    GameFolder game;
    game.release(ReleaseKind::Race, "A", files({{"anims/x.gaf", "A"}, {"anims/y.gaf", "A"}}));
    game.release(ReleaseKind::Race, "B", files({{"anims/x.gaf", "B"}, {"anims/y.gaf", "B"}}));
    for (int run = 0; run < 2; ++run) {
        korvan::test::ScriptedHost host;
        korvan::engine::Session session(host);
        // No waiting for the lock on the folder. The session of the pass before is destroyed at
        // the end of the loop body, so the lock has to be free already.
        session.runLockWait = std::chrono::milliseconds(0);
        ASSERT_EQ(session.Init(game.taDir(), ""), korvan::engine::Next::Continue);
        if (run == 0) { // the second run starts with the selection the first saved
            session.cat().selection.choose(ReleaseKind::Race, "A");
            session.cat().selection.choose(ReleaseKind::Race, "B");
        }
        if (run == 0) // "B" first, "A" second: No keeps A, for both files
            host.expectYesNoRemember(false, true,
                                     conflictQuestion("B", "Race", "A", "Race", "anims\\x.gaf"));
        // Applies the selection and saves it. On the second pass Init has first put the files
        // back, so the same two clashes come up once more.
        session.exitRun();
        // Both x.gaf and y.gaf clash, yet only the first is asked about: the rule made by that
        // answer settles the second within the same apply. The next run asks nothing.
        EXPECT_EQ(host.questions.size(), run == 0 ? 1u : 0u);
        EXPECT_EQ(game.read("anims/x.gaf"), "A");
        EXPECT_EQ(game.read("anims/y.gaf"), "A");
    }
    // The rule is stored with the winner first, not in the order of the question: No to B over A
    // becomes A over B.
    EXPECT_NE(game.read(kRules).find("Race\tA\tRace\tB\r\n"), std::string::npos);
}

// Goes through the window's model, as the rules have to follow a release when it is renamed or
// removed there, with no apply in between.
TEST(RememberedAnswers, renameKeepsTheRulesOfAReleaseAndRemoveDropsThem)
{
    EngineRig rig;
    clashes(rig.game);
    rig.game.release(ReleaseKind::Race, "C", files({{"anims/x.gaf", "C"}}));
    // Both rules have B as the loser, so each depends on one changing release: A's is to be
    // rewritten and C's to vanish.
    rig.game.file(kRules, "Race\tA\tRace\tB\r\nRace\tC\tRace\tB\r\n");
    rig.start();
    korvan::engine::MainModel model(rig.session);
    model.startLists();

    model.selectRelease(ReleaseKind::Race, "A");
    // The new name is scripted before the click, because the host is asked for it while the click
    // runs.
    rig.host.expectText("Z");
    model.lblRename_Click();
    model.selectRelease(ReleaseKind::Race, "C");
    // The star stands for the rest of the question, whose full wording does not matter here.
    rig.host.expectYesNo(true, "Are you VERY VERY sure*");
    model.cmdRemove_Click();

    const std::string rules = rig.game.read(kRules);
    EXPECT_NE(rules.find("Race\tZ\tRace\tB\r\n"), std::string::npos) << rules;
    // With the tabs on both sides only a whole field matches, so a letter inside another word
    // cannot upset the check.
    EXPECT_EQ(rules.find("\tA\t"), std::string::npos) << rules;
    EXPECT_EQ(rules.find("\tC\t"), std::string::npos) << rules;
}

// The one-time choice and the rule contradict each other on purpose; otherwise the result would
// not show which of them decided.
TEST(RememberedAnswers, aChoiceForTheNextApplyHoldsOnceAndOverRulesARule)
{
    EngineRig rig;
    clashes(rig.game);
    rig.game.file(kRules, "Race\tA\tRace\tB\r\n");
    rig.start();
    // The winner comes first, as in a rule: here B over A, while the file says A over B.
    rig.session.nextApplyChoices().set({ReleaseKind::Race, "B"}, {ReleaseKind::Race, "A"});
    rig.cat().selection.choose(ReleaseKind::Race, "A");
    rig.cat().selection.choose(ReleaseKind::Race, "B");
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_TRUE(rig.host.questions.empty());
    EXPECT_EQ(rig.game.read("anims/x.gaf"), "B");
    // The apply uses the choice up, so a later apply falls back on the rule.
    EXPECT_TRUE(rig.session.nextApplyChoices().empty());
    // Compared whole, not searched: the choice may neither change the old rule nor add a new one.
    EXPECT_EQ(rig.game.read(kRules), "Race\tA\tRace\tB\r\n") << "not remembered";
}

TEST(RememberedAnswers, aBadRuleLineIsToldAndTheGoodOnesStillDecide)
{
    EngineRig rig;
    clashes(rig.game);
    // The first line has one field instead of four. The good rule follows it, which shows that
    // reading goes on after a bad line.
    rig.game.file(kRules, "nonsense\r\nRace\tA\tRace\tB\r\n");
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "A");
    rig.cat().selection.choose(ReleaseKind::Race, "B");
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_TRUE(rig.host.questions.empty());
    EXPECT_EQ(rig.game.read("anims/x.gaf"), "A");
    // Stops the test when the count is wrong, since the next check reads element 0.
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_NE(rig.host.messages[0].find("line 1: four fields"), std::string::npos)
        << rig.host.messages[0];
}

// The EXE offer remembered for its release: the next apply takes the answer without asking,
// "keep" as well as "use".
TEST(RememberedAnswers, anExeAnswerRememberedIsTakenWithoutAsking)
{
    // Both answers are tried because "keep" must be remembered as well: it changes no file, so
    // forgetting it would show only as a question asked again.
    for (const bool use : {true, false}) {
        SCOPED_TRACE(use ? "use" : "keep");
        EngineRig rig;
        rig.game.release(ReleaseKind::Race, "R", {.files = {{"r.exe", "r"}}});
        rig.start();
        rig.cat().selection.choose(ReleaseKind::Race, "R");
        rig.host.expectYesNoRemember(use, true, korvan::test::exeQuestion("R", "Race", "r.exe"));
        ASSERT_TRUE(rig.session.moveFiles());
        EXPECT_EQ(rig.game.read("totala.exe"), use ? "r" : "game executable");
        // An EXE rule has its own form: the word EXE, the release's kind and name, then the
        // answer.
        EXPECT_NE(rig.game.read(kRules).find(use ? "EXE\tRace\tR\tuse" : "EXE\tRace\tR\tkeep"),
                  std::string::npos);

        // A new game folder that gets nothing from the first but the rules file, so no saved
        // selection or journal can account for the silence.
        EngineRig next;
        next.game.release(ReleaseKind::Race, "R", {.files = {{"r.exe", "r"}}});
        next.game.file(kRules, rig.game.read(kRules));
        next.start();
        next.cat().selection.choose(ReleaseKind::Race, "R");
        ASSERT_TRUE(next.session.moveFiles());
        EXPECT_TRUE(next.host.questions.empty());
        EXPECT_EQ(next.game.read("totala.exe"), use ? "r" : "game executable");
        bool logged = false;
        for (const auto& line : next.log())
            logged = logged || line == "Korvan\\Race-R\\r.exe to totala.exe (decided by the rule: "
                                       "\"R\" Race: its EXE is used in place of the game's)";
        // With "use" the move of r.exe is logged along with its rule. With "keep" no file moves,
        // so the line must be missing; hence the comparison with the answer itself.
        EXPECT_EQ(logged, use) << next.host.logText;
    }
}

// Cancel at a question of the apply: nothing moves, no journal is written, the rules stay,
// and the close (or launch) goes back to the window.
TEST(RememberedAnswers, cancelAtAQuestionStopsTheApplyBeforeAnythingMoves)
{
    struct Case
    {
        const char* name;
        // True answers the clash and cancels at the EXE offer, so answers already given must come
        // to nothing too.
        bool atExe;
    };
    for (const Case c : {Case{"at a clash", false}, Case{"at the EXE offer", true}}) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        clashes(rig.game);
        rig.game.release(ReleaseKind::Mod, "M", {.files = {{"m.exe", "m"}}});
        rig.start();
        // Taken after the start and before the apply, so what the startup itself wrote is part of
        // the state to be kept.
        const auto before = rig.game.contentSnapshot();
        // Counted from here because the startup reset can open the log as well; only a further
        // opening would point to an apply that went ahead.
        const int logs = rig.host.logOpens;
        const std::string journal = rig.game.read("Korvan/KVN-Changes/Internal.txt");
        rig.cat().selection.choose(ReleaseKind::Race, "A");
        rig.cat().selection.choose(ReleaseKind::Race, "B");
        rig.cat().selection.choose(ReleaseKind::Mod, "M");
        // Called before each attempt, since the cancelled answers are not kept and the same
        // questions come again.
        auto script = [&] {
            const std::string clash = "Both the *";
            if (c.atExe) {
                rig.host.expectYesNo(true, clash);
                rig.host.expectCancel(korvan::test::exeQuestion("M", "Modification", "m.exe"));
            } else {
                rig.host.expectCancel(clash);
            }
        };
        script();
        // Continue keeps the program at its window; an exit that went through would give
        // EndProgram.
        EXPECT_EQ(rig.session.exitRun(), korvan::engine::Next::Continue);
        EXPECT_TRUE(rig.session.applyCancelled());
        EXPECT_EQ(rig.game.contentSnapshot(), before);
        EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"), journal);
        EXPECT_EQ(rig.host.logOpens, logs);
        script();
        EXPECT_EQ(rig.session.launch(), korvan::engine::Next::Continue)
            << "asked again, cancelled again";
        // A cancelled launch must not start the game with the files only half decided.
        EXPECT_TRUE(rig.host.starts.empty());
    }
}

} // namespace
