// The startup reset decides, move by move, whether the journal's move was carried out.
#include "engine/StartupReset.h"

#include "Elsewhere.h"
#include "EngineRig.h"
#include "engine/Journal.h"

#include <filesystem>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::engine::decideUndoPair;
using korvan::engine::RecordMatch;
using korvan::engine::UndoPairDecision;
using korvan::engine::UndoPairFacts;
using korvan::test::EngineRig;

namespace {

// One row of the decision table. A journal move has a source and a destination; the facts say what
// is found at each now, and the decision says whether to undo it.
struct PairCase
{
    const char* name;
    // Rows name only the facts that matter to them; the others keep their defaults, so {} means
    // that neither file is there.
    UndoPairFacts facts;
    UndoPairDecision decision;
};

void PrintTo(const PairCase& c, std::ostream* os)
{
    *os << c.name;
}

class UndoPair : public testing::TestWithParam<PairCase>
{
};

// Short names that keep each row of the table readable. Back stands for a move from the
// destination to the source.
constexpr auto Never = UndoPairDecision::NeverMoved;
constexpr auto Back = UndoPairDecision::MoveBack;
constexpr auto Lost = UndoPairDecision::Lost;
constexpr auto Yes = RecordMatch::Yes;
constexpr auto No = RecordMatch::No;

} // namespace

// The decision depends on the facts alone, so no game folder is needed and a half-done state can
// be written down directly.
TEST_P(UndoPair, isDecidedFromTheDiskTheOrderAndTheRecord)
{
    EXPECT_EQ(decideUndoPair(GetParam().facts), GetParam().decision);
}

// A destination alone normally means Back. With placeWasTaken the file there may be the game's
// own, never parked, so the same sight gives Lost. It becomes Back again when takerMoved shows
// that the place was cleared, or when the record matches the file. With both files there and no
// record, Back is chosen; a record that matches only the source turns this into Never.
INSTANTIATE_TEST_SUITE_P(
    Decisions, UndoPair,
    testing::Values(
        PairCase{"onlyTheSourceIsThere", {.sourceHere = true}, Never},
        PairCase{"onlyTheDestinationIsThere", {.destinationHere = true}, Back},
        PairCase{"neitherIsThere", {}, Lost},
        // Killed before the game file was parked: its place holds the game's file.
        PairCase{"theParkedFileNeverLeft",
                 {.sourceHere = true, .destinationHere = true, .placeWasTaken = true},
                 Never},
        PairCase{"theParkedFileNeverLeftAndTheReleaseFileIsGone",
                 {.destinationHere = true, .placeWasTaken = true},
                 Lost},
        PairCase{"theParkedFileIsGoneButTheRecordKnowsTheReleaseFile",
                 {.destinationHere = true, .placeWasTaken = true, .destinationMatches = Yes},
                 Back},
        PairCase{"parkedThenReplaced",
                 {.destinationHere = true, .placeWasTaken = true, .takerMoved = true},
                 Back},
        PairCase{"bothTakenAndTheDestinationIsAStranger",
                 {.sourceHere = true,
                  .destinationHere = true,
                  .destinationMatches = No,
                  .sourceMatches = Yes},
                 Never},
        // The player put a new file where the release's was: it is no "put back".
        PairCase{"bothTakenAndTheSourceIsAStranger",
                 {.sourceHere = true,
                  .destinationHere = true,
                  .destinationMatches = Yes,
                  .sourceMatches = No},
                 Back},
        PairCase{"bothTakenWithNoRecord", {.sourceHere = true, .destinationHere = true}, Back}),
    [](const testing::TestParamInfo<PairCase>& testInfo) {
        // Used as the end of the test's name, so a failing row can be found and run by itself.
        return std::string(testInfo.param.name);
    });

namespace {

// Number of moves the journal still holds. An unreadable journal gives -1, so that it cannot pass
// for one with everything undone.
int journalMoves(const korvan::test::GameFolder& game)
{
    const auto journal = korvan::engine::parseJournal(game.read("Korvan/KVN-Changes/Internal.txt"));
    return journal ? static_cast<int>(journal->moves.size()) : -1;
}

// A later run of the program on the same folder. Its constructor runs the startup reset, so the
// checks can follow straight after the declaration.
struct NextStart
{
    korvan::test::ScriptedHost host;
    // Must stay below host: members are built in the order of declaration, and the session is
    // built with a reference to the host.
    korvan::engine::Session session{host};
    explicit NextStart(korvan::test::GameFolder& game)
    {
        // Has to be set before Init, which takes the lock on the folder. With no wait, a session
        // that still held it would make Init fail at once.
        session.runLockWait = {};
        // EXPECT rather than ASSERT, because a constructor cannot be left by the return that a
        // failed ASSERT makes.
        EXPECT_EQ(session.Init(game.taDir(), ""), korvan::engine::Next::Continue);
    }
};

} // namespace

// A reset killed half way, then a new file put into the release folder by the player: the
// file the release lent stays in the journal, told, and goes back once its place is free.
TEST(StartupReset, aNewFileInAReleaseFolderIsNeverTakenAsPutBack)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Unit, "U",
                     {.files = {{"units/ARMPLUS.FBI", "old unit"}, {"u.ufo", "u"}}});
    // Taken before the first start: this is the state the folder must be back in once both resets
    // are through.
    const auto before = rig.game.contentSnapshot();
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Unit, "U");
    ASSERT_EQ(rig.session.exitRun(), korvan::engine::Next::EndProgram);
    rig.game.file("Korvan/KVN-Changes/Undoing.kvn-mark", "");            // a killed undo
    // The apply moved the release's file out, so this place was empty. Now both ends of the move
    // hold a file, and putting the old one back would overwrite the new version.
    rig.game.file("Korvan/Unit-U/units/ARMPLUS.FBI", "the new version"); // the player's
    {
        // The block ends this session before the second restart below tries to open the same
        // folder.
        NextStart next(rig.game);
        EXPECT_EQ(rig.game.read("units/ARMPLUS.FBI"), "old unit");
        // Two files were moved by the apply. u.ufo went back, so only the blocked move is left for
        // the next start to try.
        EXPECT_EQ(journalMoves(rig.game), 1);
        ASSERT_EQ(next.session.failedMoves().size(), 1u);
        // Told in the direction of the undo, from the game's folder to the release's.
        EXPECT_NE(next.session.failedMoves()[0].find(
                      "units\\ARMPLUS.FBI to Korvan\\Unit-U\\units\\ARMPLUS.FBI"),
                  std::string::npos);
        EXPECT_FALSE(next.session.resetProblem().empty());
    }
    // Frees the place, which is all the waiting move needs; the journal itself is not touched.
    std::filesystem::remove(rig.game.root() / "Korvan/Unit-U/units/ARMPLUS.FBI");
    NextStart mended(rig.game);
    EXPECT_TRUE(mended.session.resetProblem().empty()) << mended.session.resetProblem();
    EXPECT_EQ(rig.game.contentSnapshot(), before);
    EXPECT_EQ(journalMoves(rig.game), 0);
}

TEST(StartupReset, theGamesOwnFoldersSurviveTheApplyAndTheUndo)
{
    EngineRig rig;
    // Two of the game's folders are empty and so look just like left-over ones after the undo.
    // Only the journal's list of made folders tells them apart.
    rig.game.folder("objects3d").folder("gamedata").file("maps/m.ufo", "game map");
    rig.game.release(ReleaseKind::Unit, "U",
                     {.files = {{"objects3d/u.3do", "model"},
                                {"GameData/u.tdf", "data"},
                                {"maps/u.ufo", "map"},
                                {"unitpics/u.pcx", "pic"}}});
    const auto before = rig.game.contentSnapshot();
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Unit, "U");
    // Of the four folders the release uses, only unitpics is new. GameData counts as the game's
    // gamedata, so the case of a name must not matter.
    EXPECT_EQ(rig.session.previewSetup().folders, std::vector<std::string>{"unitpics"});
    ASSERT_EQ(rig.session.exitRun(), korvan::engine::Next::EndProgram);
    // The 25 characters are the whole head of the journal: 8 for the first line, 10 for the folder
    // and 7 for the last, line ends included. A second folder would push MOVES out of it.
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt").substr(0, 25),
              "MKDIRS\r\nunitpics\r\nMOVES\r\n");
    NextStart next(rig.game);
    EXPECT_EQ(rig.game.contentSnapshot(), before);
}

TEST(StartupReset, whatKilledWritersLeftGoesAndWhatALiveOneWritesStays)
{
    EngineRig rig;
    // The test's own process plays the live writer; the number 999999999 plays one that is no
    // longer running.
    const std::string own = std::to_string(korvan::platform::currentProcessId());
    // The name ends in the writer's process number, with or without a further counter, and both
    // forms have to be cleared in each of these folders.
    for (const char* dead : {"Korvan/KVN-Changes/Internal.txt.kvn-new-999999999-3",
                             "Korvan/KVN-Sel/selTC.txt.kvn-new-999999999",
                             "Korvan/ConflictRules.txt.kvn-new-999999999-0"})
        rig.game.file(dead, "half");
    rig.game.file("Korvan/KVN-Sel/selAI.txt.kvn-new-" + own + "-7", "being written");
    // Has the same middle part but no process number after it, so it must not be taken for a
    // left-over write.
    rig.game.file("Korvan/KVN-Sel/notes.kvn-new-draft", "not a write's");
    rig.start();
    EXPECT_FALSE(rig.game.exists("Korvan/KVN-Changes/Internal.txt.kvn-new-999999999-3"));
    EXPECT_FALSE(rig.game.exists("Korvan/KVN-Sel/selTC.txt.kvn-new-999999999"));
    EXPECT_FALSE(rig.game.exists("Korvan/ConflictRules.txt.kvn-new-999999999-0"));
    EXPECT_TRUE(rig.game.exists("Korvan/KVN-Sel/selAI.txt.kvn-new-" + own + "-7"));
    EXPECT_TRUE(rig.game.exists("Korvan/KVN-Sel/notes.kvn-new-draft"));
}

// A read-only file of a release on another drive (as copied from a CD) moves like any other
// and keeps its mark both ways.
TEST(StartupReset, aReadOnlyFileOnAnotherDriveDoesNotJamTheReset)
{
    korvan::test::GameFolder game;
    const auto base = korvan::test::Elsewhere::base(game.root());
    if (!base)
        GTEST_SKIP() << "no second file system at /dev/shm";
    korvan::test::Elsewhere elsewhere(*base);
    elsewhere.linkRelease(game.root(), "Race-A", {{"a.ufo", "from the CD"}, {"maps/m.ufo", "m"}});
    namespace stdfs = std::filesystem;
    // No write permission for anyone, which also has to hold after each move.
    const auto readOnly = stdfs::perms::owner_read | stdfs::perms::group_read;
    stdfs::permissions(elsewhere.dir / "Race-A" / "a.ufo", readOnly);
    // Both sides are recorded, as the release's files lie outside the game folder and its snapshot
    // alone might not show a loss there.
    const auto before = game.contentSnapshot();
    const auto elsewhereBefore = elsewhere.snapshot();
    {
        korvan::test::ScriptedHost host;
        korvan::engine::Session session(host);
        session.runLockWait = {};
        ASSERT_EQ(session.Init(game.taDir(), ""), korvan::engine::Next::Continue);
        session.cat().selection.choose(ReleaseKind::Race, "A");
        ASSERT_TRUE(session.moveFiles()) << testing::PrintToString(host.messages);
        EXPECT_EQ(game.read("a.ufo"), "from the CD");
        // A rename cannot cross file systems, so the file has to be copied and the old one
        // deleted. The permissions must be carried over with it.
        EXPECT_EQ(stdfs::status(game.root() / "a.ufo").permissions(), readOnly);
    }
    NextStart next(game);
    EXPECT_TRUE(next.session.resetProblem().empty()) << next.session.resetProblem();
    // Nothing may be left for a later start: a read-only file that could not be taken away would
    // keep its move in the journal each time.
    EXPECT_FALSE(next.session.resetIncomplete());
    EXPECT_EQ(game.contentSnapshot(), before);
    EXPECT_EQ(elsewhere.snapshot(), elsewhereBefore);
    EXPECT_EQ(stdfs::status(elsewhere.dir / "Race-A" / "a.ufo").permissions(), readOnly);
    EXPECT_TRUE(next.host.messages.empty()) << testing::PrintToString(next.host.messages);
}
