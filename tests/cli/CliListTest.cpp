// korvan-cli list [KIND]: the releases of the game folder as the window's tabs list them,
// the saved selection marked, and nothing changed on disk.
#include "CliRunner.h"
#include "GameFolder.h"
#include "cli/Cli.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;

namespace {

using CliRun = korvan::test::CliResult;

CliRun runCli(const std::vector<std::string>& args)
{
    return korvan::test::runCliCaptured(args);
}

// GoogleTest builds a new fixture for every test, so each one works on its own game folder.
class CliList : public testing::Test
{
protected:
    void SetUp() override
    {
        // The mixture is deliberate: "Foo/Bar" needs its slash back when listed, "race-Arm" has
        // its prefix in lower case and must still count as a race, and a.txt describes a.ufo and
        // is no map of its own.
        g.release(ReleaseKind::TC, "Zed")
            .release(ReleaseKind::AI, "Smart")
            .release(ReleaseKind::Race, "Foo/Bar")
            .folder("Korvan/race-Arm")
            .release(ReleaseKind::Mod, "Speed")
            .release(ReleaseKind::Map, "Big Pack")
            .loose(ReleaseKind::Map, "a.ufo")
            .loose(ReleaseKind::Map, "a.txt", "About a.\r\n")
            .loose(ReleaseKind::Map, "B.UFO")
            .loose(ReleaseKind::Unit, "tank.ufo");
        // No file is saved for the AI, so the full list must mark the game's own one.
        g.file("Korvan/KVN-Sel/selTC.txt", "Zed\r\n")
            .file("Korvan/KVN-Sel/selRaces.txt", "Foo/Bar\r\n")
            .file("Korvan/KVN-Sel/selMaps.txt", "B.UFO\r\n");
    }
    GameFolder g;
};

TEST_F(CliList, oneKindListsItsReleasesWithTheSelectedMarked)
{
    const CliRun r = runCli({"--ta", g.root().string(), "list", "race"});
    EXPECT_EQ(r.code, 0);
    // Two columns come before each name, "* " for a selected release and two spaces otherwise.
    EXPECT_EQ(r.out, "  Arm\n* Foo/Bar\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(CliList, mapsListLooseFilesButNotTheirDescriptions)
{
    const CliRun r = runCli({"--ta", g.root().string(), "list", "map"});
    EXPECT_EQ(r.code, 0);
    // Folders come before loose files, and within the files case is ignored, or "B.UFO" would
    // stand before "a.ufo".
    EXPECT_EQ(r.out, "  Big Pack\n  a.ufo\n* B.UFO\n");
}

TEST_F(CliList, withoutAKindEveryTabInOrder)
{
    const CliRun r = runCli({"--ta", g.root().string(), "list"});
    EXPECT_EQ(r.code, 0);
    // Entries are indented by two more spaces under their headings. The game's own TC and AI lead
    // their lists, the first unmarked because "Zed" is saved.
    EXPECT_EQ(r.out, "Total Conversions:\n"
                     "    Cavedog TA\n"
                     "  * Zed\n"
                     "AIs:\n"
                     "  * Cavedog AI\n"
                     "    Smart\n"
                     "Races:\n"
                     "    Arm\n"
                     "  * Foo/Bar\n"
                     "Mods:\n"
                     "    Speed\n"
                     "Maps:\n"
                     "    Big Pack\n"
                     "    a.ufo\n"
                     "  * B.UFO\n"
                     "Units:\n"
                     "    tank.ufo\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(CliList, kindIsNamedByAnyOfItsWords)
{
    // Singular, plural and any case must all lead to the same list.
    for (const char* word : {"race", "RACE", "Races", "Race"}) {
        const CliRun r = runCli({"--ta", g.root().string(), "list", word});
        EXPECT_EQ(r.code, 0) << word;
        EXPECT_EQ(r.out, "  Arm\n* Foo/Bar\n") << word;
    }
    // The two words reach the program as one argument, as a quoted name would from a shell.
    const CliRun tc = runCli({"--ta", g.root().string(), "list", "total conversion"});
    EXPECT_EQ(tc.out, "  Cavedog TA\n* Zed\n");
}

TEST_F(CliList, changesNothingOnDisk)
{
    const auto before = g.snapshot();
    runCli({"--ta", g.root().string(), "list"});
    // Listing must not write the missing AI choice or tidy the saved files.
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(CliList, unknownKindIsRefused)
{
    const CliRun r = runCli({"--ta", g.root().string(), "list", "tcs2"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    // rfind from position 0 succeeds only when the text starts with these words; the list of kinds
    // after the colon is not compared.
    EXPECT_EQ(r.err.rfind("Unknown release kind \"tcs2\":", 0), 0u) << r.err;
}

TEST(CliListWithoutData, missingDataDirectoryIsReported)
{
    // false leaves out the data directory. The folder itself exists and holds totala.exe, so the
    // message must be about the data and not about the game folder.
    GameFolder g(false);
    g.file("totala.exe");
    const CliRun r = runCli({"--ta", g.root().string(), "list"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "The Korvan Data Files seem to be missing in \"" + g.root().string() + "\".\n");
}

} // namespace
