// Listing and extracting an archive as the weapon check and the build menu modifier do.
#include "GameFolder.h"
#include "HpiTestSupport.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>
#include <map>

namespace korvan::conflict {
namespace {

// GoogleTest makes a new fixture for each test, so files one test writes into the game folder are
// not carried into the next through this object.
class HpiCalls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HpiWriteOptions options;
        options.method = HpiMethod::Lz77;
        options.key = 0x7D;
        std::string error;
        // A failed assertion in SetUp keeps the test body from running. Only emptydir is given as
        // a folder; weapons, guis and guis\sub follow from the files' paths.
        ASSERT_TRUE(writeHpi(game.path("rev31.gp3"),
                             {{"weapons\\Laser.tdf", "[LASER]\r\n"},
                              {"guis\\sub\\ARMCOM1.GUI", test::sampleBytes(70000, 1)},
                              {"emptydir", {}, true}},
                             options, &error))
            << error;
    }
    // Returns null on failure and drops the reason, as these tests only ask whether the archive
    // opened.
    std::unique_ptr<HpiArchive> open(const std::string& name)
    {
        std::string error;
        return HpiArchive::open(game.path(name), error);
    }
    // Extracts the entry the path finds, as the extraction of a folder takes it.
    static bool extractTo(HpiArchive& archive, const std::string& entryPath,
                          const std::string& destination)
    {
        // The checks run in this order because a missing path gives no index to ask about, and a
        // folder has nothing to extract.
        const auto index = archive.find(entryPath);
        std::string error;
        return index && !archive.isFolder(*index) &&
               archive.extractToFile(*index, destination, error);
    }
    test::GameFolder game{false};
};

TEST_F(HpiCalls, listsEveryEntry)
{
    const auto archive = open("rev31.gp3");
    ASSERT_TRUE(archive);
    // Keyed by path, so the order of entries is not tested, and an entry listed twice would go
    // unnoticed.
    std::map<std::string, std::pair<bool, std::uint32_t>> seen;
    for (std::size_t i = 0; i < archive->entryCount(); ++i) {
        const HpiEntry entry = archive->entry(i);
        seen[entry.path] = {entry.folder, entry.size};
    }
    // Folders report size 0. "[LASER]" with its line end makes the 9 bytes of Laser.tdf.
    EXPECT_EQ(seen, (std::map<std::string, std::pair<bool, std::uint32_t>>{
                        {"weapons", {true, 0}},
                        {"weapons\\Laser.tdf", {false, 9}},
                        {"guis", {true, 0}},
                        {"guis\\sub", {true, 0}},
                        {"guis\\sub\\ARMCOM1.GUI", {false, 70000}},
                        {"emptydir", {true, 0}}}));
}

TEST_F(HpiCalls, refusesWhatIsNoArchive)
{
    // Three different refusals: a file with other contents, a file that does not exist, and a
    // folder.
    game.file("totala.exe", "MZ not an archive").folder("maps");
    EXPECT_FALSE(open("totala.exe"));
    EXPECT_FALSE(open("missing.hpi"));
    EXPECT_FALSE(open("maps"));
}

TEST_F(HpiCalls, extractMakesMissingFoldersAndReplacesAFileThere)
{
    const auto archive = open("REV31.GP3"); // letter case resolves
    ASSERT_TRUE(archive);
    // None of the folders under out exist yet, and the file spans two chunks.
    EXPECT_TRUE(extractTo(*archive, "guis\\sub\\ARMCOM1.GUI", game.path("out\\a\\b\\ARMCOM1.GUI")));
    EXPECT_EQ(game.read("out/a/b/ARMCOM1.GUI"), test::sampleBytes(70000, 1));

    // The old text is longer on purpose: writing over it without cutting it off would leave its
    // tail behind.
    game.file("Korvan/KVN-WID/weapons/laser.tdf", "an older copy, longer than the new one");
    // Both paths differ in letter case from what is stored: the first from the archive's entry,
    // the second from the folders on disk.
    EXPECT_TRUE(extractTo(*archive, "WEAPONS\\LASER.TDF",
                          game.path("KORVAN\\kvn-wid\\weapons\\Laser.tdf")));
    // One file, in the folders and under the name that were there.
    EXPECT_EQ(game.read("Korvan/KVN-WID/weapons/laser.tdf"), "[LASER]\r\n");
    EXPECT_FALSE(game.exists("KORVAN"));
    EXPECT_FALSE(game.exists("Korvan/KVN-WID/weapons/Laser.tdf"));

    EXPECT_FALSE(extractTo(*archive, "weapons", game.path("w"))) << "a folder is no file";
    EXPECT_FALSE(extractTo(*archive, "weapons\\none.tdf", game.path("w")));
    // Neither refusal may leave an empty file behind.
    EXPECT_FALSE(game.exists("w"));
}

TEST_F(HpiCalls, aDamagedEntryLeavesTheFileThereAsItWas)
{
    std::string bytes = buildHpi({{"weapons\\w.tdf", "[NEW]\r\n"}}, {});
    bytes[bytes.size() - 3] ^= 0x40; // inside the chunk's data: the checksum fails
    game.file("bad.hpi", bytes).file("Korvan/KVN-WID/weapons/w.tdf", "[OLD]");
    const auto archive = open("bad.hpi");
    // The directory is undamaged, so the archive must open and the failure belongs to the entry.
    ASSERT_TRUE(archive);
    EXPECT_FALSE(
        extractTo(*archive, "weapons\\w.tdf", game.path("Korvan\\KVN-WID\\weapons\\w.tdf")));
    // The old file may only be replaced once the new bytes are known to be good.
    EXPECT_EQ(game.read("Korvan/KVN-WID/weapons/w.tdf"), "[OLD]");
}

TEST_F(HpiCalls, twoOpeningsOfOneArchiveAreIndependent)
{
    auto a = open("rev31.gp3");
    const auto b = open("rev31.gp3");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // Closes the first while the second is still in use; a stream or state shared between them
    // would break the extraction below.
    a.reset();
    EXPECT_TRUE(extractTo(*b, "weapons\\Laser.tdf", game.path("l.tdf")));
}

} // namespace
} // namespace korvan::conflict
