// Archives made by other programs: the reader must list and extract each exactly.
#include "HpiTestSupport.h"
#include "SharedFixtures.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"
#include "platform/Platform.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace korvan::conflict {
namespace {

// Null means either that the fixtures are absent or that the archive did not open. Only the second
// records a failure, and not a fatal one, so callers assert the result themselves.
std::unique_ptr<HpiArchive> openFixture(const std::string& name)
{
    auto dir = test::sharedFixtures();
    if (!dir)
        return nullptr;
    std::string error;
    auto archive = HpiArchive::open(platform::toProgramPath(*dir / "hpi" / name), error);
    EXPECT_TRUE(archive) << name << ": " << error;
    return archive;
}

// GTEST_SKIP returns from the function it stands in, so this works only in a test's own body, not
// in a helper. The caller's semicolon ends the statement.
#define SKIP_WITHOUT_SHARED()                                                                      \
    if (!test::sharedFixtures())                                                                   \
    GTEST_SKIP() << "shared fixtures absent"

struct PackerArchive
{
    const char* file;
    HpiMethod method;
    // Compared with the key in the header, which is a full 32-bit word.
    std::uint32_t key;
};

void PrintTo(const PackerArchive& a, std::ostream* os)
{
    *os << a.file;
}

class HpiPackerFixture : public ::testing::TestWithParam<PackerArchive>
{
};

TEST_P(HpiPackerFixture, extractsThePackedTreeExactly)
{
    SKIP_WITHOUT_SHARED();
    auto archive = openFixture(GetParam().file);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->headerKey(), GetParam().key);
    // Foreign archives that are sound must not raise warnings either.
    EXPECT_TRUE(archive->warnings().empty());

    // The tree covers an empty file, one byte, exactly one chunk and one byte more. The largest,
    // 182749, is two full chunks and 51677 bytes.
    const std::map<std::string, std::uint32_t> sizes = {
        {"anims\\exactly64k.bin", 65536},     {"anims\\sub\\64k-plus-1.bin", 65537},
        {"anims\\sub\\deeper\\empty.txt", 0}, {"anims\\sub\\deeper\\one-byte.txt", 1},
        {"anims\\zeros5000.bin", 5000},       {"download\\UNITA.TDF", 8177},
        {"guis\\UNITA.GUI", 11539},           {"objects3d\\big-multichunk.3dm", 182749},
        {"units\\UNITA.FBI", 9286},           {"weapons\\unita_weapon.tdf", 10464}};
    const std::set<std::string> folders = {"anims",     "anims\\sub", "anims\\sub\\deeper",
                                           "download",  "emptydir",   "guis",
                                           "objects3d", "units",      "weapons"};
    std::map<std::string, std::uint32_t> gotSizes;
    std::set<std::string> gotFolders;
    for (std::size_t i = 0; i < archive->entryCount(); ++i) {
        const auto e = archive->entry(i);
        if (e.folder) {
            gotFolders.insert(e.path);
            continue;
        }
        gotSizes[e.path] = e.size;
        // Each file's own record must name the method, including the empty file's.
        EXPECT_EQ(e.method, GetParam().method) << e.path;
        std::string bytes, error;
        ASSERT_TRUE(archive->extract(i, bytes, error)) << e.path << ": " << error;
        EXPECT_EQ(bytes.size(), e.size) << e.path;
    }
    // Comparing whole maps catches entries that are missing as well as ones that should not be
    // there.
    EXPECT_EQ(gotSizes, sizes);
    EXPECT_EQ(gotFolders, folders);
}

INSTANTIATE_TEST_SUITE_P(
    Shared, HpiPackerFixture,
    ::testing::Values(PackerArchive{"synth-hpipack-lz77-key7d.ufo", HpiMethod::Lz77, 0x7D},
                      PackerArchive{"synth-hpipack-zlib.gp3", HpiMethod::Zlib, 0},
                      PackerArchive{"synth-hpipack-none.hpi", HpiMethod::Stored, 0},
                      PackerArchive{"synth-hpipack-zlib-forcedkey.ccx", HpiMethod::Zlib, 0x7D}),
    [](const auto& testInfo) {
        // Test names may hold only letters, digits and underscores, so "synth-hpipack-none.hpi"
        // becomes "synth_hpipack_none_hpi".
        std::string n = testInfo.param.file;
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(HpiFixtures, packerArchivesHoldTheSameBytes)
{
    SKIP_WITHOUT_SHARED();
    // The archive without compression serves as the reference, since its contents do not depend on
    // a decoder.
    auto reference = openFixture("synth-hpipack-none.hpi");
    ASSERT_TRUE(reference);
    const auto expected = test::readAll(*reference);
    // Two known files pin down the reference itself; otherwise all four archives could agree on
    // the same wrong bytes.
    EXPECT_EQ(expected.at("anims\\sub\\deeper\\one-byte.txt"), "A");
    EXPECT_EQ(expected.at("anims\\zeros5000.bin"), std::string(5000, '\0'));
    for (const char* name : {"synth-hpipack-lz77-key7d.ufo", "synth-hpipack-zlib.gp3",
                             "synth-hpipack-zlib-forcedkey.ccx"}) {
        SCOPED_TRACE(name);
        auto archive = openFixture(name);
        ASSERT_TRUE(archive);
        EXPECT_EQ(test::readAll(*archive), expected) << name;
    }
}

TEST(HpiFixtures, readsTheRealArchives)
{
    SKIP_WITHOUT_SHARED();
    auto ta3d = openFixture("ta3d.hpi");
    ASSERT_TRUE(ta3d);
    int files = 0;
    // readAll lists folders too, with a closing backslash on the path, and they are not counted as
    // files.
    for (const auto& [path, bytes] : test::readAll(*ta3d)) {
        if (path.back() == '\\')
            continue;
        ++files;
        // rfind with position 0 only tries the very start, so this asks whether the path begins
        // with the folder.
        EXPECT_EQ(path.rfind("objects3d\\", 0), 0u) << path;
        EXPECT_EQ(bytes.size(), 182749u) << path;
    }
    EXPECT_EQ(files, 6);

    auto ais = openFixture("TA_Ais_2013.ccx");
    ASSERT_TRUE(ais);
    const auto all = test::readAll(*ais);
    // The counter is used again for the second archive and has to start from zero.
    files = 0;
    for (const auto& [path, bytes] : all) {
        if (path.back() == '\\')
            continue;
        ++files;
        EXPECT_EQ(path.rfind("ai\\", 0), 0u) << path;
        EXPECT_EQ(bytes.find("<error"), std::string::npos) << path;
    }
    EXPECT_EQ(files, 204);
    // Windows-1252 bytes and a double blank, kept as stored.
    EXPECT_TRUE(all.count("ai\\Bardi\xB4s  Ai.txt"));
    EXPECT_TRUE(all.count("ai\\Insurrecci\xF3n.txt"));
    // The accented byte is the same in both spellings, so only plain letters need to match
    // regardless of case.
    EXPECT_TRUE(ais->find("AI\\INSURRECCI\xF3N.TXT"));
}

TEST(HpiFixtures, repackedByTheWriterReadBackTheSame)
{
    SKIP_WITHOUT_SHARED();
    for (const char* name : {"synth-hpipack-zlib.gp3", "TA_Ais_2013.ccx"}) {
        SCOPED_TRACE(name);
        auto archive = openFixture(name);
        ASSERT_TRUE(archive);
        const auto original = test::readAll(*archive);
        std::vector<HpiWriteEntry> entries;
        for (const auto& [path, bytes] : original) {
            // Turns the closing backslash back into the writer's folder flag. Empty folders would
            // otherwise be lost in the new archive.
            if (path.back() == '\\')
                entries.push_back({path.substr(0, path.size() - 1), {}, true});
            else
                entries.push_back({path, bytes, false});
        }
        HpiWriteOptions options;
        // The first archive was packed with zlib and no key, so its files come back through
        // another method and an encrypted archive.
        options.method = HpiMethod::Lz77;
        options.key = 0x7D;
        std::string error;
        auto again = test::openBytes(buildHpi(entries, options), error);
        ASSERT_TRUE(again) << error;
        // The entries were written in the order readAll gave them, not the original one, so what
        // is compared is paths and bytes, not their places in the archive.
        EXPECT_EQ(test::readAll(*again), original) << name;
    }
}

} // namespace
} // namespace korvan::conflict
