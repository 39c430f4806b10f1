// korvan-cli install: downloads made here, installed without the window.
#include "ArchiveMaker.h"
#include "CliRunner.h"
#include "GameFolder.h"

#include <gtest/gtest.h>

namespace korvan::cli {
namespace {

using test::PackFormat;
using test::PackItem;
using test::runCliCaptured;

// Runs the install command on zip archives written during each test and judges it by exit code,
// the two output streams and the files left in the game folder. A test calls download() to put an
// archive under the temporary game root, then passes the returned path to cli(), which points the
// command at that same root. Both helpers work on the one game folder, so later calls in a test
// see what earlier ones installed. Exit code 1 stands for an install that failed or was
// incomplete, 2 for a command line that was refused.
class InstallCommand : public ::testing::Test
{
protected:
    // The name matters beyond the path: without --name the release is called after the archive, so
    // "Arm Plus.zip" becomes "Race-Arm Plus".
    std::string download(const std::string& name, const std::vector<PackItem>& items)
    {
        const auto file = game.root() / "downloads" / name;
        test::writeArchive(file, PackFormat::Zip, items);
        return file.string();
    }
    test::CliResult cli(std::vector<std::string> args)
    {
        // Goes in front of the subcommand, giving for example: --ta <root> install <zip>.
        args.insert(args.begin(), {"--ta", game.root().string()});
        return runCliCaptured(args);
    }

    // GoogleTest builds a new fixture for each test, so no release carries over from one test to
    // the next.
    test::GameFolder game;
};

TEST_F(InstallCommand, certainGuessInstallsWithoutAskingAndPrintsTheFolder)
{
    const auto zip = download("Arm Plus.zip", {{.path = "units/ARMPCOM.fbi", .bytes = "c"},
                                               {.path = "gamedata/sidedata.tdf", .bytes = "s"},
                                               {.path = "info.txt", .bytes = "Arm"}});
    // What an install killed half-way left goes at this start.
    game.file("Korvan/KVN-Installing-99-1-1/units/ARMPCOM.fbi", "half");
    const auto r = cli({"install", zip});
    EXPECT_EQ(r.code, 0) << r.err;
    // Compared whole: standard output holds the folder's path and a newline, nothing else.
    EXPECT_EQ(r.out, (game.root() / "Korvan" / "Race-Arm Plus").string() + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(game.read("Korvan/Race-Arm Plus/units/ARMPCOM.fbi"), "c");
    EXPECT_NE(cli({"list", "race"}).out.find("Arm Plus"), std::string::npos);
    EXPECT_FALSE(game.exists("Korvan/KVN-Installing-99-1-1"));

    // The same again: the release is there and stays as it is.
    const auto again = cli({"install", zip});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("exists already"), std::string::npos) << again.err;
}

TEST_F(InstallCommand, uncertainGuessAsksUnlessKindAndNameAreGiven)
{
    const auto zip = download("stuff.zip", {{.path = "bitmaps/x.pcx", .bytes = "p"}});
    auto r = cli({"install", zip});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("for the Modification \"stuff\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--kind"), std::string::npos);
    EXPECT_FALSE(game.exists("Korvan/Mod-stuff"));

    // The "/" in the name becomes "~" in the folder name, so it can't open a subfolder.
    r = cli({"install", zip, "--kind", "unit", "--name", "Pictures/One"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(game.exists("Korvan/Unit-Pictures~One/bitmaps/x.pcx"));

    // Accepts the guess that was refused above, hence Mod-stuff. The Unit release made from the
    // same archive doesn't stand in its way.
    r = cli({"--yes-all", "install", zip});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(game.exists("Korvan/Mod-stuff/bitmaps/x.pcx"));
}

TEST_F(InstallCommand, contentsOfSeveralKindsStopUntilTheKindIsGiven)
{
    const auto zip = download("Core Prime.zip", {{.path = "units/CORPCOM.fbi", .bytes = "c"},
                                                 {.path = "ai/CORPHARD.ai", .bytes = "a"},
                                                 {.path = "maps/Try.tnt", .bytes = "t"}});
    // Taken after the archive is written, since that lies under the game root too.
    const auto before = game.snapshot();
    // Not on --yes-all either: that answers questions, and no question can settle this.
    for (const auto& yes : {std::vector<std::string>{}, std::vector<std::string>{"--yes-all"}}) {
        auto args = yes;
        args.insert(args.end(), {"install", zip});
        const auto r = cli(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "\"" + zip +
                             "\" holds files of more than one kind of release (Race, Map, AI; "
                             "most likely a Race). Nothing was installed: choose the kind with "
                             "--kind race, --kind map or --kind ai.\n");
        EXPECT_EQ(game.snapshot(), before);
    }
    // The kind alone is enough here: the name still comes from the archive, and no question is
    // left.
    const auto r = cli({"install", zip, "--kind", "ai"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(game.exists("Korvan/AI-Core Prime/ai/CORPHARD.ai"));
}

TEST_F(InstallCommand, refusedEntriesAreNamedAndFailTheCommand)
{
    const auto zip =
        download("maps.zip", {{.path = "maps/a.ufo", .bytes = "a"},
                              {.path = "../evil.txt", .bytes = "e"},
                              {.path = "maps/l", .kind = PackItem::Symlink, .linkTarget = "/"}});
    const auto r = cli({"install", zip, "--kind", "map", "--name", "Two"});
    // Fails although a.ufo is installed below, so code 1 doesn't mean that nothing was written.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Not installed: ../evil.txt: a \"..\" in its path"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Not installed: maps/l: a link"), std::string::npos);
    EXPECT_TRUE(game.exists("Korvan/Map-Two/maps/a.ufo"));
    // Taken from Korvan/Map-Two the entry would land in Korvan/evil.txt, and from Korvan itself in
    // the game root.
    EXPECT_FALSE(game.exists("evil.txt"));
    EXPECT_FALSE(game.exists("Korvan/evil.txt"));
}

TEST_F(InstallCommand, badInputIsAUsageErrorOrAFailure)
{
    EXPECT_EQ(cli({"install"}).code, 2);
    // x.zip doesn't exist either, yet the code is 2 and not 1: the unknown kind decides.
    EXPECT_EQ(cli({"install", "x.zip", "--kind", "planet"}).code, 2);
    const auto r = cli({"install", (game.root() / "missing.zip").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot be installed"), std::string::npos) << r.err;
    // Kind and name are given, so the failure comes from the contents and not from an open
    // question.
    const auto onlyLinks =
        cli({"install",
             download("links.zip", {{.path = "l", .kind = PackItem::Symlink, .linkTarget = "/"}}),
             "--kind", "mod", "--name", "Links"});
    EXPECT_EQ(onlyLinks.code, 1);
    EXPECT_NE(onlyLinks.err.find("holds no file"), std::string::npos) << onlyLinks.err;
    EXPECT_FALSE(game.exists("Korvan/Mod-Links"));
}

} // namespace
} // namespace korvan::cli
