// What the system tells about files and folders without changing anything.
#include "platform/SystemInfo.h"

#include "GameFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace stdfs = std::filesystem;
using korvan::test::GameFolder;
namespace platform = korvan::platform;

TEST(SystemInfo, namesAreStampedAsSpelledOrIgnoringCaseAndMissingOnesAreNotFound)
{
    GameFolder g(false);
    g.file("Maps/Lakes.ufo", "12345").folder("Maps/sub");
    // The folder is asked for as "maps" though it is "Maps" on the disk, so case is ignored for
    // the folder as well as for the names in it.
    const auto stamps =
        platform::stampNames(g.path("maps"), {"Lakes.ufo", "LAKES.UFO", "gone.ufo", "sub"});
    // Answers come in the order of the names, and a missing name keeps its place: index 2 is
    // gone.ufo.
    ASSERT_EQ(stamps.size(), 4u);
    EXPECT_TRUE(stamps[0].found);
    EXPECT_EQ(stamps[0].size, 5u);
    // Equal stamps show that the spelling asked for does not count in the comparison.
    EXPECT_EQ(stamps[1], stamps[0]);
    EXPECT_FALSE(stamps[2].found);
    EXPECT_TRUE(stamps[3].found && stamps[3].folder);

    // Folder "x" does not exist. It still gets its own entry, with its name marked as not found,
    // so the batch keeps one answer per folder.
    const auto batch =
        platform::stampFolders({{g.path("Maps"), {"Lakes.ufo"}}, {g.path("x"), {"y"}}});
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0].front(), stamps[0]);
    EXPECT_FALSE(batch[1].front().found);
}

TEST(SystemInfo, aTreeScanLeavesOutTheNamedTopFolderAndNeverFollowsALink)
{
    GameFolder g(false);
    g.file("totala.exe").file(".hidden").file("maps/a.ufo").file("KORVAN/x.txt");
    g.file("elsewhere/deep/b.ufo");
    // Were the link followed, b.ufo would show up a second time below maps\link; the list expected
    // further down has only the link itself.
    stdfs::create_directory_symlink(g.root() / "elsewhere", g.root() / "maps/link");
    const auto tree = platform::scanTree(g.taDir(), "Korvan");
    ASSERT_TRUE(tree) << tree.message();
    std::vector<std::string> paths;
    for (const auto& e : *tree)
        paths.push_back(e.path);
    // Sorted because the order of a scan is not part of what is tested.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{".hidden", "elsewhere", "elsewhere\\deep",
                                               "elsewhere\\deep\\b.ufo", "maps", "maps\\a.ufo",
                                               "maps\\link", "totala.exe"}));
    // A missing root is a failure, not an empty tree.
    EXPECT_FALSE(platform::scanTree(g.path("missing"), ""));
}

TEST(SystemInfo, aFolderNotMadeYetIsAnsweredForByTheNearestOneAboveIt)
{
    GameFolder g(false);
    g.folder("maps");
    const auto there = platform::deviceOf(g.path("maps"));
    // Three levels below maps are missing here, so the lookup has to climb to maps and give the
    // same device.
    const auto notYet = platform::deviceOf(g.path("maps\\new\\deeper\\x.ufo"));
    ASSERT_TRUE(there && notYet);
    EXPECT_EQ(*there, *notYet);
    EXPECT_TRUE(platform::freeBytes(g.path("maps\\new")));
    const auto writable = platform::canWriteFolder(g.path("maps\\new"));
    // The answer has two layers: whether the question could be settled, and then yes or no. The
    // first must hold before the second is read.
    ASSERT_TRUE(writable);
    EXPECT_TRUE(*writable);
}
