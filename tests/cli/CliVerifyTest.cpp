/*
 * Checks how the command line guards a game folder: a run stops while the game is running, and
 * verify compares the folder with a recorded baseline. The tests lay out files in a GameFolder,
 * run commands through one helper and judge them by exit code, phrases in the output and the files
 * left behind. Order matters: a reset or verify --rebase has to record Baseline.txt before verify
 * has anything to compare with. What changes afterwards counts as a difference unless the records
 * in Korvan/KVN-Changes account for it.
 */
#include "CliRunner.h"
#include "GameFolder.h"
#include "RunningGame.h"
#include "platform/Processes.h"

#include <filesystem>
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

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(CliForce, anApplyRefusedByItsCheckGoesOnOnlyWithForce)
{
    GameFolder game;
    game.release(ReleaseKind::Unit, "U", {.files = {{"u.ufo", "u"}}});
    // This stays in scope for both runs below, so the forced one meets the same running game as
    // the refused one.
    korvan::test::RunningGame running(game.root() / "totala.exe");
    if (!running.started())
        GTEST_SKIP() << "cannot start a stand-in game";

    CliResult refused = cli(game, {"--no-all", "run", "--unit", "U"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(has(refused.err, "The game is running from this game folder")) << refused.err;
    EXPECT_TRUE(has(refused.err, "[Continue/Cancel] Cancel (give --force to go on anyway)"));
    EXPECT_FALSE(game.exists("u.ufo"));
    // The two headings with nothing under them mean that the refused run recorded no folder and no
    // move.
    EXPECT_EQ(game.read("Korvan/KVN-Changes/Internal.txt"), "MKDIRS\r\nMOVES\r\n");

    // --no-all is still given here, so this also shows that --force outranks it for this question.
    CliResult forced = cli(game, {"--no-all", "--force", "run", "--unit", "U"});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_TRUE(has(forced.err, "[Continue/Cancel] Continue (--force)"));
    EXPECT_EQ(game.read("u.ufo"), "u");
}

TEST(CliVerify, reportsWhatAppearedDisappearedAndChangedSinceTheFirstStart)
{
    GameFolder game;
    game.file("totala.ini", "settings").file("maps/lakes.ufo", "lakes");
    ASSERT_EQ(cli(game, {"reset"}).code, 0); // the first start takes the baseline
    CliResult same = cli(game, {"verify"});
    EXPECT_EQ(same.code, 0) << same.out << same.err;
    EXPECT_TRUE(has(same.out, "Nothing has appeared, disappeared or changed since."));

    // The size goes from 8 bytes to 24, the two numbers the Changed line has to show. With one
    // file in each of the three groups, the total is 3.
    game.file("totala.ini", "settings changed outside"); // another size
    game.file("stray.ufo", "new");
    std::filesystem::remove(game.root() / "maps/lakes.ufo");
    CliResult r = cli(game, {"verify"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(has(r.out, "Appeared (1):\n  stray.ufo  [the cleaner would move it]")) << r.out;
    EXPECT_TRUE(has(r.out, "Disappeared (1):\n  maps\\lakes.ufo\n")) << r.out;
    EXPECT_TRUE(has(r.out, "Changed (1):\n  totala.ini  (8 bytes before, 24 now)\n")) << r.out;
    EXPECT_TRUE(has(r.out, "3 difference(s) since the baseline."));

    // Rebasing takes the folder as it now stands for the new baseline, so the same three
    // differences are gone from the next verify.
    ASSERT_EQ(cli(game, {"verify", "--rebase"}).code, 0);
    EXPECT_EQ(cli(game, {"verify"}).code, 0);
    // An unknown option gives 2, which keeps a usage error apart from the 1 that reports
    // differences.
    EXPECT_EQ(cli(game, {"verify", "--now"}).code, 2);
}

TEST(CliVerify, aSetupLaidInByTheLastRunIsNoDifference)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "R",
                 {.files = {{"r.ufo", "r"}, {"anims/r.gaf", "g"}, {"totala1.hpi", "mine"}}});
    ASSERT_EQ(cli(game, {"reset"}).code, 0);
    ASSERT_EQ(cli(game, {"--yes-all", "run", "--race", "R"}).code, 0);
    // The release's own totala1.hpi has to be in place first, or the clean verify below would say
    // nothing about a laid-in file of that name.
    ASSERT_EQ(game.read("totala1.hpi"), "mine");
    CliResult r = cli(game, {"verify"});
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(CliVerify, theMenuModifiersFoldersAreNoDifferenceWhileItsRecordNamesThem)
{
    GameFolder game;
    ASSERT_EQ(cli(game, {"reset"}).code, 0);
    // As a run with the modifier leaves the game folder: its record, then what it wrote.
    game.file("guis/ARMGEN.GUI", "menu").file("download/dlA.tdf", "d").folder("anims");
    // Verified once without the record, to show that the record, and not the folder names alone,
    // makes these files acceptable.
    CliResult unrecorded = cli(game, {"verify"});
    EXPECT_EQ(unrecorded.code, 1);
    EXPECT_TRUE(has(unrecorded.out, "guis\\ARMGEN.GUI")) << unrecorded.out;

    game.file("Korvan/KVN-Changes/zoMenuMod.txt",
              "zoMenuMod made anims, download and guis\r\nanims\r\ndownload\r\nguis\r\n");
    CliResult r = cli(game, {"verify"});
    EXPECT_EQ(r.code, 0) << r.out;

    game.file("guisx/stray.gui", "s"); // a name that merely begins like one of them
    // guisx begins with the recorded guis, so a plain prefix comparison would wrongly hide the
    // stray file. The name has to match as a whole folder.
    r = cli(game, {"verify"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(has(r.out, "guisx\\stray.gui")) << r.out;
}

TEST(CliVerify, withoutABaselineSaysHowToTakeOne)
{
    GameFolder game;
    // With no earlier start there is nothing to compare with, so verify fails and names the
    // command that takes a baseline.
    CliResult r = cli(game, {"verify"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(has(r.err, "verify --rebase")) << r.err;
}

TEST(CliVerify, theBaselineWaitsForAStartThatLeavesNothingOfASetupBehind)
{
    GameFolder game;
    // The last run laid u.ufo in; its place in the release is taken by another file, so the
    // reset cannot put it back.
    game.release(ReleaseKind::Unit, "U", {.files = {{"u.ufo", "another"}}});
    // Under MOVES the record holds pairs of lines, the place in the release and then the place in
    // the game folder. A reset reads this pair as: put u.ufo back to Korvan/Unit-U/u.ufo.
    game.file("u.ufo", "laid in")
        .file("Korvan/KVN-Changes/Internal.txt",
              "MKDIRS\r\nMOVES\r\nKorvan\\Unit-U\\u.ufo\r\nu.ufo\r\n");
    EXPECT_NE(cli(game, {"reset"}).code, 0);
    // A baseline taken now would count the leftover u.ufo as part of the plain game, and verify
    // would never report it.
    EXPECT_FALSE(game.exists("Korvan/KVN-Changes/Baseline.txt"));

    // With the blocking file gone, the second reset can finish the move, and the baseline it takes
    // has no u.ufo at the top.
    std::filesystem::remove(game.root() / "Korvan/Unit-U/u.ufo");
    ASSERT_EQ(cli(game, {"reset"}).code, 0);
    ASSERT_EQ(game.read("Korvan/Unit-U/u.ufo"), "laid in");
    game.file("u.ufo", "left by the game"); // a file the setup never brought is a difference
    CliResult r = cli(game, {"verify"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(has(r.out, "Appeared (1):\n  u.ufo")) << r.out;
}

TEST(CliVerify, rebaseRefusesWhileASetupIsLaidInOrAnotherCopyRuns)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "R", {.files = {{"r.ufo", "r"}}});
    ASSERT_EQ(cli(game, {"reset"}).code, 0);
    // Kept to show that a refused rebase leaves the old baseline as it was, byte for byte.
    const std::string baseline = game.read("Korvan/KVN-Changes/Baseline.txt");
    ASSERT_EQ(cli(game, {"--yes-all", "run", "--race", "R"}).code, 0);
    CliResult laidIn = cli(game, {"verify", "--rebase"});
    EXPECT_EQ(laidIn.code, 1);
    EXPECT_TRUE(has(laidIn.err, "No new baseline was taken: the last setup is still laid in"))
        << laidIn.err;
    EXPECT_EQ(game.read("Korvan/KVN-Changes/Baseline.txt"), baseline);

    // Clears the first reason for refusal, so the next one can come from the lock alone.
    ASSERT_EQ(cli(game, {"reset"}).code, 0);
    korvan::platform::ProcessLock other;
    // Holding the lock file here plays the part of a second copy. Once it is released the same
    // command succeeds, which shows that nothing else stood in the way.
    ASSERT_TRUE(other.acquire(game.path("Korvan\\.korvan-run.lock")));
    CliResult running = cli(game, {"verify", "--rebase"});
    EXPECT_EQ(running.code, 1);
    EXPECT_TRUE(has(running.err, "another copy of Korvan is running")) << running.err;
    other.release();
    EXPECT_EQ(cli(game, {"verify", "--rebase"}).code, 0);
}
