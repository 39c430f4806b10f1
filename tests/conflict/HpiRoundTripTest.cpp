// What the writer writes, the reader reads back exactly: every method, key and chunk flag,
// over the sizes and names where a format's edges are.
#include "HpiTestSupport.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"

#include <gtest/gtest.h>

namespace korvan::conflict {
namespace {

// Builds the tree that every parameterised case writes and reads back. The sizes 0, 1, 65536 and
// 65537 sit at the empty file, the single byte and both sides of 64 KiB, while 200000 bytes span
// several such blocks. The noise seeded with 1 hardly compresses, whereas the other samples are
// text-like.
std::vector<HpiWriteEntry> boundaryTree()
{
    // Sixty nested folders from "level0\" to "level59\" make a prefix of 470 characters: ten names
    // of 7 and fifty of 8, each counted with its backslash. The file at the bottom therefore has a
    // path of 480 characters.
    std::string deep;
    for (int i = 0; i < 60; ++i)
        deep += "level" + std::to_string(i) + "\\";
    std::string longRuns(70000, '\0');
    // The first 30000 bytes stay zero. The letter comes from i itself and not from the offset into
    // the filled part, so 30000 / 4095 = 7 starts with a shortened run of 'h' up to index 32759,
    // and full runs of 4095 bytes follow from 'i' on.
    for (std::size_t i = 30000; i < longRuns.size(); ++i)
        longRuns[i] = static_cast<char>('a' + (i / 4095) % 26); // runs and distance 4095
    // Files give a path and bytes; only "emptydir" sets the third field, which marks it as a
    // folder, because no file below it would bring it into being. The other folders are implied by
    // the paths. No two names in one folder are equal ignoring case, which the check for an empty
    // warning list relies on.
    return {
        {"empty.txt", ""},
        {"anims\\exactly64k.bin", test::sampleBytes(65536, 1, false)},
        {"anims\\sub\\64k-plus-1.bin", test::sampleBytes(65537, 2)},
        {"anims\\sub\\deeper\\one-byte.txt", "A"},
        {"emptydir", {}, true},
        {"objects3d\\big-multichunk.3dm", test::sampleBytes(200000, 3)},
        {"objects3d\\runs.bin", longRuns},
        {"units\\ARMFLAK.FBI", test::sampleBytes(9286, 4)},
        {"units\\armflak.fbi.bak", "mixed case beside upper case"},
        {"ai\\Bardi\xB4s  Ai.txt", "Windows-1252 name"},
        {"ai\\Insurrecci\xF3n.txt", "another one"},
        {deep + "bottom.tdf", "[DEEP]\r\n"},
    };
}

struct WriteCase
{
    HpiMethod method;
    std::uint8_t key;
    bool encryptChunks;
    // Whether some plain text is handed to the writer as the archive's trailer.
    bool trailer;
};

// GoogleTest finds this overload by the type of its argument and uses it in failure messages. The
// key is cast to int because a std::uint8_t would be streamed as a character: 0x7D prints as 125.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << methodName(c.method) << " key " << int(c.key) << (c.encryptChunks ? " enc" : " plain")
        << (c.trailer ? " trailer" : "");
}

class HpiRoundTrip : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(HpiRoundTrip, readsBackEveryEntryExactly)
{
    const WriteCase& c = GetParam();
    HpiWriteOptions options;
    options.method = c.method;
    options.key = c.key;
    options.encryptChunks = c.encryptChunks;
    if (c.trailer)
        options.trailer = "Made by the project's own writer, plain text referenced by nothing.";
    const auto tree = boundaryTree();
    std::string error;
    const std::string bytes = buildHpi(tree, options, &error);
    // The writer reports failure by returning no bytes, so stop here with its reason instead of
    // opening an empty string.
    ASSERT_FALSE(bytes.empty()) << error;
    // The header key hides the names; without it they stand in the directory as written.
    EXPECT_EQ(bytes.find("exactly64k.bin") != std::string::npos, c.key == 0);

    auto archive = test::openBytes(bytes, error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->headerKey(), c.key);
    EXPECT_TRUE(archive->warnings().empty());
    const auto all = test::readAll(*archive);
    // Checks each entry in two ways: the bytes that readAll collected, and the method and size
    // found through a lookup by path. A folder is looked up with the trailing backslash that
    // readAll adds.
    for (const auto& e : tree) {
        if (e.folder) {
            EXPECT_TRUE(all.count(e.path + "\\")) << e.path;
            continue;
        }
        // Must be fatal, since the at() on the next line throws when the path is absent.
        ASSERT_TRUE(all.count(e.path)) << e.path;
        EXPECT_EQ(all.at(e.path), e.bytes) << e.path;
        const auto index = archive->find(e.path);
        ASSERT_TRUE(index) << e.path;
        EXPECT_EQ(archive->entry(*index).method, c.method);
        EXPECT_EQ(archive->entry(*index).size, e.bytes.size());
    }
    // No entry names this folder; it exists only because a file lies far below it.
    EXPECT_TRUE(all.count("level0\\level1\\"));
    // The 11 files, the named empty folder, the 6 folders on the way and the 60 deep ones.
    EXPECT_EQ(all.size(), 11u + 1u + 6u + 60u);
}

// Gives 3 methods x 4 keys x 2 chunk flags = 24 cases. The trailer is not a dimension of its own:
// it is present for key 0x7D and for all plain chunks, so 5 of the 8 cases of each method carry
// one and both states still occur with encrypted chunks.
std::vector<WriteCase> allCases()
{
    std::vector<WriteCase> out;
    for (auto method : {HpiMethod::Stored, HpiMethod::Lz77, HpiMethod::Zlib})
        for (std::uint8_t key : {0, 1, 0x7D, 0xFF})
            for (bool enc : {true, false})
                out.push_back({method, key, enc, key == 0x7D || !enc});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Options, HpiRoundTrip, ::testing::ValuesIn(allCases()),
                         [](const auto& testInfo) {
                             // GoogleTest needs names that are unique and hold only letters,
                             // digits and underscores. Method, key and chunk flag already tell the
                             // cases apart; key 0x7D with encrypted chunks ends in
                             // "_key125_enc_trailer".
                             const WriteCase& c = testInfo.param;
                             return std::string(methodName(c.method)) + "_key" +
                                    std::to_string(c.key) + (c.encryptChunks ? "_enc" : "_plain") +
                                    (c.trailer ? "_trailer" : "");
                         });

// This and the following plain tests can share the suite name, because the parameterised ones are
// registered under the prefix "Options/".
TEST(HpiRoundTrip, writesAnEmptyArchive)
{
    std::string error;
    auto archive = test::openBytes(buildHpi({}, {}), error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->entryCount(), 0u);
}

// The expected map is compared whole, so it also proves that the replaced entry leaves no second
// "x.txt" behind and that the folder "a" is listed once.
TEST(HpiRoundTrip, laterEntryOfOnePathReplacesTheEarlier)
{
    std::string error;
    auto archive = test::openBytes(buildHpi({{"a\\x.txt", "old"}, {"a\\x.txt", "new"}}, {}), error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(test::readAll(*archive),
              (std::map<std::string, std::string>{{"a\\", ""}, {"a\\x.txt", "new"}}));
}

TEST(HpiRoundTrip, refusesAPathThatIsBothFileAndFolder)
{
    std::string error;
    EXPECT_TRUE(buildHpi({{"a", "file"}, {"a\\b", "below"}}, {}, &error).empty());
    EXPECT_NE(error.find("both a file and a folder"), std::string::npos);
    // The length is given because a plain literal would end at the zero byte and become the valid
    // name "a".
    EXPECT_TRUE(buildHpi({{std::string("a\0b", 3), "x"}}, {}, &error).empty());
}

// An exact match wins over one that ignores case. "WEAPONS\LASER.TDF" is spelled like neither
// entry and gets the one given first.
TEST(HpiRoundTrip, findsNamesIgnoringCaseButPrefersTheExactSpelling)
{
    std::string error;
    auto archive = test::openBytes(
        buildHpi({{"Weapons\\Laser.TDF", "upper"}, {"weapons\\laser.tdf", "lower"}}, {}), error);
    ASSERT_TRUE(archive) << error;
    auto text = [&](const std::string& path) {
        std::string bytes;
        const auto i = archive->find(path);
        return i && archive->extract(*i, bytes, error) ? bytes : "<none>";
    };
    EXPECT_EQ(text("weapons\\laser.tdf"), "lower");
    EXPECT_EQ(text("Weapons\\Laser.TDF"), "upper");
    EXPECT_EQ(text("WEAPONS\\LASER.TDF"), "upper");
    EXPECT_EQ(text("weapons"), "<none>") << "a folder has no bytes";
    EXPECT_EQ(text("weapons\\missing.tdf"), "<none>");
    // The same names ignoring case in one folder are reported.
    EXPECT_EQ(archive->warnings().size(), 1u);
}

} // namespace
} // namespace korvan::conflict
