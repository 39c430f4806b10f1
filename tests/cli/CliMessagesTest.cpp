// korvan-cli names the real problem: which argument is wrong, which option lacks its value,
// the system's reason for a failure, and a game folder that is not there.
#include "CliRunner.h"
#include "GameFolder.h"

#include <gtest/gtest.h>
#include <ostream>

using korvan::test::GameFolder;
using korvan::test::runCliCaptured;

namespace {

// One wrong command line with the exit code and message it must give.
struct MessageCase
{
    const char* name;
    std::vector<std::string> args; // "GAME" stands for the game folder
    int code;
    // For a usage error this is all of the text before the hint; for other errors only the first
    // line is compared and more may follow.
    const char* firstLine;
    bool usage; // a usage error: its one line and the hint, nothing more
};

// GoogleTest prints a row through this operator when it fails, so the report shows its name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const MessageCase& c)
{
    return os << c.name;
}

class CliMessage : public ::testing::TestWithParam<MessageCase>
{
};

TEST_P(CliMessage, namesTheProblem)
{
    const MessageCase& c = GetParam();
    GameFolder game;
    std::vector<std::string> args;
    // Only an argument that is exactly "GAME" is replaced; the path is known only now, as each
    // case makes its own folder.
    for (const auto& a : c.args)
        args.push_back(a == "GAME" ? game.root().string() : a);
    const auto r = runCliCaptured(args);
    EXPECT_EQ(r.code, c.code) << r.err;
    // A usage error is compared as a whole, so an extra line or a full help text would fail.
    if (c.usage)
        EXPECT_EQ(r.err, std::string(c.firstLine) + "\nRun korvan-cli --help for the commands.\n");
    else
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
}

// The help names every command, the import front end's as well, and one command's help
// only its own lines.
TEST(CliMessage, helpNamesEveryCommand)
{
    // --help wins over the run that stands before it: the code is 0 although no game folder is
    // given.
    const auto r = runCliCaptured({"run", "--race", "X", "--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("  run [CHOICES]"), std::string::npos) << r.out;
    // The line of another command must be absent, which shows that the help was narrowed to run.
    EXPECT_EQ(r.out.find("  status"), std::string::npos) << r.out;
    const auto all = runCliCaptured({"help"});
    EXPECT_EQ(all.code, 0);
    // The two spaces put before each word are the indentation of the help's entries, so a command
    // merely mentioned in a sentence does not count. Options are checked in the same way.
    for (const char* command :
         {"status", "list", "reset", "run", "plan", "rename", "remove", "clean", "weapon-ids",
          "hpi list", "import-tam", "add KIND", "install", "verify", "--ta DIR", "--answers"})
        EXPECT_NE(all.out.find(std::string("  ") + command), std::string::npos) << command;
}

// Wrong command lines end with 2, a folder that is not there with 1. Suggestions appear only for
// near misses: "weapon-id" lacks one letter and gets "weapon-ids", "frobnicate" resembles nothing
// and gets none. These cases run in the suite Errors/CliMessage, apart from the plain tests in
// CliMessage, which matters when filtering.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliMessage,
    ::testing::Values(MessageCase{.name = "ExtraArgumentAfterAKind",
                                  .args = {"--ta", "GAME", "list", "race", "extra"},
                                  .code = 2,
                                  .firstLine = "Unexpected argument \"extra\".",
                                  .usage = true},
                      MessageCase{.name = "ArgumentToACommandThatTakesNone",
                                  .args = {"--ta", "GAME", "status", "now"},
                                  .code = 2,
                                  .firstLine = "status takes no arguments: \"now\" is one too "
                                               "many.",
                                  .usage = true},
                      MessageCase{.name = "UnknownKind",
                                  .args = {"--ta", "GAME", "list", "spaceship"},
                                  .code = 2,
                                  .firstLine = "Unknown release kind \"spaceship\": KIND is tc, "
                                               "ai, race, mod, map or unit.",
                                  .usage = true},
                      MessageCase{.name = "TaWithoutValue",
                                  .args = {"--ta"},
                                  .code = 2,
                                  .firstLine = "--ta needs a value.",
                                  .usage = true},
                      MessageCase{.name = "UnknownCommand",
                                  .args = {"--ta", "GAME", "frobnicate"},
                                  .code = 2,
                                  .firstLine = "Unknown command \"frobnicate\".",
                                  .usage = true},
                      MessageCase{.name = "MistypedCommand",
                                  .args = {"--ta", "GAME", "weapon-id"},
                                  .code = 2,
                                  .firstLine = "Unknown command \"weapon-id\". Did you mean "
                                               "\"weapon-ids\"?",
                                  .usage = true},
                      MessageCase{.name = "OptionOfRunMisspelled",
                                  .args = {"--ta", "GAME", "run", "--rce", "A"},
                                  .code = 2,
                                  .firstLine = "Unknown option \"--rce\". Did you mean \"--race\"?",
                                  .usage = true},
                      MessageCase{.name = "UntickWithoutName",
                                  .args = {"--ta", "GAME", "run", "--untick", "race"},
                                  .code = 2,
                                  .firstLine = "--untick needs a KIND and a NAME.",
                                  .usage = true},
                      MessageCase{.name = "NoCommand",
                                  .args = {"--ta", "GAME"},
                                  .code = 2,
                                  .firstLine = "No command given.",
                                  .usage = true},
                      MessageCase{
                          .name = "MissingGameFolder",
                          .args = {"--ta", "/nonexistent/game", "status"},
                          .code = 1,
                          .firstLine = "The game folder \"/nonexistent/game\" does not exist.",
                          .usage = false}),
    [](const ::testing::TestParamInfo<MessageCase>& testInfo) {
        // Becomes the end of the test's name, so it has to be unique and free of spaces and
        // punctuation.
        return std::string(testInfo.param.name);
    });

TEST(CliMessage, aFolderThatCannotBeMadeCarriesTheSystemsReason)
{
    // The hpi commands are given full paths, so no data directory is needed.
    GameFolder g(false);
    // "blocker" is a file, which makes it impossible to create the folder blocker/out below it.
    g.file("src/a.txt", "a").file("blocker", "a file where a folder is wanted");
    const std::string archive = (g.root() / "pack.hpi").string();
    // The archive must really exist, or the extraction would fail for want of it and never reach
    // the folder.
    ASSERT_EQ(runCliCaptured({"hpi", "pack", (g.root() / "src").string(), archive}).code, 0);
    const auto r =
        runCliCaptured({"hpi", "extract", archive, (g.root() / "blocker" / "out").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find((g.root() / "blocker" / "out").string()), std::string::npos) << r.err;
    // An error text built from an empty error code would read "Success", which this line rules
    // out.
    EXPECT_EQ(r.err.find("Success"), std::string::npos) << r.err;
    // The system's wording for a path that leads through a file.
    EXPECT_NE(r.err.find("Not a directory"), std::string::npos) << r.err;
}

} // namespace
