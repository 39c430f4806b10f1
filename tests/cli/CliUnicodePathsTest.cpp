// Every path korvan-cli takes, beyond ASCII: a German game folder, downloads and packages in
// folders named with umlauts. On Windows the arguments come from the UTF-16 command line as
// UTF-8, the form these tests hand in.
#include "ArchiveMaker.h"
#include "CliRunner.h"
#include "GameFolder.h"
#include "Portable.h"
#include "TamPackage.h"

#include <fstream>
#include <gtest/gtest.h>

namespace korvan::cli {
namespace {

using test::utf8Of;

class CliUnicodePaths : public ::testing::Test
{
protected:
    // The folder goes in front of the command's own words, so the tests write just the command.
    // args is taken by value, which lets it grow here without touching the caller's list.
    test::CliResult cli(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"--ta", utf8Of(game.root())});
        return test::runCliCaptured(args);
    }
    std::string at(const std::u8string& relative) const { return utf8Of(game.root() / relative); }
    void put(const std::u8string& relative, const std::string& bytes) const
    {
        // An output stream makes no folders, so without this step the write below would fail
        // silently.
        std::filesystem::create_directories((game.root() / relative).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a command reads them.
        std::ofstream(game.root() / relative, std::ios::binary) << bytes;
    }
    std::string get(const std::u8string& relative) const
    {
        // A file that cannot be opened reads as an empty string, so a missing one fails the
        // comparison with its expected text.
        std::ifstream in(game.root() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::GameFolder game{true, u8" \u00dcbung TA"};
};

TEST_F(CliUnicodePaths, everyCommandTakesItsPathsBeyondAscii)
{
    // The install below names no kind of release. This content is expected to end up as a Race,
    // hence the Korvan/Race-Volk path in the check.
    test::writeArchive(game.root() / u8"Downloads/V\u00f6lker Gr\u00f6\u00dfe.zip",
                       test::PackFormat::Zip,
                       {{.path = "units/ARMPCOM.fbi", .bytes = "c"},
                        {.path = "gamedata/sidedata.tdf", .bytes = "s"}});
    auto r = cli({"install", at(u8"Downloads/V\u00f6lker Gr\u00f6\u00dfe.zip"), "--name", "Volk"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.read("Korvan/Race-Volk/units/ARMPCOM.fbi"), "c");

    test::TamPackage pkg{game.root() / u8"Downloads/Pak\u00eft"};
    pkg.dataFile("mytc.tc", {"My TC", "d", "mytc any", "a.hpi a.hpi"}).file("a.hpi", "bytes");
    r = cli({"import-tam", "tc", "race", at(u8"Downloads/Pak\u00eft/mytc.tc")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.read("Korvan/Race-My TC/a.hpi"), "bytes");

    put(u8"Downloads/Liesmich \u00c4.txt", "author notes");
    r = cli({"add", "map", "Seen", "--readme", at(u8"Downloads/Liesmich \u00c4.txt")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.read("Korvan/Map-Seen/readme.txt"), "author notes");

    put(u8"Qu\u00e9lle/weapons/ARM.TDF", "[LASER]");
    const std::string archive = at(u8"Archiv \u00fc.hpi");
    r = cli({"hpi", "pack", at(u8"Qu\u00e9lle"), archive});
    ASSERT_EQ(r.code, 0) << r.err;
    r = cli({"hpi", "list", archive});
    ASSERT_EQ(r.code, 0) << r.err;
    // Packed paths start below the source folder, so the listing has weapons and not the accented
    // folder name.
    EXPECT_NE(r.out.find("weapons\\ARM.TDF"), std::string::npos) << r.out;
    r = cli({"hpi", "extract", archive, at(u8"Ausgep\u00e4ckt")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(get(u8"Ausgep\u00e4ckt/weapons/ARM.TDF"), "[LASER]");
}

// A file that is not there is named as given, beyond ASCII, in the message.
TEST_F(CliUnicodePaths, aMissingDownloadIsNamedAsTyped)
{
    // The zip is never written. The message has to repeat the very UTF-8 bytes of the argument, so
    // a lossy conversion on the way to stderr would fail the search.
    const std::string zip = at(u8"Downloads/Gr\u00f6\u00dfe.zip");
    const auto r = cli({"install", zip});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(zip), std::string::npos) << r.err;
}

} // namespace
} // namespace korvan::cli
