// Starting other programs (the game): the arguments arrive as given, the working folder is
// the one asked for, and a failure says why.
#include "GameFolder.h"
#include "Portable.h"
#include "Succeeded.h"
#include "platform/Platform.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace stdfs = std::filesystem;
using korvan::test::GameFolder;
using korvan::test::succeeded;
namespace platform = korvan::platform;

TEST(ProgramStart, argumentsArriveAsGivenInTheWorkingFolderAsked)
{
    GameFolder g(false, u8"-\u00C4");
    g.folder("Work Dir");
    // These are the spellings that break when arguments are joined into one command line and split
    // again: blanks, a backslash before a closing quote, inner quotes, an empty argument and
    // letters outside ASCII.
    const std::vector<std::string> args = {korvan::test::utf8Of(g.root() / "out.txt"),
                                           "plain",
                                           "two words",
                                           "ends in\\",
                                           "C:\\Games\\TA\\",
                                           "say \"hi\"",
                                           "",
                                           "a\\\"b",
                                           "Spiel-\xC3\x84"};
    ASSERT_TRUE(succeeded(platform::startDetached(KORVAN_ARGS_PROBE, args, g.path("Work Dir"))));
    // The start does not wait for the program, so its output is polled for, at most 300 times 50
    // ms, which is 15 seconds.
    for (int i = 0; i < 300 && !g.exists("out.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(g.exists("out.txt")) << "the program did not run";
    const auto lines = platform::splitLines(g.read("out.txt"));
    ASSERT_EQ(lines.size(), args.size());
    // The folders are compared as places on the disk, not as text, so a temporary folder reached
    // through a link still matches.
    EXPECT_TRUE(stdfs::equivalent(stdfs::path(std::u8string(lines[0].begin(), lines[0].end())),
                                  g.root() / "Work Dir"))
        << lines[0];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              std::vector<std::string>(args.begin() + 1, args.end()));
}

TEST(ProgramStart, aProgramThatCannotStartIsNamedWithTheReason)
{
    GameFolder g(false);
    g.folder("Folder.exe");
    for (const char* name : {"missing.exe", "Folder.exe"}) {
        const platform::Status started = platform::startDetached(g.path(name), {});
        EXPECT_FALSE(started);
        const std::string& error = started.message();
        EXPECT_NE(error.find(std::string(name) + "\": "), std::string::npos) << error;
        // The mark is three characters long, so a size above its position plus 4 means at least
        // two characters of reason follow it. If the mark were missing, npos + 4 would wrap round
        // to 3 and this check could pass; the one above catches that.
        EXPECT_GT(error.size(), error.find("\": ") + 4) << "no reason: " << error;
    }
}

// The null device is the tricky case: on Windows it is a character device like the console, so
// asking only for the kind of device would take it for a terminal.
TEST(ProgramStart, theNullDeviceAndFilesAreNoTerminal)
{
#ifdef _WIN32
    std::FILE* null = std::fopen("NUL", "r");
#else
    std::FILE* null = std::fopen("/dev/null", "r");
#endif
    ASSERT_NE(null, nullptr);
    EXPECT_FALSE(platform::isTerminal(null));
    std::fclose(null);
    std::FILE* file = korvan::test::tempFile();
    EXPECT_FALSE(platform::isTerminal(file));
    std::fclose(file);
}
