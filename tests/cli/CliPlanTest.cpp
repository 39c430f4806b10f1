// korvan-cli plan and rules: the plan changes nothing and foretells the run; answers kept
// with --remember decide the next run; rules are listed, forgotten and cleared.
#include "CliRunner.h"
#include "GameFolder.h"
#include "cli/Forgiving.h"
#include "conflict/HpiWriter.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::test::CliResult;
using korvan::test::GameFolder;

namespace {

CliResult cli(const GameFolder& game, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--ta", game.root().string()});
    return korvan::test::runCliCaptured(args);
}

// Two races that clash over the same two files. Each file holds the name of its race, so reading
// one back tells who won, and having two files shows whether one answer carries over to the
// second.
void races(GameFolder& game)
{
    game.release(ReleaseKind::Race, "A", {.files = {{"anims/x.gaf", "A"}, {"anims/y.gaf", "A"}}});
    game.release(ReleaseKind::Race, "B", {.files = {{"anims/x.gaf", "B"}, {"anims/y.gaf", "B"}}});
}

// The indented lines after the heading that starts with `heading`.
std::vector<std::string> section(const std::string& out, const std::string& heading)
{
    std::vector<std::string> lines;
    bool in = false;
    for (const auto& line : korvan::platform::splitLines(out)) {
        // The heading is looked for last in the loop, so the heading line itself is not collected.
        // The first line without two leading spaces ends the section. A heading that is absent and
        // one with nothing below it both give an empty list.
        if (in && line.rfind("  ", 0) != 0)
            break;
        if (in)
            lines.push_back(line.substr(2));
        in = in || line.rfind(heading, 0) == 0;
    }
    return lines;
}

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(CliPlan, changesNoByteAndShowsTheMovesAndQuestionsOfTheRunThatFollows)
{
    GameFolder game;
    races(game);
    game.file("anims/x.gaf", "game");
    ASSERT_EQ(cli(game, {"--yes-all", "run", "--race", "A"}).code, 0);
    const auto before = game.snapshot();

    // Only B is named, but A is still chosen from the first run and laid in right now. The plan
    // has to reckon with A being taken out and laid in again, without touching a byte.
    CliResult plan = cli(game, {"plan", "--race", "B"});
    ASSERT_EQ(plan.code, 0) << plan.err;
    EXPECT_EQ(game.snapshot(), before);
    EXPECT_NE(plan.out.find(
                  korvan::cli::nativeSeparators("anims\\x.gaf: \"B\" Race / \"A\" Race: will ask")),
              std::string::npos)
        << plan.out;

    CliResult run = cli(game, {"--yes-all", "run", "--race", "B"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto questions = section(plan.out, "Questions the apply will ask:");
    EXPECT_EQ(questions.size(), 3u) << plan.out; // A against the game, B against A twice
    EXPECT_EQ(count(run.err, "[Yes/No]"), questions.size());
    std::vector<std::string> journaled;
    const auto internal =
        korvan::platform::splitLines(game.read("Korvan/KVN-Changes/Internal.txt"));
    // Below the MOVES line the journal holds two lines for each move, source then target. A pair
    // becomes "source to target", the form the plan prints; the j + 1 test leaves out a last line
    // without a partner. The comparison after the loop also holds the plan to the order of the
    // moves.
    for (size_t i = 0; i < internal.size(); ++i)
        if (internal[i] == "MOVES")
            for (size_t j = i + 1; j + 1 < internal.size(); j += 2)
                journaled.push_back(
                    korvan::cli::nativeSeparators(internal[j] + " to " + internal[j + 1]));
    EXPECT_EQ(section(plan.out, "Moves:"), journaled);
}

TEST(CliPlan, aRememberedExeAnswerIsListedWithTheRulesAndTakenNextTime)
{
    GameFolder game;
    game.release(korvan::catalogue::ReleaseKind::Race, "X", {.files = {{"x.exe", "x"}}});
    CliResult first = cli(game, {"--answers", "y", "--remember", "run", "--race", "X"});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(game.read("totala.exe"), "x");
    EXPECT_EQ(cli(game, {"rules"}).out, "\"X\" Race: its EXE is used in place of the game's\n");
    // No answer option is given and standard input is empty, so a question would make this run
    // fail. Exit code 0 with no prompt means the remembered rule decided.
    CliResult second = cli(game, {"run", "--race", "X"});
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(count(second.err, "[Yes/No]"), 0u) << second.err;
    EXPECT_EQ(game.read("totala.exe"), "x");
}

TEST(CliPlan, rememberedAnswersDecideTheNextRunAndThePlanSaysSo)
{
    GameFolder game;
    races(game);
    // One "n" has to serve both clashing files. The question names B first, so No keeps A, and the
    // answer becomes a rule that already settles the other file within the same run.
    CliResult first =
        cli(game, {"--answers", "n", "--remember", "run", "--race", "A", "--race", "B"});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(count(first.err, "[Yes/No]"), 1u) << "the second file of the pair is not asked";
    EXPECT_EQ(game.read("anims/y.gaf"), "A");

    CliResult rules = cli(game, {"rules"});
    EXPECT_EQ(rules.out, "\"A\" Race wins over \"B\" Race\n");
    CliResult plan = cli(game, {"plan"});
    EXPECT_NE(plan.out.find("\"A\" Race wins (rule)"), std::string::npos) << plan.out;
    EXPECT_NE(plan.out.find("Questions the apply will ask: 0"), std::string::npos);

    // A would win under --no-all as well, so the file contents would prove nothing here. The
    // missing prompts and the log line naming the rule show what decided.
    CliResult second = cli(game, {"--no-all", "run"});
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(count(second.err, "[Yes/No]"), 0u) << second.err;
    EXPECT_NE(second.out.find("(decided by the rule: \"A\" Race wins over \"B\" Race)"),
              std::string::npos);

    // With nothing to answer, a run whose clashes the rules all decide goes on; one that would
    // ask is refused before it changes anything.
    CliResult unattended = cli(game, {"run"});
    EXPECT_EQ(unattended.code, 0) << unattended.err;
    ASSERT_EQ(cli(game, {"rules", "clear"}).code, 0);
    // Taken after the clear, which itself changes what is remembered on disk. The refused run must
    // leave even the files laid in by the run before it where they are.
    const auto before = game.snapshot();
    CliResult refused = cli(game, {"run"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("nothing can answer them"), std::string::npos) << refused.err;
    EXPECT_EQ(game.snapshot(), before);
}

// Archive bytes in memory, for use as a file's content. The check is an EXPECT since the fatal
// ASSERT macros only work in functions that return void.
std::string hpi(const std::vector<korvan::conflict::HpiWriteEntry>& entries)
{
    std::string error;
    std::string bytes = korvan::conflict::buildHpi(entries, {}, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

TEST(CliPlan, namesTheWeaponIdsTheFullCheckReportsOnceTheRunHasLaidTheSetupIn)
{
    GameFolder game;
    // Two clashes are set up: LASER and BEAM share ID 5 across two releases, BOLT and GUN share ID
    // 7 between a release and the game's own archive. notes.ufo has an archive's extension but not
    // its content, and must not make the plan fail.
    game.file("totala1.hpi", hpi({{"weapons\\game.tdf", "[GUN]\r\nid=7;\r\n"}}));
    game.release(ReleaseKind::Race, "A",
                 {.files = {{"z.ufo", hpi({{"weapons\\a.tdf", "[LASER]\r\nid=5;\r\n"},
                                           {"weapons\\b.tdf", "[BOLT]\r\nid=7;\r\n"}})}}});
    game.release(ReleaseKind::Mod, "M",
                 {.files = {{"m.ufo", hpi({{"weapons\\m.tdf", "[BEAM]\r\nid=5;\r\n"}})},
                            {"notes.ufo", "no archive"}}});
    // An earlier run left A laid in: the plan reads its archive where it lies now. The
    // weapon files go by name ("b.tdf" before "game.tdf"), as in the scratch folder.
    ASSERT_EQ(cli(game, {"--yes-all", "run", "--race", "A"}).code, 0);
    const auto before = game.snapshot();
    CliResult plan = cli(game, {"plan", "--mod", "M"});
    ASSERT_EQ(plan.code, 0) << plan.err;
    EXPECT_EQ(game.snapshot(), before);
    EXPECT_EQ(section(plan.out, "Weapon ID clashes:"),
              (std::vector<std::string>{"ID 5: LASER (\"A\" Race), BEAM (\"M\" Modification)",
                                        "ID 7: BOLT (\"A\" Race), GUN (\"Cavedog TA\" Total "
                                        "Conversion)"}));

    ASSERT_EQ(cli(game, {"--yes-all", "run", "--mod", "M"}).code, 0);
    CliResult full = cli(game, {"weapon-ids"});
    ASSERT_EQ(full.code, 0) << full.err;
    std::vector<std::string> marked;
    for (const auto& line : korvan::platform::splitLines(full.out))
        if (line.find("*CONFLICT*") != std::string::npos)
            marked.push_back(line);
    EXPECT_EQ(marked, (std::vector<std::string>{"ID 5: LASER *CONFLICT* BEAM",
                                                "ID 7: BOLT *CONFLICT* GUN"}));
}

TEST(CliRules, forgetAndClear)
{
    GameFolder game;
    // One rule a line, split by tabs: the winner's kind and name, then the loser's. The name A
    // stands for both a Race and a Mod, so the bare name is ambiguous below and "race:A" is needed
    // to pick one.
    game.file("Korvan/ConflictRules.txt",
              "Race\tA\tRace\tB\r\nMap\tM\tTC\tCavedog TA\r\nMod\tA\tMap\tM\r\n");
    CliResult ambiguous = cli(game, {"rules", "forget", "A", "M"});
    EXPECT_EQ(ambiguous.code, 1);
    EXPECT_NE(ambiguous.err.find("More than one release is called \"A\""), std::string::npos);
    EXPECT_EQ(cli(game, {"rules", "forget", "race:A", "B"}).code, 0);
    EXPECT_EQ(cli(game, {"rules"}).out, "\"M\" Map wins over \"Cavedog TA\" Total Conversion\n"
                                        "\"A\" Modification wins over \"M\" Map\n");
    CliResult none = cli(game, {"rules", "forget", "race:A", "B"});
    EXPECT_EQ(none.code, 1);
    // A kind that does not exist fails with 1, like a missing rule; an unknown subcommand is a
    // usage error, with 2.
    EXPECT_EQ(cli(game, {"rules", "forget", "weapon:A", "B"}).code, 1);
    EXPECT_EQ(cli(game, {"rules", "bogus"}).code, 2);
    EXPECT_EQ(cli(game, {"rules", "clear"}).code, 0);
    EXPECT_EQ(cli(game, {"rules"}).out, "No clash answers are remembered.\n");
}

TEST(CliPlan, saysWhatTheStartWouldMakeOfAJournalItCannotUndo)
{
    GameFolder game;
    races(game);
    // The length is given because the text holds a null byte: a plain literal would end after
    // "MOV", at 11 bytes of the 16. The broken heading leaves a journal that cannot be followed.
    game.file("Korvan/KVN-Changes/Internal.txt", std::string("MKDIRS\r\nMOV\0ES\r\n", 16));
    const auto before = game.snapshot();
    CliResult plan = cli(game, {"plan", "--race", "A"});
    EXPECT_EQ(plan.code, 0) << plan.err;
    EXPECT_NE(plan.out.find("The startup reset would not undo:\n  the whole journal"),
              std::string::npos)
        << plan.out;
    EXPECT_EQ(game.snapshot(), before);
}

} // namespace
