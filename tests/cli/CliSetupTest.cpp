/*
 * Drives the setup, profile and rules flip commands of korvan-cli against game folders built on
 * disk, and checks exit codes, printed text and the files left behind. buildSetup writes a small
 * setup whose archive can be packed in different ways, so tests can tell a change of packing from
 * a change of content. cli runs one command and captures its output; codeOf builds on it to get
 * the setup's code. Commands share state only through files, so a test must write the ticks before
 * it exports, and export before it checks or loads.
 */
#include "CliRunner.h"
#include "GameFolder.h"
#include "Portable.h"
#include "conflict/HpiWriter.h"
#include "platform/Digest.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::conflict::HpiMethod;
using korvan::test::CliResult;
using korvan::test::GameFolder;

namespace {

CliResult cli(const GameFolder& game, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--ta", korvan::test::utf8Of(game.root())});
    return korvan::test::runCliCaptured(args);
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A race with a loose file and an archive of two files, and a loose map, all chosen.
void buildSetup(GameFolder& game, HpiMethod method, std::uint8_t key,
                const std::string& fbi = "[UNITINFO] arm")
{
    // The method and key shape only the packed bytes, while fbi changes the content of one packed
    // file. The ticks are written straight to the selection files, so no run is needed. A failed
    // ASSERT here ends this helper, not the test that called it.
    game.release(ReleaseKind::Race, "Arm", {.files = {{"anims/arm.gaf", "gaf"}}, .info = "Arm"});
    std::string error;
    ASSERT_TRUE(korvan::conflict::writeHpi(
        game.path("Korvan/Race-Arm/arm.ufo"),
        {{"units\\arm.fbi", fbi}, {"scripts\\arm.cob", std::string(70000, 'c')}},
        {.method = method, .key = key, .trailer = {}}, &error))
        << error;
    game.loose(ReleaseKind::Map, "Desert.ufo", "desert");
    game.file("Korvan/KVN-Sel/selRaces.txt", "Arm\r\n");
    game.file("Korvan/KVN-Sel/selMaps.txt", "Desert.ufo\r\n");
}

// The returned text keeps its line end: a code of 12 characters comes back as 13.
std::string codeOf(const GameFolder& game)
{
    CliResult r = cli(game, {"setup", "code"});
    EXPECT_EQ(r.code, 0) << r.err;
    return r.out;
}

} // namespace

TEST(CliSetup, sameContentsGiveOneCodeHoweverTheArchiveIsPacked)
{
    GameFolder a, b, other;
    buildSetup(a, HpiMethod::Zlib, 0);
    buildSetup(b, HpiMethod::Lz77, 0x7d);
    // The info text never reaches the game: it does not count.
    b.file("Korvan/Race-Arm/info.txt", "another description");
    buildSetup(other, HpiMethod::Zlib, 0, "[UNITINFO] arm2");
    const std::string code = codeOf(a);
    ASSERT_EQ(code.size(), 13u);
    // The line end is left out of this check. The alphabet has no 0, 1, I, L, O, U or V.
    for (char c : code.substr(0, 12))
        EXPECT_TRUE(std::string("23456789ABCDEFGHJKMNPQRSTWXYZ").find(c) != std::string::npos);
    EXPECT_EQ(codeOf(b), code);
    EXPECT_NE(codeOf(other), code);
}

TEST(CliSetup, checkNamesTheFileInsideAnArchiveThatDiffers)
{
    GameFolder a, b;
    buildSetup(a, HpiMethod::Zlib, 0);
    // b differs from a in packing and in arm.fbi. The check has to name arm.fbi and stay silent
    // about arm.cob, whose bytes are the same once unpacked.
    buildSetup(b, HpiMethod::Lz77, 3, "[UNITINFO] arm, changed");
    const std::string file = korvan::test::utf8Of(a.root() / "setup.txt");
    ASSERT_EQ(cli(a, {"setup", "export", file}).code, 0);
    const std::string text = a.read("setup.txt");
    EXPECT_TRUE(text.starts_with("Korvan setup file 1\r\nkorvan "));
    EXPECT_TRUE(has(text, "\r\nrelease Race ")) << text;

    CliResult same = cli(a, {"setup", "check", file});
    EXPECT_EQ(same.code, 0) << same.out << same.err;
    EXPECT_TRUE(has(same.out, "identical"));

    CliResult differs = cli(b, {"setup", "check", file});
    EXPECT_EQ(differs.code, 1);
    EXPECT_TRUE(has(differs.out, "other contents: Race \"Arm\"")) << differs.out;
    EXPECT_TRUE(has(differs.out, "  differs: arm.ufo:units\\arm.fbi")) << differs.out;
    EXPECT_FALSE(has(differs.out, "arm.cob")) << differs.out;

    // Another game version, a release here the file does not name, one missing here.
    b.file("totala.exe", "a patched game");
    // Extra is installed and ticked only in b, and Desert.ufo is both unticked and deleted, so one
    // check must tell of the changed game file, the extra release and the missing one together.
    b.release(ReleaseKind::Mod, "Extra", {.files = {{"x.txt", "x"}}});
    b.file("Korvan/KVN-Sel/selMods.txt", "Extra\r\n");
    b.file("Korvan/KVN-Sel/selMaps.txt", "\r\n");
    std::filesystem::remove(b.root() / "Korvan/Map-Misc/Desert.ufo");
    CliResult more = cli(b, {"setup", "check", file});
    EXPECT_EQ(more.code, 1);
    EXPECT_TRUE(has(more.out, "other game version: \"totala.exe\" differs")) << more.out;
    EXPECT_TRUE(has(more.out, "here but not named: Mod \"Extra\"")) << more.out;
    EXPECT_TRUE(has(more.out, "missing here: Map \"Desert.ufo\"")) << more.out;
}

TEST(CliSetup, loadTicksASetupOnlyWhenEveryReleaseIsHere)
{
    GameFolder a, b, empty;
    buildSetup(a, HpiMethod::Zlib, 0);
    buildSetup(b, HpiMethod::Zlib, 9);
    b.file("Korvan/KVN-Sel/selRaces.txt", "\r\n");
    b.file("Korvan/KVN-Sel/selMaps.txt", "\r\n");
    const std::string file = korvan::test::utf8Of(a.root() / "setup.txt");
    ASSERT_EQ(cli(a, {"setup", "export", file}).code, 0);
    const auto before = b.snapshot();

    // With releases missing, the load fails and ticks nothing, so the selection keeps its blank
    // line.
    CliResult missing = cli(empty, {"setup", "load", file});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(has(missing.err, "Race \"Arm\" (missing here)")) << missing.err;
    EXPECT_EQ(empty.read("Korvan/KVN-Sel/selRaces.txt"), "\r\n");

    CliResult loaded = cli(b, {"setup", "load", file});
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(b.read("Korvan/KVN-Sel/selRaces.txt"), "Arm\r\n");
    EXPECT_EQ(b.read("Korvan/KVN-Sel/selMaps.txt"), "Desert.ufo\r\n");
    // Ticks only: every other file stands as it stood.
    auto after = b.snapshot();
    for (auto* s : {&after, const_cast<std::map<std::string, std::string>*>(&before)})
        for (auto it = s->begin(); it != s->end();)
            it = it->first.starts_with("Korvan/KVN-") ? s->erase(it) : std::next(it);
    EXPECT_EQ(after, before);
}

TEST(CliSetup, aHostileSetupFileIsRefusedAndChangesNothing)
{
    const std::string head = "Korvan setup file 1\r\nkorvan 3.1\r\n";
    // Has the length of a SHA-256 in hex digits, so it passes as a fingerprint and the refusal
    // falls on the name after it.
    const std::string print(64, 'a');
    struct Case
    {
        const char* what;
        std::string text;
        // Part of the message the refusal must hold, which shows that the text was refused for its
        // own reason and not another.
        const char* told;
    };
    // The long line has 10 << 20, or 10485760, characters against a limit of 4096. "\x01" and "B"
    // are separate literals because the hex escape would otherwise take in the B as a digit. The
    // cut file lacks only its end line.
    const Case cases[] = {
        {"a parent folder", head + "release Race " + print + " ../../etc\r\nend\r\n",
         "no release can be called"},
        {"a control character",
         head + "release Race " + print +
             " A\x01"
             "B\r\nend\r\n",
         "no release can be called"},
        {"a path in a game file", head + "game " + print + " ..\\x.exe\r\nend\r\n",
         "names no game file"},
        {"a ten-megabyte line", head + std::string(10 << 20, 'x') + "\r\nend\r\n",
         "is longer than 4096 characters"},
        {"no setup file", "PK\x03\x04 whatever", "no Korvan setup file"},
        {"a newer format", "Korvan setup file 2\r\n", "newer Korvan"},
        {"a cut file", head + "release Race " + print + " A\r\n", "cut short"},
        {"a bad fingerprint", head + "release Race xyz A\r\nend\r\n", "fingerprint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder game;
        game.file("setup.txt", c.text);
        const auto before = game.snapshot();
        for (const char* command : {"check", "load"}) {
            CliResult r =
                cli(game, {"setup", command, korvan::test::utf8Of(game.root() / "setup.txt")});
            EXPECT_EQ(r.code, 1);
            EXPECT_TRUE(has(r.err, c.told)) << r.err;
        }
        EXPECT_EQ(game.snapshot(), before);
    }
}

TEST(CliSetup, anArchiveFilesDigestIsTheHashOfItsBytesHoweverTheWorkIsCut)
{
    // Files of many pieces, and more of them than one share of the work holds.
    std::vector<korvan::conflict::HpiWriteEntry> entries;
    for (int f = 0; f < 6; ++f) {
        std::string bytes((f == 0 ? 2600 : 700) << 10, '\0');
        // The bytes vary but come out the same on each run: for f = 0, byte 1 is 2654435761 >> 11
        // = 1296111, cut to 239. As the multiplier is odd, f changes just f bytes in each 2048
        // compared with file 0, so the files are nearly alike and only a digest of the right bytes
        // matches.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 2654435761u + static_cast<unsigned>(f)) >> 11);
        entries.push_back({"maps\\M" + std::to_string(f) + ".tnt", bytes, false});
    }
    GameFolder game;
    game.release(ReleaseKind::Race, "Arm", {.files = {{"a.fbi", "a"}}});
    ASSERT_TRUE(korvan::conflict::writeHpi(game.path("Korvan/Race-Arm/big.ufo"), entries,
                                           {.method = HpiMethod::Zlib, .key = 3, .trailer = {}}));
    game.file("Korvan/KVN-Sel/selRaces.txt", "Arm\r\n");
    const std::string file = korvan::test::utf8Of(game.root() / "setup.txt");
    ASSERT_EQ(cli(game, {"setup", "export", file}).code, 0);
    const std::string text = game.read("setup.txt");
    // The expected digest is taken over the plain bytes in one go, without the archive. The export
    // writes inner paths in lower case, so "maps\M0.tnt" is looked for as "maps\m0.tnt".
    for (int f = 0; f < 6; ++f)
        EXPECT_TRUE(has(text, "file " +
                                  korvan::platform::toHex(korvan::platform::sha256(
                                      entries[static_cast<std::size_t>(f)].bytes)) +
                                  " big.ufo:maps\\m" + std::to_string(f) + ".tnt"))
            << f;
}

TEST(CliSetup, theCacheIsUsedUntilAFileChanges)
{
    GameFolder game;
    buildSetup(game, HpiMethod::Zlib, 0);
    const std::string first = codeOf(game);
    ASSERT_TRUE(game.exists("Korvan/KVN-Prints.txt"));
    EXPECT_TRUE(has(game.read("Korvan/KVN-Prints.txt"), "units\\arm.fbi"));
    EXPECT_EQ(codeOf(game), first);
    // Same size, another byte and time: taken again.
    const auto file = game.root() / "Korvan/Map-Misc/Desert.ufo";
    // "desert" and "desirt" both have six bytes, so the size cannot give the change away. The old
    // time is read before the rewrite and set five seconds on, since a quick rewrite could keep
    // the same time on a file system with coarse stamps.
    const auto when = std::filesystem::last_write_time(file);
    game.loose(ReleaseKind::Map, "Desert.ufo", "desirt");
    std::filesystem::last_write_time(file, when + std::chrono::seconds(5));
    EXPECT_NE(codeOf(game), first);
    // A damaged cache is taken anew, never believed.
    game.file("Korvan/KVN-Prints.txt", "Korvan fingerprint cache 1\r\nM\tzz\tx\r\n");
    // Desert.ufo still holds the changed bytes, so the right code still differs from the first.
    EXPECT_NE(codeOf(game), first);
}

TEST(CliProfile, savesLoadsRenamesAndDeletesNamedSelections)
{
    GameFolder game;
    buildSetup(game, HpiMethod::Zlib, 0);
    // Gone is ticked when the profile is saved and deleted later, so the profile names a release
    // that is no longer here.
    game.release(ReleaseKind::Unit, "Gone");
    game.file("Korvan/KVN-Sel/selUnits.txt", "Gone\r\n");
    ASSERT_EQ(cli(game, {"profile", "save", "Team Night"}).code, 0);
    EXPECT_EQ(cli(game, {"profile", "list"}).out, "Team Night\n");

    for (const char* bad : {"..", "   ", "\x01\x02"}) {
        CliResult r = cli(game, {"profile", "save", bad});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(has(r.err, "cannot be the name of a profile")) << r.err;
    }

    for (const char* file : {"selRaces.txt", "selMaps.txt", "selUnits.txt"})
        game.file(std::string("Korvan/KVN-Sel/") + file, "\r\n");
    std::filesystem::remove_all(game.root() / "Korvan/Unit-Gone");
    // The name is found in another case than it was saved in. Unlike setup load, a profile load
    // ticks what it can find and reports the rest through exit code 1.
    CliResult loaded = cli(game, {"profile", "load", "team night"});
    EXPECT_EQ(loaded.code, 1); // something was left out
    EXPECT_TRUE(has(loaded.err, "left out: Unit \"Gone\"")) << loaded.err;
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selRaces.txt"), "Arm\r\n");
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selMaps.txt"), "Desert.ufo\r\n");
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selUnits.txt"), "");

    ASSERT_EQ(cli(game, {"profile", "rename", "Team Night", "Day"}).code, 0);
    EXPECT_EQ(cli(game, {"profile", "list"}).out, "Day\n");
    EXPECT_EQ(cli(game, {"profile", "load", "Team Night"}).code, 1);
    ASSERT_EQ(cli(game, {"profile", "delete", "Day"}).code, 0);
    EXPECT_EQ(cli(game, {"profile", "list"}).out, "");
}

TEST(CliRules, flipTurnsARuleRound)
{
    GameFolder game;
    game.file("Korvan/ConflictRules.txt", "Race\tA\tRace\tB\r\nMap\tM\tTC\tCavedog TA\r\n");
    // The rule is found with its loser named first, and once flipped it keeps its place in the
    // list.
    CliResult flipped = cli(game, {"rules", "flip", "B", "race:A"});
    ASSERT_EQ(flipped.code, 0) << flipped.err;
    EXPECT_EQ(flipped.out, "\"B\" Race wins over \"A\" Race\n");
    EXPECT_EQ(cli(game, {"rules"}).out, "\"B\" Race wins over \"A\" Race\n"
                                        "\"M\" Map wins over \"Cavedog TA\" Total Conversion\n");
    // A and M each stand in a rule, but in no rule together.
    EXPECT_EQ(cli(game, {"rules", "flip", "A", "M"}).code, 1); // no rule about that pair
}
