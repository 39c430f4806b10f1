// korvan-cli hpi and weapon-ids: archives packed, listed and extracted from the command line,
// and bad archives reported in one line without a crash.
#include "../fs/Unprivileged.h"
#include "CliRunner.h"
#include "GameFolder.h"
#include "ThreadSetting.h"
#include "conflict/HpiWriter.h"

#include <gtest/gtest.h>

using korvan::test::GameFolder;
using korvan::test::runCliCaptured;

namespace {
// Counts newline characters, so a last line without one is not counted.
int lineCount(const std::string& text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}
} // namespace

TEST(HpiCommands, packListAndExtractRoundTripEveryMethod)
{
    for (const char* method : {"none", "lz77", "zlib"}) {
        // A new folder for each method, so files extracted in one pass cannot satisfy the checks
        // of the next.
        GameFolder g(false);
        g.file("src/weapons/ARM.TDF", "[LASER]\r\n{\r\nID=3;\r\n}\r\n")
            .file("src/guis/deep/ARMCOM1.GUI", std::string(70000, 'g'));
        const std::string archive = (g.root() / "pack.hpi").string();
        // The source folder itself is not part of the packed paths: src/weapons/ARM.TDF is listed
        // as weapons\ARM.TDF.
        auto pack = runCliCaptured({"hpi", "pack", (g.root() / "src").string(), archive, "--method",
                                    method, "--key", "7"});
        ASSERT_EQ(pack.code, 0) << method << ": " << pack.err;

        auto list = runCliCaptured({"hpi", "list", archive});
        ASSERT_EQ(list.code, 0) << list.err;
        EXPECT_NE(list.out.find("weapons\\ARM.TDF"), std::string::npos) << list.out;
        EXPECT_NE(list.out.find("guis\\deep\\ARMCOM1.GUI"), std::string::npos) << list.out;
        // The size of the long file has to appear in the listing as the unpacked length, whatever
        // the method made of it.
        EXPECT_NE(list.out.find("70000"), std::string::npos) << list.out;

        auto extract = runCliCaptured({"hpi", "extract", archive, (g.root() / "out").string()});
        ASSERT_EQ(extract.code, 0) << extract.err;
        EXPECT_EQ(g.read("out/weapons/ARM.TDF"), g.read("src/weapons/ARM.TDF")) << method;
        EXPECT_EQ(g.read("out/guis/deep/ARMCOM1.GUI"), std::string(70000, 'g')) << method;

        // The extra argument limits the extraction to one folder. Its name stays in the output
        // path, and the sibling guis is left out.
        auto folder =
            runCliCaptured({"hpi", "extract", archive, (g.root() / "only").string(), "weapons"});
        ASSERT_EQ(folder.code, 0) << folder.err;
        EXPECT_TRUE(g.exists("only/weapons/ARM.TDF"));
        EXPECT_FALSE(g.exists("only/guis"));
    }
}

TEST(HpiCommands, extractTellsAndWritesInTheArchivesOrderOnAnyNumberOfThreads)
{
    // Unsafe names, folders, a damaged file between good ones, and one path twice in
    // different letter case: messages, files and their spelling as on one thread.
    GameFolder g(false);
    std::vector<korvan::conflict::HpiWriteEntry> entries;
    for (int i = 0; i < 120; ++i) {
        const std::string n = std::to_string(i);
        // Files are spread over the folders d0 to d6 with sizes that jump about: i = 0 gives an
        // empty file, i = 99 gives 297099 bytes and i = 100 wraps round to 100. Work of such
        // uneven length is likely to finish out of order on several threads, which is what the
        // test needs.
        entries.push_back({"d" + std::to_string(i % 7) + "\\f" + n + ".bin",
                           std::string(static_cast<std::size_t>(i) * 3001 % 300000, 'a' + i % 26)});
        if (i % 17 == 0)
            entries.push_back({"bad\\..\\x" + n, "evil"});
        if (i % 23 == 0)
            entries.push_back({"empty" + n, {}, true});
    }
    // The same path as d1\f1.bin, made for i = 1, but for letter case. Which content and which
    // spelling win must not depend on the number of threads.
    entries.push_back({"D1\\F1.BIN", "the later copy"});
    korvan::conflict::HpiWriteOptions options;
    // Chunks are left unencrypted so that the marker searched for below can be found in the bytes.
    options.encryptChunks = false;
    std::string bytes = korvan::conflict::buildHpi(entries, options);
    // A checksum broken in a chunk of one of the larger files.
    const std::string marker = "SQSH";
    // The search starts halfway through the archive, so that good files lie before the damaged
    // one. The assertion guards the index below, as npos plus an offset would write to a wrong
    // place.
    std::size_t at = bytes.find(marker, bytes.size() / 2);
    ASSERT_NE(at, std::string::npos);
    // An XOR with a nonzero value always changes the byte, so the chunk no longer fits its stored
    // checksum.
    bytes[at + 19 + 5] ^= 0x55;
    g.file("a.hpi", bytes);
    const std::string archive = (g.root() / "a.hpi").string();

    auto run = [&](const char* threads, const char* out) {
        // The setting lives until the command has returned, so it covers the whole extraction and
        // does not reach into the next run.
        korvan::test::ThreadSetting setting(threads);
        return runCliCaptured({"hpi", "extract", archive, (g.root() / out).string()});
    };
    // The run on one thread is the reference. It ends with 1 because of the damaged file and the
    // unsafe names, yet the good files are still written.
    const auto one = run("1", "one");
    EXPECT_EQ(one.code, 1);
    EXPECT_NE(one.err.find("checksum"), std::string::npos) << one.err;
    EXPECT_NE(one.err.find("would leave the folder"), std::string::npos) << one.err;
    for (const char* threads : {"3", "8"}) {
        // The thread count doubles as the output folder's name, which keeps the three results
        // apart.
        const auto many = run(threads, threads);
        EXPECT_EQ(many.code, one.code);
        EXPECT_EQ(many.out, one.out);
        EXPECT_EQ(many.err, one.err);
    }
    // Collects the files below one output folder with that folder's name cut off, so one/d1/x and
    // 3/d1/x both become /d1/x and the maps can be compared. The keys keep their letter case, so a
    // difference in spelling fails too.
    auto tree = [&](const std::string& dir) {
        std::map<std::string, std::string> files;
        for (const auto& [path, content] : g.snapshot())
            if (path.rfind(dir + "/", 0) == 0)
                files[path.substr(dir.size())] = content;
        return files;
    };
    // Without this, runs that wrote nothing at all would compare as equal.
    EXPECT_GT(tree("one").size(), 100u);
    EXPECT_EQ(tree("3"), tree("one"));
    EXPECT_EQ(tree("8"), tree("one"));
}

TEST(HpiCommands, aBadArchiveIsOneLineOnStderrAndAFailure)
{
    GameFolder g(false);
    g.file("not.hpi", "this is no archive at all, just text");
    // The length is given because the literal holds zero bytes. Built from the pointer alone, the
    // string would end after HAPI.
    g.file("truncated.hpi", std::string("HAPI\x00\x00\x01\x00", 8));
    for (const char* name : {"not.hpi", "truncated.hpi", "missing.hpi"}) {
        auto r = runCliCaptured({"hpi", "list", (g.root() / name).string()});
        EXPECT_NE(r.code, 0) << name;
        EXPECT_EQ(lineCount(r.err), 1) << name << ": " << r.err;
        auto x = runCliCaptured(
            {"hpi", "extract", (g.root() / name).string(), (g.root() / "out").string()});
        EXPECT_NE(x.code, 0) << name;
    }
    EXPECT_FALSE(g.exists("out/x"));
}

TEST(HpiCommands, usageErrorsAreRefused)
{
    GameFolder g(false);
    // The source folder exists, so the refusals below come from the method and the key and not
    // from a missing folder.
    g.folder("src");
    EXPECT_EQ(runCliCaptured({"hpi"}).code, 2);
    EXPECT_NE(runCliCaptured({"hpi", "pack", (g.root() / "src").string(),
                              (g.root() / "a.hpi").string(), "--method", "rar"})
                  .code,
              0);
    EXPECT_NE(runCliCaptured({"hpi", "pack", (g.root() / "src").string(),
                              (g.root() / "a.hpi").string(), "--key", "300"})
                  .code,
              0);
}

TEST(HpiCommands, weaponIdsReportsTheFolderAsItStandsAndLeavesNoScratch)
{
    GameFolder g;
    // Two weapons share ID 5. That makes one line naming both, and counts as one ID, not two.
    g.file("src/weapons/A.TDF", "[ONE]\r\n{\r\nID=5;\r\n}\r\n[TWO]\r\n{\r\nID=5;\r\n}\r\n");
    ASSERT_EQ(runCliCaptured(
                  {"hpi", "pack", (g.root() / "src").string(), (g.root() / "rev31.gp3").string()})
                  .code,
              0);
    // Taken after packing, so the comparison at the end shows just what weapon-ids itself leaves
    // behind.
    const auto before = g.snapshot();
    auto r = runCliCaptured({"--ta", g.root().string(), "weapon-ids"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lineCount(r.out), 257) << r.out; // the 256 IDs, then their count
    EXPECT_NE(r.out.find("ID 5: ONE *CONFLICT* TWO\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n1 ID used by more than one weapon\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ID 0: Unused\n"), std::string::npos);
    EXPECT_EQ(g.snapshot(), before);
}

// A weapon's name comes from outside: a control byte never reaches the terminal as it is,
// wherever it stands in a line, and a Latin-1 byte is shown as its letter.
TEST(HpiCommands, weaponIdsShowsNamesAsATerminalShouldGetThem)
{
    GameFolder g;
    // The name goes on past 70 letters with an escape byte and a Latin-1 byte, so a cut or
    // unescaped tail would show. The bracket after \x1B also ends the hex escape, which would
    // otherwise swallow further hex digits.
    const std::string longName = std::string(70, 'A') + "\x1B[31mGAU\xDF";
    g.file("src/weapons/A.TDF", "[" + longName + "]\r\nID=9;\r\n[B\x07]\r\nID=10;\r\n");
    ASSERT_EQ(runCliCaptured(
                  {"hpi", "pack", (g.root() / "src").string(), (g.root() / "rev31.gp3").string()})
                  .code,
              0);
    auto r = runCliCaptured({"--ta", g.root().string(), "weapon-ids"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The escape byte has to come out as the four characters \x1B, and the byte DF as its UTF-8
    // form C3 9F.
    EXPECT_NE(r.out.find("ID 9: " + std::string(70, 'A') + "\\x1B[31mGAU\xC3\x9F\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ID 10: B\\x07\n"), std::string::npos) << r.out;
    // Searches the whole output, so a raw control byte in the conflict lines or the closing count
    // would be caught as well.
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(r.out.find('\x07'), std::string::npos);
}

TEST(HpiCommands, weaponIdsOnAFolderItCannotWriteSaysSoAndFails)
{
    GameFolder g;
    // Permissions do not hold back a privileged user, so the body runs as an ordinary one. Its
    // checks are joined into one bool, since a single number comes back: 0 when they held, 77 when
    // the switch was not possible.
    const int outcome = korvan::test::runUnprivileged({g.root()}, [&] {
        std::filesystem::permissions(g.root() / "Korvan", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_exec);
        const auto r = runCliCaptured({"--ta", g.root().string(), "weapon-ids"});
        // No table of "Unused" that would read as "no clashes".
        return r.code == 1 && r.out.find("NOT EVERYTHING WAS CHECKED") == 0 &&
               r.out.find("ID 0: Unused") == std::string::npos &&
               r.err.find("scratch folder") != std::string::npos;
    });
    if (outcome == 77)
        GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(outcome, 0);
}

TEST(HpiCommands, weaponIdsNamesAnArchiveItCannotReadAndFails)
{
    GameFolder g;
    const int outcome = korvan::test::runUnprivileged({g.root()}, [&] {
        std::filesystem::permissions(g.root() / "totala1.hpi", std::filesystem::perms::none);
        const auto r = runCliCaptured({"--ta", g.root().string(), "weapon-ids"});
        // Unlike the case of the missing scratch folder, the table is still printed to its last ID
        // here, but under the warning, because the other archives could be checked.
        return r.code == 1 && r.out.find("NOT EVERYTHING WAS CHECKED") == 0 &&
               r.out.find("\"totala1.hpi\" could not be opened") != std::string::npos &&
               r.out.find("ID 255: Unused") != std::string::npos;
    });
    if (outcome == 77)
        GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(outcome, 0);
}
