// korvan-cli takes what a newcomer types: options anywhere, names in any case, the closest
// names offered, a later option that drops an earlier choice told, and release maintenance
// (rename, remove, untick) through the window's own routines.
#include "CliRunner.h"
#include "GameFolder.h"
#include "Portable.h"
#include "cli/Forgiving.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::test::CliResult;
using korvan::test::GameFolder;
using korvan::test::runCliCaptured;

namespace {

// Stands in the real folder for each argument that is exactly "GAME"; the word inside a longer
// argument is left alone. The arguments are taken by value because they are rewritten here.
CliResult cli(const GameFolder& game, std::vector<std::string> args)
{
    for (auto& a : args)
        if (a == "GAME")
            a = korvan::test::utf8Of(game.root());
    return runCliCaptured(args);
}

// An empty part is found in any text, so callers must treat "no message expected" as a case of its
// own.
bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The common stock: one total conversion, two races and a loose map. Tests rely on the single file
// of "Arm Plus", anims/x.gaf with the text "arm", to see whether that race is in place, and on the
// two race names being different enough for one clear suggestion.
void releases(GameFolder& game)
{
    game.release(ReleaseKind::TC, "Zed Wars", {.files = {{"units/ZED.FBI", "zed"}}});
    game.release(ReleaseKind::Race, "Arm Plus", {.files = {{"anims/x.gaf", "arm"}}});
    game.release(ReleaseKind::Race, "Core Prime", {.files = {{"units/CP.FBI", "cp"}}});
    game.loose(ReleaseKind::Map, "Lakes.ufo", "lakes");
}

} // namespace

TEST(CliForgiving, optionsOfTheWholeProgramMayStandAnywhere)
{
    GameFolder game;
    releases(game);
    // --ta comes last and --answers sits between the command's own options, yet both must reach
    // the program as if they stood first.
    CliResult r = cli(game, {"run", "--race", "Arm Plus", "--answers", "y", "--ta", "GAME"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.read("anims/x.gaf"), "arm");
    // A command's own option keeps its value even when it spells a program option.
    CliResult add = cli(game, {"add", "race", "New", "--about", "--force", "--ta", "GAME"});
    ASSERT_EQ(add.code, 0) << add.err;
    // The value "--force" was taken as the description and opens info.txt; 7 is its length, so
    // what follows it in the file is not checked.
    EXPECT_EQ(game.read("Korvan/Race-New/info.txt").substr(0, 7), "--force");
}

TEST(CliForgiving, releaseNamesAreFoundIgnoringCaseAndTheClosestOffered)
{
    GameFolder game;
    releases(game);
    // Succeeds with different case, so the name must be resolved to the listed one before anything
    // is saved.
    CliResult r = cli(game, {"--ta", "GAME", "--answers", "y", "run", "--race", "arm PLUS"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.read("anims/x.gaf"), "arm");
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selRaces.txt"), "Arm Plus\r\n"); // as listed

    // Taken after the successful run, so the comparison below covers only the failing commands.
    const auto before = game.contentSnapshot();
    struct Case
    {
        std::vector<std::string> args;
        std::string told;
    };
    // The near misses are a missing letter, a first word alone and a missing space. The last name
    // resembles nothing, and there the message points to the list instead of offering a poor
    // guess.
    for (const Case& c : std::vector<Case>{
             {{"run", "--race", "Arm Pls"},
              "There is no Race \"Arm Pls\" in the data directory. Did you mean \"Arm Plus\"?"},
             {{"plan", "--race", "core"}, "Did you mean \"Core Prime\"?"},
             {{"rename", "race", "Armplus", "X"}, "Did you mean \"Arm Plus\"?"},
             {{"run", "--race", "Nothing Like It"}, "korvan-cli list race shows them all."}}) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        // With --yes-all no question is left open, so the exit code 1 comes from the name and not
        // from an answer that was lacking.
        std::vector<std::string> args = {"--ta", "GAME", "--yes-all"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CliResult bad = cli(game, args);
        EXPECT_EQ(bad.code, 1);
        EXPECT_TRUE(has(bad.err, c.told)) << bad.err;
    }
    EXPECT_EQ(game.contentSnapshot(), before);
}

TEST(CliForgiving, twoReleasesThatDifferOnlyInCaseAreNotGuessed)
{
    GameFolder game;
    // Where the file system ignores case, both releases would land in one folder and there would
    // be nothing ambiguous to find.
    if (!korvan::test::namesDifferInCase(game.root()))
        GTEST_SKIP() << "this file system does not tell letter case apart";
    game.release(ReleaseKind::Race, "Arm", {.files = {{"a.txt", "1"}}});
    game.release(ReleaseKind::Race, "ARM", {.files = {{"b.txt", "2"}}});
    // "arm" equals neither "Arm" nor "ARM" exactly, so both match equally well and the command
    // must stop, even under --yes-all.
    CliResult r = cli(game, {"--ta", "GAME", "--yes-all", "run", "--race", "arm"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(has(r.err, "More than one Race is called \"arm\" ignoring case")) << r.err;
}

TEST(CliForgiving, aLaterOptionThatDropsAnEarlierChoiceIsTold)
{
    GameFolder game;
    releases(game);
    struct Case
    {
        std::vector<std::string> choices;
        std::string warning; // "" when nothing is dropped
    };
    // Order decides: a total conversion after a race drops the race, while a race after a total
    // conversion keeps both. Replacing one --tc by another and unticking a race just given are
    // plain wishes and bring no warning.
    for (const Case& c : std::vector<Case>{
             {{"--race", "Arm Plus", "--revert"},
              "Warning: --revert drops --race \"Arm Plus\", given before it."},
             {{"--race", "Arm Plus", "--tc", "Zed Wars"},
              "Warning: --tc \"Zed Wars\" drops --race \"Arm Plus\", given before it."},
             {{"--tc", "Zed Wars", "--race", "Arm Plus"}, ""},
             {{"--tc", "Zed Wars", "--tc", "Cavedog TA"}, ""},
             {{"--race", "Arm Plus", "--untick", "race", "arm plus"}, ""}}) {
        SCOPED_TRACE(c.choices[0] + " ... " + c.choices.back());
        std::vector<std::string> args = {"--ta", "GAME", "--yes-all", "plan"};
        args.insert(args.end(), c.choices.begin(), c.choices.end());
        CliResult r = cli(game, args);
        EXPECT_EQ(r.code, 0) << r.err;
        // The empty string cannot go through has(), which would find it in any output, so these
        // cases check that no warning appears at all.
        if (c.warning.empty())
            EXPECT_FALSE(has(r.err, "Warning:")) << r.err;
        else
            EXPECT_TRUE(has(r.err, c.warning)) << r.err;
    }
    // The same rule holds for the answer policies: the later --no-all wins over --yes-all and says
    // so.
    CliResult policies = cli(game, {"--yes-all", "--ta", "GAME", "status", "--no-all"});
    EXPECT_TRUE(has(policies.err, "Warning: --no-all drops --yes-all, given before it."));
}

TEST(CliForgiving, untickTakesASavedReleaseOutOfTheSelection)
{
    GameFolder game;
    releases(game);
    // Saves both races first, because the untick below has to work on the selection on disk and
    // not on choices of its own command line.
    ASSERT_EQ(cli(game, {"--ta", "GAME", "--yes-all", "run", "--race", "Arm Plus", "--race",
                         "Core Prime"})
                  .code,
              0);
    CliResult r = cli(game, {"--ta", "GAME", "--yes-all", "run", "--untick", "race", "ARM PLUS"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The saved "Arm Plus" and "Core Prime" less "ARM PLUS" leave one line, in the listed
    // spelling.
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selRaces.txt"), "Core Prime\r\n");
    // The file leaves the game folder as well, since the run applies only what is still selected.
    EXPECT_FALSE(game.exists("anims/x.gaf"));
    // A TC unticked gives way to the game's own; one that is not chosen is only noted.
    CliResult tc = cli(game, {"--ta", "GAME", "--yes-all", "run", "--tc", "Zed Wars"});
    ASSERT_EQ(tc.code, 0) << tc.err;
    // "Core Prime" was not typed on this command line, so the warning must name the saved
    // selection as its source instead of "given before it".
    EXPECT_TRUE(has(tc.err, "Warning: --tc \"Zed Wars\" drops the Race \"Core Prime\" of the "
                            "saved selection."))
        << tc.err;
    ASSERT_EQ(cli(game, {"--ta", "GAME", "--yes-all", "run", "--untick", "tc", "Zed Wars"}).code,
              0);
    // Compares only the first 10 characters, the length of "Cavedog TA", so the line ending is
    // left open.
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selTC.txt").substr(0, 10), "Cavedog TA");
    CliResult notChosen =
        cli(game, {"--ta", "GAME", "--yes-all", "plan", "--untick", "race", "Arm Plus"});
    // The total conversion has already dropped the races, so there is nothing to untick; that is a
    // note and not a failure.
    EXPECT_EQ(notChosen.code, 0);
    EXPECT_TRUE(has(notChosen.err, "The Race \"Arm Plus\" is not chosen")) << notChosen.err;
}

TEST(CliReleases, renameGoesThroughTheWindowsRoutineAndTheSelectionFollows)
{
    GameFolder game;
    releases(game);
    // Puts the race in use first, so that the rename meets both a saved selection and a file lying
    // in the game folder.
    ASSERT_EQ(cli(game, {"--ta", "GAME", "--yes-all", "run", "--race", "Arm Plus"}).code, 0);
    CliResult r = cli(game, {"rename", "race", "arm plus", "Arm Max", "--ta", "GAME"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The run had put this file into the game folder. It is found under the new name because the
    // reset returned it to the release before the folder was renamed.
    EXPECT_TRUE(game.exists("Korvan/Race-Arm Max/anims/x.gaf"));
    EXPECT_FALSE(game.exists("Korvan/Race-Arm Plus"));
    EXPECT_FALSE(game.exists("anims/x.gaf")); // the reset came first
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selRaces.txt"), "Arm Max\r\n");
    EXPECT_TRUE(has(r.err, "has been successfully renamed")) << r.err;

    // The refused renames below must leave the folder exactly like this.
    const auto before = game.contentSnapshot();
    struct Case
    {
        std::vector<std::string> args;
        int code;
        std::string told;
    };
    // The cases share one folder and their order matters: the change of case alone succeeds and
    // alters the folder, so it has to come last or the snapshot would no longer fit. Code 2 marks
    // a wrong command line, code 1 a rename that was refused.
    for (const Case& c : std::vector<Case>{
             {{"race", "Arm Max", "Core Prime"}, 1, "exists already"},
             {{"race", "Arm Max", "a\\b"}, 1, "has not been renamed"},
             {{"tc", "cavedog ta", "Mine"}, 1, "is the game's own and cannot be renamed"},
             {{"race", "Arm Max"}, 2, "rename takes KIND OLD NEW."},
             {{"race", "Arm Max", "arm max"}, 0, "successfully renamed"}}) {
        SCOPED_TRACE(c.args.back());
        std::vector<std::string> args = {"--ta", "GAME", "rename"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CliResult bad = cli(game, args);
        EXPECT_EQ(bad.code, c.code) << bad.err;
        EXPECT_TRUE(has(bad.err, c.told)) << bad.err;
        if (c.code != 0) {
            EXPECT_EQ(game.contentSnapshot(), before);
        }
    }
}

TEST(CliReleases, removeAsksTheWindowsQuestionAndKeepsTheReleaseOnNo)
{
    GameFolder game;
    releases(game);
    const auto before = game.contentSnapshot();
    // Without --answers or a policy the question cannot be answered, which ends with 2; an answer
    // of "n" ends with 1.
    CliResult unanswerable = cli(game, {"--ta", "GAME", "remove", "race", "Arm Plus"});
    EXPECT_EQ(unanswerable.code, 2);
    CliResult no = cli(game, {"--ta", "GAME", "--answers", "n", "remove", "race", "Arm Plus"});
    EXPECT_EQ(no.code, 1);
    EXPECT_TRUE(has(no.err, "Are you VERY VERY sure you want to remove the Arm Plus Race?"))
        << no.err;
    // Checked once for both attempts, as neither may have touched the release.
    EXPECT_EQ(game.contentSnapshot(), before);

    // The loose map is found ignoring case, and the file deleted is the one spelled "Lakes.ufo".
    CliResult yes = cli(game, {"remove", "map", "LAKES.UFO", "--ta", "GAME", "--answers", "y"});
    ASSERT_EQ(yes.code, 0) << yes.err;
    EXPECT_FALSE(game.exists("Korvan/Map-Misc/Lakes.ufo"));
    EXPECT_TRUE(game.exists("Korvan/Race-Arm Plus/anims/x.gaf"));
    CliResult own = cli(game, {"--ta", "GAME", "--yes-all", "remove", "ai", "Cavedog AI"});
    // Saying yes to everything does not lift the protection of the game's own AI.
    EXPECT_EQ(own.code, 1);
    EXPECT_TRUE(has(own.err, "is the game's own and cannot be removed")) << own.err;
}

TEST(CliShown, pathsInStatusAndTheLogUseTheSystemsSeparators)
{
    GameFolder game;
    releases(game);
    CliResult run = cli(game, {"--ta", "GAME", "--yes-all", "run", "--race", "Arm Plus"});
    ASSERT_EQ(run.code, 0) << run.err;
    CliResult status = cli(game, {"--ta", "GAME", "status"});
#ifdef _WIN32
    const std::string moved = "Korvan\\Race-Arm Plus\\anims\\x.gaf to anims\\x.gaf";
#else
    const std::string moved = "Korvan/Race-Arm Plus/anims/x.gaf to anims/x.gaf";
#endif
    EXPECT_TRUE(has(run.out, moved)) << run.out;
    // Status tells the way back, so the expected text is built by swapping the two ends. The last
    // 6 characters of moved are the separator and "x.gaf", which after "anims" give the file in
    // the game folder; the part before " to " is its place in the release.
    EXPECT_TRUE(has(status.out, "anims" + moved.substr(moved.size() - 6) + " to " +
                                    moved.substr(0, moved.find(" to "))))
        << status.out;
    // The journal on the disk keeps its own form.
    EXPECT_TRUE(has(game.read("Korvan/KVN-Changes/Internal.txt"), "anims\\x.gaf"));

    // A control character escaped in a name stays an escape, a "\\" as a sign stays.
    const std::string text = "Korvan\\Race-\\x07A\\x.gaf; a name may not hold \"\\\"";
    // Off Windows the backslash after "Korvan" and the one before "x.gaf" become slashes. "\x07"
    // stays because two hexadecimal digits follow the x, which ".g" does not offer, and the lone
    // backslash between quotes stays as the sign it talks about.
    const std::string shown = korvan::cli::nativeSeparators(text);
#ifdef _WIN32
    EXPECT_EQ(shown, text);
#else
    EXPECT_EQ(shown, "Korvan/Race-\\x07A/x.gaf; a name may not hold \"\\\"");
#endif
}

TEST(CliShown, statusAndPlanNameTheFoldersTheModifierMade)
{
    GameFolder game;
    releases(game);
    // A journal written by hand. The heading mentions download too, but only the lines after it
    // count as folders made, so the messages below must name anims and guis alone.
    game.file("Korvan/KVN-Changes/zoMenuMod.txt",
              "zoMenuMod made anims, download and guis\r\nanims\r\nguis\r\n");
    game.file("anims/made.gaf", "m").file("guis/made.gui", "m");
    CliResult status = cli(game, {"--ta", "GAME", "status"});
    EXPECT_TRUE(has(status.out, "The next start also removes the folders the build menu "
                                "modifier made: anims, guis."))
        << status.out;
    // The plan has to tell both ends: what the reset before the run takes away, and that the next
    // start removes folders again.
    CliResult plan = cli(game, {"--ta", "GAME", "--yes-all", "plan", "--menumod", "on"});
    EXPECT_TRUE(has(plan.out, "The reset before it removes the folders the build menu modifier "
                              "made: anims, guis."))
        << plan.out;
    EXPECT_TRUE(has(plan.out, "the next start removes them.")) << plan.out;
}
