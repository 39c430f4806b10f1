/*
 * Checks the handle-based archive calls: HPIOpen, HPIGetFiles, HPIExtractFile and HPIClose. The
 * fixture writes one keyed Lz77 archive, and the tests open it, list or extract entries and close
 * it again. Zero means failure for opening and extracting, and the end for listing. A handle is
 * good from HPIOpen until its HPIClose; after that it finds nothing.
 */
#include "conflict/modHPIUtil.h"

#include "GameFolder.h"
#include "HpiTestSupport.h"
#include "conflict/HpiWriter.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>
#include <map>

namespace korvan::conflict {
namespace {

class HpiCalls : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works on an archive that
    // was not written.
    void SetUp() override
    {
        HpiWriteOptions options;
        options.method = HpiMethod::Lz77;
        options.key = 0x7D;
        std::string error;
        // The folders "weapons", "guis" and "guis\sub" are not given as entries but follow from
        // the file paths. The 70000 bytes make a size that does not fit in 16 bits.
        ASSERT_TRUE(writeHpi(game.path("rev31.gp3"),
                             {{"weapons\\Laser.tdf", "[LASER]\r\n"},
                              {"guis\\sub\\ARMCOM1.GUI", test::sampleBytes(70000, 1)},
                              {"emptydir", {}, true}},
                             options, &error))
            << error;
    }
    test::GameFolder game{false};
};

TEST_F(HpiCalls, enumeratesEveryEntryWithTheCursor)
{
    const std::int32_t h = HPIOpen(game.path("rev31.gp3"));
    ASSERT_NE(h, 0);
    std::map<std::string, std::pair<int, int>> seen;
    std::string name;
    std::int32_t kind = -1, size = -1;
    std::int32_t cursor = 0;
    int calls = 0;
    // Cursor 0 starts the listing, and each result is passed back in until 0 comes out. The limit
    // of 100 turns a cursor that never ends into a failed comparison instead of a hang.
    while ((cursor = HPIGetFiles(h, cursor, name, kind, size)) != 0 && ++calls < 100)
        seen[name] = {kind, size};
    // Kind 1 is a folder, with size 0, and kind 0 a file: "[LASER]" plus its line break makes 9
    // bytes. A map is compared, so the listing order is left open.
    EXPECT_EQ(seen,
              (std::map<std::string, std::pair<int, int>>{{"weapons", {1, 0}},
                                                          {"weapons\\Laser.tdf", {0, 9}},
                                                          {"guis", {1, 0}},
                                                          {"guis\\sub", {1, 0}},
                                                          {"guis\\sub\\ARMCOM1.GUI", {0, 70000}},
                                                          {"emptydir", {1, 0}}}));
    EXPECT_EQ(HPIGetFiles(h, -5, name, kind, size), 0);
    // The six entries are used up by cursors 0 to 5, so 6 is the first value past the end.
    EXPECT_EQ(HPIGetFiles(h, 6, name, kind, size), 0);
    HPIClose(h);
    EXPECT_EQ(HPIGetFiles(h, 0, name, kind, size), 0) << "a closed handle finds nothing";
    EXPECT_EQ(HPIExtractFile(h, "weapons\\Laser.tdf", game.path("x.tdf")), 0);
}

TEST_F(HpiCalls, refusesWhatIsNoArchive)
{
    game.file("totala.exe", "MZ not an archive").folder("maps");
    EXPECT_EQ(HPIOpen(game.path("totala.exe")), 0);
    EXPECT_EQ(HPIOpen(game.path("missing.hpi")), 0);
    EXPECT_EQ(HPIOpen(game.path("maps")), 0);
    EXPECT_EQ(HPIClose(0), 0);
    std::string name;
    std::int32_t kind = 0, size = 0;
    EXPECT_EQ(HPIGetFiles(0, 0, name, kind, size), 0);
}

TEST_F(HpiCalls, extractMakesMissingFoldersAndReplacesAFileThere)
{
    const std::int32_t h = HPIOpen(game.path("REV31.GP3")); // letter case resolves
    ASSERT_NE(h, 0);
    EXPECT_NE(HPIExtractFile(h, "guis\\sub\\ARMCOM1.GUI", game.path("out\\a\\b\\ARMCOM1.GUI")), 0);
    EXPECT_EQ(game.read("out/a/b/ARMCOM1.GUI"), test::sampleBytes(70000, 1));

    // Being longer than the new contents, this copy would leave a visible tail if it were
    // overwritten without being cut.
    game.file("Korvan/KVN-WID/weapons/laser.tdf", "an older copy, longer than the new one");
    EXPECT_NE(
        HPIExtractFile(h, "WEAPONS\\LASER.TDF", game.path("KORVAN\\kvn-wid\\weapons\\Laser.tdf")),
        0);
    // One file, in the folders and under the name that were there.
    EXPECT_EQ(game.read("Korvan/KVN-WID/weapons/laser.tdf"), "[LASER]\r\n");
    EXPECT_FALSE(game.exists("KORVAN"));
    EXPECT_FALSE(game.exists("Korvan/KVN-WID/weapons/Laser.tdf"));

    EXPECT_EQ(HPIExtractFile(h, "weapons", game.path("w")), 0) << "a folder is no file";
    EXPECT_EQ(HPIExtractFile(h, "weapons\\none.tdf", game.path("w")), 0);
    EXPECT_FALSE(game.exists("w"));
    HPIClose(h);
}

TEST_F(HpiCalls, aDamagedEntryLeavesTheFileThereAsItWas)
{
    std::string bytes = buildHpi({{"weapons\\w.tdf", "[NEW]\r\n"}}, {});
    bytes[bytes.size() - 3] ^= 0x40; // inside the chunk's data: the checksum fails
    game.file("bad.hpi", bytes).file("Korvan/KVN-WID/weapons/w.tdf", "[OLD]");
    const std::int32_t h = HPIOpen(game.path("bad.hpi"));
    // The archive still opens, because the damage is in a file's data; it shows only when that
    // entry is extracted.
    ASSERT_NE(h, 0);
    // The old file can survive only if the entry is unpacked and checked before the target is
    // replaced.
    EXPECT_EQ(HPIExtractFile(h, "weapons\\w.tdf", game.path("Korvan\\KVN-WID\\weapons\\w.tdf")), 0);
    EXPECT_EQ(game.read("Korvan/KVN-WID/weapons/w.tdf"), "[OLD]");
    HPIClose(h);
}

TEST_F(HpiCalls, handlesStayDistinctWhileOpen)
{
    const std::int32_t a = HPIOpen(game.path("rev31.gp3"));
    const std::int32_t b = HPIOpen(game.path("rev31.gp3"));
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    HPIClose(a);
    // Closing one handle must not disturb another one open on the same archive.
    EXPECT_NE(HPIExtractFile(b, "weapons\\Laser.tdf", game.path("l.tdf")), 0);
    HPIClose(b);
}

} // namespace
} // namespace korvan::conflict
