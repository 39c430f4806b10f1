/*
 * Lists real folder trees with the file lister and compares its two outputs: FileList.txt in the
 * game folder, and the text for the screen, which has a size limit. The rig builds the folder,
 * runs a lister over it and hands the lister back, so a test can read both results. The file has
 * to be complete whatever the limit is; only the screen text is cut. The last test runs the lister
 * in a child process, because its failure would be a listing that never ends.
 */
#include "engine/FileLister.h"

#include "GameFolder.h"
#include "Portable.h"
#include "ScriptedHost.h"
#include "fs/FileOps.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using korvan::engine::FileLister;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;

namespace {

struct ListerRig
{
    // Made with false, the folder starts out empty, so the expected listings name only what a test
    // adds and FileList.txt.
    GameFolder game{false};
    ScriptedHost host;
    korvan::fs::FileOps files{host};

    FileLister list(std::size_t limit = korvan::engine::kFileListScreenLimit)
    {
        FileLister lister(files, game.taDir(), limit);
        EXPECT_TRUE(lister.run()) << lister.fileError();
        return lister;
    }
};

} // namespace

TEST(FileLister, emptyDirectoryListsOnlyItselfAndItsFile)
{
    ListerRig rig;
    const FileLister lister = rig.list();
    const std::string expected = "+ \\\r\n"
                                 "| > \\FileList.txt\r\n";
    EXPECT_EQ(rig.game.read("FileList.txt"), expected);
    EXPECT_EQ(lister.screenText(), expected);
    EXPECT_FALSE(lister.outOfSpace());
}

TEST(FileLister, filesComeBeforeSubfoldersAtEachDepthInNameOrder)
{
    ListerRig rig;
    rig.game.file("totala.exe")
        .file("maps/a.ufo")
        .file("Zed.txt")
        .file("a/b/c.txt")
        .file("a/x.gp3");
    // The old file must appear once in the listing and hold nothing of its former text afterwards.
    rig.game.file("FileList.txt", "an old listing that is replaced");
    const FileLister lister = rig.list();
    const std::string expected = "+ \\\r\n"
                                 "| > \\FileList.txt\r\n"
                                 "| > \\totala.exe\r\n"
                                 "| > \\Zed.txt\r\n"
                                 "| + \\a\\\r\n"
                                 "| | > \\a\\x.gp3\r\n"
                                 "| | + \\a\\b\\\r\n"
                                 "| | | > \\a\\b\\c.txt\r\n"
                                 "| + \\maps\\\r\n"
                                 "| | > \\maps\\a.ufo\r\n";
    EXPECT_EQ(rig.game.read("FileList.txt"), expected);
    EXPECT_EQ(lister.screenText(), expected);
}

TEST(FileLister, removesEveryOccurrenceOfTheTaDirectoryNotOnlyTheLeadingOne)
{
    KORVAN_POSIX_ONLY("no folder name can hold the drive's \":\" again");
    ListerRig rig;
    // A folder path below the TA directory that spells the TA directory's path once more.
    const std::string inner = rig.game.root().relative_path().generic_string();
    rig.game.file(inner + "/x.txt");
    const FileLister lister = rig.list();
    EXPECT_NE(lister.screenText().find("| > \\x.txt\r\n"), std::string::npos)
        << lister.screenText();
    EXPECT_EQ(lister.screenText().find(rig.game.taDir()), std::string::npos);
}

TEST(FileLister, treeTooLargeForTheScreenEndsWithTheMarkerWhileTheFileIsComplete)
{
    ListerRig rig;
    // Counting from 100 keeps the names equally long, so their order is the order of the numbers.
    for (int i = 0; i < 40; ++i)
        rig.game.file("units/unit" + std::to_string(100 + i) + ".fbi");
    const std::string full = rig.list().screenText();

    // A box that takes exactly the first 20 lines, so nothing after them fits.
    std::size_t limit = 0;
    // Each round moves the limit just past the next line end, the 2 being the length of "\r\n".
    for (int lines = 0; lines < 20; ++lines)
        limit = full.find("\r\n", limit) + 2;
    const FileLister lister = rig.list(limit);
    EXPECT_TRUE(lister.outOfSpace());
    // The text is cut 100 characters before the limit, which leaves room for the marker's 53.
    EXPECT_EQ(lister.screenText(), full.substr(0, limit - 100) +
                                       "*****\r\nOut of onscreen space.  Check file for more.\r\n");
    EXPECT_EQ(rig.game.read("FileList.txt"), full);
}

TEST(FileLister, screenShorterThanTheCutShowsOnlyTheMarker)
{
    ListerRig rig;
    rig.game.file("a-file-whose-line-does-not-fit-into-a-tiny-box.txt");
    // A limit of 40 is below the 100 characters held back, so no listing text remains and the
    // marker is shown whole, even though it is longer than the limit.
    const FileLister lister = rig.list(40);
    EXPECT_EQ(lister.screenText(), "*****\r\nOut of onscreen space.  Check file for more.\r\n");
}

TEST(FileLister, xTimesRepeatsAndGivesNothingForZeroOrLess)
{
    EXPECT_EQ(korvan::engine::xTimes("| ", 3), "| | | ");
    EXPECT_EQ(korvan::engine::xTimes("| ", 0), "");
    EXPECT_EQ(korvan::engine::xTimes("| ", -2), "");
}

#ifndef _WIN32
// Folder links that lead back up the tree (a Wine prefix has them) must not make the lister
// walk every path through them: three such links are 3^40 paths before the kernel's link
// limit stops it. Run in a child so a hang is a failure, not a stuck test run.
TEST(FileLister, endsOnFolderLinksThatLeadBackUp)
{
    korvan::test::GameFolder game;
    game.file("sub/a.txt", "a");
    // The target "." is relative to the folder holding the link, so sub/l1, sub/l2 and sub/l3 each
    // lead to sub itself.
    for (const char* name : {"l1", "l2", "l3"})
        std::filesystem::create_directory_symlink(".", game.root() / "sub" / name);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        korvan::test::ScriptedHost host;
        korvan::fs::FileOps files(host);
        korvan::engine::FileLister lister(files, game.taDir());
        lister.run();
        ::_exit(0);
    }
    int status = 0;
    bool ended = false;
    // A hundred polls of 100 ms make the ten seconds. With WNOHANG, waitpid returns 0 while the
    // child runs and its pid once it has ended.
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A child that hangs is killed and then waited for, so that neither a running process nor a
    // zombie stays behind.
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_TRUE(ended) << "the listing was still running after 10 seconds";
}
#endif
