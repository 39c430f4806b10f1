// Folder listings (sorted ignoring case, hidden and unnameable entries left out, what a
// failure leaves in the list) and the recursive folder delete.
#include "GameFolder.h"
#include "ScriptedHost.h"
#include "Unprivileged.h"
#include "fs/FileOps.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace stdfs = std::filesystem;
using korvan::fs::FileOps;
using korvan::fs::NameList;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;
using Names = std::vector<std::string>;

namespace {

// Shared tree for the listing tests. Members are built in declaration order, so host has to stand
// before files, which is constructed from it. The tests ask for "korvan" and "KORVAN" though the
// folder is "Korvan", so they also depend on lookup ignoring case.
class Listing : public testing::Test
{
protected:
    void SetUp() override
    {
        // The letter cases are mixed so that the two orders differ: by byte value "C.TXT" would
        // come before "a2.txt", ignoring case it comes last.
        g.file("Korvan/b.txt")
            .file("Korvan/A.txt")
            .file("Korvan/a2.txt")
            .file("Korvan/C.TXT")
            .file("Korvan/.hidden")
            .folder("Korvan/beta")
            .folder("Korvan/Alpha")
            .folder("Korvan/alpha2")
            .folder("Korvan/.git");
#ifndef _WIN32
        // Names no program path can name (Windows allows no such name at all).
        std::ofstream(g.root() / "Korvan/back\\slash.txt") << "x";
        // Outside Windows a backslash is an ordinary character in a name, while program paths use
        // it as the separator. Listed, this folder would read as "Sel" inside "KVN".
        stdfs::create_directory(g.root() / "Korvan/KVN\\Sel");
#endif
    }

    GameFolder g{false};
    ScriptedHost host;
    FileOps files{host};
};

TEST_F(Listing, filesSortedIgnoringCaseWithoutHiddenOrFolders)
{
    NameList list;
    EXPECT_TRUE(files.fileArray(list, g.path("korvan")));
    EXPECT_EQ(list.names(), (Names{"A.txt", "a2.txt", "b.txt", "C.TXT"}));
    // One pump for each listed name; the hidden file, the backslash name and the folders add none.
    EXPECT_EQ(host.pumps, 4);
}

TEST_F(Listing, foldersSortedIgnoringCaseWithoutHiddenOrFiles)
{
    // The old entry shows that a successful listing replaces the list instead of adding to it.
    NameList list{"stale"};
    EXPECT_TRUE(files.folderArray(list, g.path("KORVAN")));
    EXPECT_EQ(list.names(), (Names{"Alpha", "alpha2", "beta"}));
    EXPECT_EQ(list[0], ""); // the unused slot stays
    EXPECT_EQ(host.pumps, 3);
}

TEST_F(Listing, fileArrayKeepsTheOldListWhenTheFolderCannotBeListed)
{
    NameList list{"keep", "these"};
    // A failed fileArray returns false and leaves the list as it was, unlike folderArray below, so
    // a caller must look at the result before trusting the names.
    EXPECT_FALSE(files.fileArray(list, g.path("Korvan\\none")));
    EXPECT_EQ(list.names(), (Names{"keep", "these"}));
    EXPECT_FALSE(files.fileArray(list, g.path("Korvan\\b.txt"))); // a file is no folder
    EXPECT_EQ(list.names(), (Names{"keep", "these"}));
}

TEST_F(Listing, folderArrayEmptiesTheListWhenTheFolderCannotBeListed)
{
    NameList list{"stale"};
    // Here failure empties the list before returning false, so a caller can't fall back on the
    // earlier names.
    EXPECT_FALSE(files.folderArray(list, g.path("Korvan\\none")));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list[0], "");
}

TEST_F(Listing, fileArrayReplacesTheListOnSuccess)
{
    NameList list{"stale"};
    // "beta" exists but holds no files. True with an empty list means an empty folder; false means
    // it could not be listed.
    EXPECT_TRUE(files.fileArray(list, g.path("Korvan\\beta")));
    EXPECT_TRUE(list.empty());
}

// --- totallyKillFolder ------------------------------------------------------------------

TEST(totallyKillFolder, removesTheWholeTreeAndLogsOnlyTheTop)
{
    GameFolder g;
    g.file("Korvan/Race-Foo/info.txt")
        .file("Korvan/Race-Foo/units/a.fbi")
        .file("Korvan/Race-Foo/units/deep/er/b.fbi")
        .folder("Korvan/Race-Foo/empty");
    ScriptedHost host;
    FileOps files(host);
    // The folder is asked for as "race-foo" but stored as "Race-Foo". The log line checked below
    // repeats the spelling the caller gave.
    const std::string folder = g.path("Korvan\\race-foo");
    (void)files.totallyKillFolder(folder, true);
    EXPECT_FALSE(g.exists("Korvan/Race-Foo"));
    EXPECT_EQ(host.logText, "\r\nRemoving Directory \"" + folder + "\"");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_GE(host.pumps, 6); // once per entry at least
}

TEST(totallyKillFolder, logsNothingUnlessAsked)
{
    GameFolder g(false);
    g.file("Sub/a.txt");
    ScriptedHost host;
    FileOps files(host);
    (void)files.totallyKillFolder(g.path("Sub"));
    (void)files.totallyKillFolder(g.path("None")); // missing: nothing happens
    EXPECT_FALSE(g.exists("Sub"));
    EXPECT_EQ(host.logText, "");
    EXPECT_TRUE(host.messages.empty());
}

TEST(totallyKillFolder, readOnlySubFolderStaysAndTheRestGoesWithoutAMessage)
{
    GameFolder g(false);
    g.file("Korvan/Race-Foo/info.txt")
        .file("Korvan/Race-Foo/units/a.fbi")
        .file("Korvan/Race-Foo/locked/keep.fbi")
        .file("Korvan/Race-Foo/zzz/b.fbi");
    const stdfs::path locked = g.root() / "Korvan/Race-Foo/locked";
    ::chmod(g.root().string().c_str(), 0755);
    // Under root this lambda runs in a forked child, so nothing it changes in memory reaches the
    // test. The host is therefore made and judged inside, and only the answer comes back, as an
    // exit code.
    const int result = korvan::test::runUnprivileged({g.root()}, [&] {
        ::chmod(locked.string().c_str(), 0555);
        ScriptedHost host;
        FileOps files(host);
        (void)files.totallyKillFolder(g.path("Korvan\\Race-Foo"));
        return host.messages.empty() && host.questions.empty();
    });
    ::chmod(locked.string().c_str(), 0755);
    if (result == 77)
        GTEST_SKIP() << "cannot drop to an unprivileged user";
    EXPECT_EQ(result, 0) << "a message or a question came";
    // Deleting a file needs write permission on its folder, which mode 0555 withholds.
    EXPECT_TRUE(g.exists("Korvan/Race-Foo/locked/keep.fbi"));
    EXPECT_FALSE(g.exists("Korvan/Race-Foo/info.txt"));
    EXPECT_FALSE(g.exists("Korvan/Race-Foo/units"));
    EXPECT_FALSE(g.exists("Korvan/Race-Foo/zzz")); // after the locked one, still removed
    // The top folder still contains "locked", and a folder that is not empty cannot be removed.
    EXPECT_TRUE(g.exists("Korvan/Race-Foo"));
}

} // namespace
