// korvan-cli import-tam and add: the wizards' work driven from the command line, with files
// in place of the terminal.
#include "cli/ImportCommands.h"

#include "CliRunner.h"
#include "GameFolder.h"
#include "Portable.h"
#include "TamPackage.h"
#include "cli/Forgiving.h"
#include "cli/TerminalHost.h"
#include "platform/Platform.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan::cli {
namespace {

using CommandRun = test::CliResult;
using test::contentOf;

class ImportCommands : public ::testing::Test
{
protected:
    // Calls the command function directly with the game folder, past the parsing of --ta. The
    // template lets importTamCommand and addCommand share the same capture of code, stdout and
    // stderr.
    template <class Command> CommandRun run(Command command, const std::vector<std::string>& args)
    {
        std::FILE* out = korvan::test::tempFile();
        std::FILE* err = korvan::test::tempFile();
        TerminalHost host(out, err, nullptr);
        const int code = command(game.taDir(), host, args, out, err);
        // Both streams are read back after the command has returned, so the result holds its
        // complete output.
        return {code, contentOf(out), contentOf(err)};
    }
    CommandRun importTam(const std::vector<std::string>& args)
    {
        return run(importTamCommand, args);
    }
    CommandRun add(const std::vector<std::string>& args) { return run(addCommand, args); }
    // A native path, as a person types it.
    std::string native(const std::string& relative) const
    {
        return (game.root() / relative).string();
    }

    // Has to stay declared before pkg, whose initializer uses game.root(): members are initialized
    // in the order of their declaration.
    test::GameFolder game;
    test::TamPackage pkg{game.root() / "Downloads" / "pkg"};
};

TEST_F(ImportCommands, importTamConvertsAndPrintsTheCreatedFiles)
{
    pkg.dataFile("mytc.tc", {"My TC", "d", "mytc any", "a.hpi a.hpi"}).file("a.hpi", "bytes");
    const auto r = importTam({"tc", "race", native("Downloads/pkg/mytc.tc")});
    EXPECT_EQ(r.code, 0) << r.err;
    // stdout carries just the created files, relative to the game folder and in the order they
    // were made, while the note for the reader goes to stderr. The output can thus be passed on to
    // another program.
    EXPECT_EQ(r.out, nativeSeparators("\\Korvan\\Race-My TC\\info.txt\n\\Korvan\\Race-My "
                                      "TC\\ccodes.txt\n\\Korvan\\Race-My TC\\a.hpi\n"));
    EXPECT_NE(r.err.find("Please note that TAM Releases are not supported"), std::string::npos);
    EXPECT_EQ(game.read("Korvan/Race-My TC/a.hpi"), "bytes");
}

TEST_F(ImportCommands, importTamFailsWhenMembersAreLeftOut)
{
    // One member of each sort: a path that climbs out of the package, a name with no file behind
    // it, and tank, which is found as tank.ufo.
    pkg.dataFile("x.pac", {"Pack", "d", "..\\secret", "gone", "tank"}).file("tank.ufo");
    const auto r = importTam({"pack", "unit", native("Downloads/pkg/x.pac")});
    // The exit code is 1 although the release was made, so a script can tell a partial import from
    // a complete one.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out,
              nativeSeparators("\\Korvan\\Unit-Pack\\info.txt\n\\Korvan\\Unit-Pack\\tank.ufo\n"));
    EXPECT_NE(r.err.find(nativeSeparators("\"..\\secret\": a \"..\" component")),
              std::string::npos);
    EXPECT_NE(r.err.find("gone.ufo"), std::string::npos);
}

TEST_F(ImportCommands, importTamFailsWithTheWizardsMessages)
{
    // The extension in capitals is refused, so the check depends on letter case: n.tc further down
    // gets past it.
    pkg.dataFile("PACK.TC", {"N", "d", "c"});
    auto r = importTam({"tc", "tc", native("Downloads/pkg/PACK.TC")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("That file doesn't have the right extension."), std::string::npos);
    // The extension is right here and the file is missing, so the import gets as far as the next
    // check.
    r = importTam({"tc", "tc", native("Downloads/pkg/none.tc")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Sorry, it looks like that isn't a valid file."), std::string::npos);
    // The release has to exist before the import, and its name has to equal the first field of
    // n.tc, for the clash to arise.
    game.release(catalogue::ReleaseKind::TC, "N");
    pkg.dataFile("n.tc", {"N", "d", "c"});
    r = importTam({"tc", "tc", native("Downloads/pkg/n.tc")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Error: A TC with this name already exists."), std::string::npos);
    EXPECT_FALSE(game.exists("Korvan/TC-N/info.txt"));
}

TEST_F(ImportCommands, importTamMapTakesTheArchive)
{
    // A map is imported from the archive itself, without a data file. The release takes its name
    // from Lake.ufo, and the text file of the same name beside it becomes info.txt.
    pkg.file("Lake.ufo", "map").file("Lake.txt", "about");
    const auto r = importTam({"map", "map", native("Downloads/pkg/Lake.ufo")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.read("Korvan/Map-Lake/info.txt"), "about");
}

TEST_F(ImportCommands, usageErrorsChangeNothing)
{
    const auto before = game.snapshot();
    // In order: no arguments, a missing path, an unknown kind of package and an unknown kind of
    // release.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"tc", "tc"}, {"zip", "tc", "x.tc"}, {"tc", "spaceship", "x.tc"}})
        EXPECT_EQ(importTam(args).code, 2);
    // Besides missing words and an unknown kind, these cover an option without its value and a
    // word too many.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"map"}, {"planet", "X"}, {"map", "X", "--about"}, {"map", "X", "extra"}})
        EXPECT_EQ(add(args).code, 2);
    EXPECT_EQ(game.snapshot(), before);
}

TEST_F(ImportCommands, addMakesReleaseWithAllItIsGiven)
{
    game.file("Downloads/notes.txt", "author notes");
    // The slash cannot stand in a folder name, so the folder is Map-A~B, while the message to the
    // user keeps A/B.
    const auto r = add({"map", "A/B", "--about", "About it", "--codes", "alpha beta", "--readme",
                        native("Downloads/notes.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              korvan::platform::toNative(game.taDir() + "\\Korvan\\Map-A~B").string() + "\n");
    EXPECT_EQ(game.read("Korvan/Map-A~B/info.txt"), "About it\r\n");
    // The codes are split at the space and written one to a line. The readme, by contrast, is
    // copied as it is, without an added line end.
    EXPECT_EQ(game.read("Korvan/Map-A~B/ccodes.txt"), "alpha\r\nbeta\r\n");
    EXPECT_EQ(game.read("Korvan/Map-A~B/readme.txt"), "author notes");
    EXPECT_NE(r.err.find("The Map A/B has been added successfully!"), std::string::npos);
}

TEST_F(ImportCommands, addKeepsInstalledCodesWhenNoneAreGiven)
{
    game.file("Korvan/Race-Arm/ccodes.txt", "old\r\n");
    // Adding to a release folder that already exists succeeds, and leaving out --codes means
    // keeping the old codes, not emptying them.
    EXPECT_EQ(add({"race", "Arm"}).code, 0);
    EXPECT_EQ(game.read("Korvan/Race-Arm/ccodes.txt"), "old\r\n");
}

TEST_F(ImportCommands, addRefusesIllegalNameWithoutMakingAFolder)
{
    const auto before = game.snapshot();
    const auto r = add({"map", "Lake!"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Not all ASCII characters are permitted"), std::string::npos);
    // The name is checked before anything is written, so a refusal leaves no empty release folder
    // behind.
    EXPECT_EQ(game.snapshot(), before);
}

TEST_F(ImportCommands, addFailsWhenTheReadmeCannotBeCopied)
{
    const auto r = add({"unit", "Tank", "--readme", native("Downloads/none.txt")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("could not be copied"), std::string::npos);
    // The release folder is made before the readme is copied and is not taken back on failure, so
    // exit code 1 does not mean that nothing was added.
    EXPECT_TRUE(game.exists("Korvan/Unit-Tank"));
}

} // namespace
} // namespace korvan::cli
