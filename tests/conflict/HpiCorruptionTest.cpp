// Damaged and foreign archives are refused with a reason, never read past their bounds.
#include "HpiTestSupport.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"

#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

namespace korvan::conflict {
namespace {

// An unencrypted archive with a known tree: "a\b\f.txt" (two chunks) and "g.txt".
struct Sample
{
    // 70000 bytes make one full chunk and one of 4464 bytes, so the size table has two entries;
    // "tiny file" fits in a single chunk.
    explicit Sample(HpiMethod method = HpiMethod::Zlib)
    {
        HpiWriteOptions options;
        options.method = method;
        bytes = buildHpi({{"a\\b\\f.txt", test::sampleBytes(70000, 5)}, {"g.txt", "tiny file"}},
                         options);
    }
    // The header word at offset 8 is where the directory ends; names and records lie before it and
    // file data after it.
    std::size_t dirEnd() const { return test::get32(bytes, 8); }
    // The entry of a path's last name, found through the name's offset.
    std::size_t entry(const std::string& path) const
    {
        // Without a backslash find_last_of gives npos, and adding 1 wraps to 0, so the whole path
        // is taken as the name.
        const std::string name = path.substr(path.find_last_of('\\') + 1);
        // The search includes the closing zero, so a name is not matched by the beginning of a
        // longer one. It starts at 20, just past the header.
        const std::size_t at = bytes.find(name + '\0', 20);
        // Tries every byte offset, since entries need not be aligned. An entry takes 9 bytes: the
        // name's offset, the record's offset at 4 and the folder flag at 8.
        for (std::size_t e = 20; e + 9 <= dirEnd(); ++e)
            if (test::get32(bytes, e) == at)
                return e;
        // This records a failure but does not stop the test, so the caller carries on with offset
        // 0.
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }
    std::size_t record(const std::string& name) const
    {
        return test::get32(bytes, entry(name) + 4);
    }
    // A file's record starts with the offset of its data; the size follows at 4 and the
    // compression method at 8.
    std::size_t data(const std::string& file) const { return test::get32(bytes, record(file)); }
    // The first chunk of a file (after its size table).
    std::size_t chunk(const std::string& file) const
    {
        // Dividing rounded up gives the number of chunks, each with a 4-byte table entry: 70000
        // bytes give 2 and skip 8 bytes, 9 bytes give 1 and skip 4.
        const std::uint32_t size = test::get32(bytes, record(file) + 4);
        return data(file) + std::size_t{4} * ((size + 65535) / 65536);
    }
    std::string bytes;
};

struct Damage
{
    const char* name;
    // Edits the archive's bytes in place. Offsets are looked up through the sample while it runs,
    // so a case that needs several must not spoil a field it still has to read.
    std::function<void(Sample&)> change;
    const char* file; // null: the archive itself is refused; else this file fails to extract
    // Only part of the message, searched for within the whole reason.
    const char* reason;
};

void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.name;
}

class HpiDamage : public ::testing::TestWithParam<Damage>
{
};

TEST_P(HpiDamage, isRefusedWithItsReason)
{
    const Damage& d = GetParam();
    Sample sample(HpiMethod::Zlib);
    d.change(sample);
    std::string error;
    auto archive = test::openBytes(sample.bytes, error);
    // Damage to the header or directory must already stop the archive from opening, so there is
    // nothing to extract.
    if (!d.file) {
        EXPECT_FALSE(archive);
        EXPECT_NE(error.find(d.reason), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(archive) << error;
    const auto index = archive->find(d.file);
    ASSERT_TRUE(index);
    // Filled beforehand so that the check below proves a failed extraction empties the string, not
    // merely that it was empty to begin with.
    std::string out = "left over";
    EXPECT_FALSE(archive->extract(*index, out, error));
    EXPECT_NE(error.find(d.reason), std::string::npos) << error;
    EXPECT_TRUE(out.empty());
    // The damage is the entry's own: the other file still reads.
    const auto other = archive->find(std::string(d.file) == "g.txt" ? "a\\b\\f.txt" : "g.txt");
    EXPECT_TRUE(archive->extract(*other, out, error)) << error;
}

// The cases without a file come first and damage the header or directory. The root record starts
// at 20 with its entry count, followed at 24 by the offset of its entry list.
const Damage kDamages[] = {
    {"badMarker", [](Sample& s) { s.bytes[0] = 'X'; }, nullptr, "not an HPI archive"},
    {"savedGame", [](Sample& s) { test::set32(s.bytes, 4, 0x4B4E4142); }, nullptr, "saved game"},
    {"version2", [](Sample& s) { test::set32(s.bytes, 4, 0x00020000); }, nullptr, "version 2"},
    {"unknownVersion", [](Sample& s) { test::set32(s.bytes, 4, 0x00030000); }, nullptr,
     "unknown HPI version 0x00030000"},
    {"notAnArchive", [](Sample& s) { s.bytes = "just some text, not an archive"; }, nullptr,
     "not an HPI archive"},
    {"truncatedHeader", [](Sample& s) { s.bytes.resize(12); }, nullptr, "not an HPI archive"},
    {"truncatedDirectory", [](Sample& s) { s.bytes.resize(s.dirEnd() - 5); }, nullptr,
     "runs past the end of the file"},
    {"directoryEndBeforeStart", [](Sample& s) { test::set32(s.bytes, 8, 24); }, nullptr, "bounds"},
    {"startInsideHeader", [](Sample& s) { test::set32(s.bytes, 16, 4); }, nullptr, "bounds"},
    {"entryListOutside", [](Sample& s) { test::set32(s.bytes, 24, 0xFFFFFF00u); }, nullptr,
     "entry list lies outside"},
    {"entryCountTooLarge", [](Sample& s) { test::set32(s.bytes, 20, 1000); }, nullptr,
     "entry list lies outside"},
    {"nameOutside",
     [](Sample& s) {
         // The directory's end is the first offset outside it, so this is the smallest offset that
         // must be refused.
         test::set32(s.bytes, s.entry("g.txt"), static_cast<std::uint32_t>(s.dirEnd()));
     },
     nullptr, "name lies outside"},
    {"nameWithoutEnd",
     [](Sample& s) {
         // One byte earlier the name does start inside the directory, so only the search for its
         // closing zero can catch it.
         test::set32(s.bytes, s.entry("g.txt"), static_cast<std::uint32_t>(s.dirEnd() - 1));
     },
     nullptr, "name runs past"},
    {"folderRecordOutside", [](Sample& s) { test::set32(s.bytes, s.entry("a") + 4, 0x7FFFFFFF); },
     nullptr, "folder record lies outside"},
    {"fileRecordOutside",
     [](Sample& s) {
         // Leaves 4 bytes of directory for a record that needs 9.
         test::set32(s.bytes, s.entry("g.txt") + 4, static_cast<std::uint32_t>(s.dirEnd() - 4));
     },
     nullptr, "file record lies outside"},
    {"folderHoldsItself",
     [](Sample& s) {
         // Folder a holds b, and b now lists the contents of a, so a reader without a check would
         // go round for ever.
         test::set32(s.bytes, s.entry("b") + 4, static_cast<std::uint32_t>(s.record("a")));
     },
     nullptr, "refers back"},
    {"folderHoldsTheRoot",
     [](Sample& s) {
         // Two changes are needed: the file becomes a folder, and its record becomes the root's at
         // 20.
         s.bytes[s.entry("f.txt") + 8] = 1;
         test::set32(s.bytes, s.entry("f.txt") + 4, 20);
     },
     nullptr, "refers back"},
    {"entryFlagTwo", [](Sample& s) { s.bytes[s.entry("g.txt") + 8] = 2; }, nullptr,
     "neither file nor folder"},
    {"unknownCompression", [](Sample& s) { s.bytes[s.record("g.txt") + 8] = 3; }, nullptr,
     "unknown compression"},
    // Damage inside a file's data: the archive opens, that file does not extract.
    {"badChecksum", [](Sample& s) { s.bytes[s.chunk("a\\b\\f.txt") + 15] ^= 1; }, "a\\b\\f.txt",
     "checksum"},
    {"sizeTableTooLarge",
     [](Sample& s) {
         // Only the table changes here; the chunk's own header keeps its true length, so the two
         // contradict each other.
         const std::size_t t = s.data("a\\b\\f.txt");
         test::set32(s.bytes, t, test::get32(s.bytes, t) + 1);
     },
     "a\\b\\f.txt", "size table disagrees"},
    {"sizeTableTooSmall",
     [](Sample& s) {
         const std::size_t t = s.data("a\\b\\f.txt");
         test::set32(s.bytes, t, test::get32(s.bytes, t) - 1);
     },
     "a\\b\\f.txt", "size table disagrees"},
    {"sizeTableBelowAHeader", [](Sample& s) { test::set32(s.bytes, s.data("g.txt"), 3); }, "g.txt",
     "size table disagrees"},
    {"chunkMarker", [](Sample& s) { s.bytes[s.chunk("g.txt")] = 'X'; }, "g.txt", "SQSH"},
    {"chunkShortOfItsShare",
     [](Sample& s) { test::set32(s.bytes, s.chunk("a\\b\\f.txt") + 11, 65535); }, "a\\b\\f.txt",
     "size disagrees"},
    {"fileSizeBeyondItsChunks",
     [](Sample& s) {
         // This size would need 32768 chunks, whose table alone takes 131072 bytes, more than the
         // whole archive holds.
         const std::size_t r = s.record("a\\b\\f.txt");
         test::set32(s.bytes, r + 4, 0x7FFFFFFF);
     },
     "a\\b\\f.txt", "runs past the end"},
    {"fileSizeOneMore",
     [](Sample& s) {
         // Ten bytes still make one chunk, so the table keeps its length and the fault shows only
         // when the sizes are compared.
         const std::size_t r = s.record("g.txt");
         test::set32(s.bytes, r + 4, test::get32(s.bytes, r + 4) + 1);
     },
     "g.txt", "size disagrees"},
    {"chunkMethodUnknown", [](Sample& s) { s.bytes[s.chunk("g.txt") + 5] = 7; }, "g.txt",
     "unknown compression"},
    {"dataOffsetPastTheEnd",
     [](Sample& s) {
         // With two bytes left, not even the 4-byte size table fits.
         test::set32(s.bytes, s.record("g.txt"), static_cast<std::uint32_t>(s.bytes.size() - 2));
     },
     "g.txt", "runs past the end"},
    {"archiveCutInTheData", [](Sample& s) { s.bytes.resize(s.bytes.size() - 3); }, "g.txt",
     "runs past the end"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HpiDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Every folder here is a different one, so the check against going back to an earlier folder
// cannot help; the depth itself must be limited.
TEST(HpiDamage, refusesFoldersNestedTooDeep)
{
    std::string path;
    for (int i = 0; i < 300; ++i)
        path += "d\\";
    std::string error;
    EXPECT_FALSE(test::openBytes(buildHpi({{path + "f", "x"}}, {}), error));
    EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

TEST(HpiDamage, refusesAStoredFileCutShort)
{
    HpiWriteOptions options;
    options.method = HpiMethod::Stored;
    std::string bytes = buildHpi({{"f.bin", std::string(1000, 'x')}}, options);
    // The directory is intact, so the archive opens and only the extraction can notice the missing
    // byte.
    bytes.resize(bytes.size() - 1);
    std::string error, out;
    auto archive = test::openBytes(bytes, error);
    ASSERT_TRUE(archive) << error;
    EXPECT_FALSE(archive->extract(*archive->find("f.bin"), out, error));
}

// One file "x.bin" of `size` bytes whose only chunk carries `data` as its stream.
std::string withChunkData(HpiMethod method, std::uint32_t size, const std::string& data)
{
    HpiWriteOptions options;
    options.method = method;
    // With chunks unencrypted, the given stream can be put in as it is and its checksum is a plain
    // sum of its bytes.
    options.encryptChunks = false;
    // The contents only serve to get the size into the record and the chunk header; the chunk's
    // data is replaced below. The size must stay between 1 and 65536 for the table to have exactly
    // one entry.
    std::string bytes = buildHpi({{"x.bin", std::string(size, 'x')}}, options);
    // The only file's data starts where the directory ends.
    const std::size_t at = test::get32(bytes, 8);
    const std::size_t chunk = at + 4;
    // Keeps the 19-byte chunk header and drops the data the writer made.
    bytes.resize(chunk + 19);
    std::uint32_t sum = 0;
    for (unsigned char c : data)
        sum += c;
    // Table entry, data length and checksum are all made to fit the new stream, so the header
    // checks pass and the decoder itself has to judge it. For 5 bytes of data the table entry
    // becomes 24.
    test::set32(bytes, at, static_cast<std::uint32_t>(19 + data.size()));
    test::set32(bytes, chunk + 7, static_cast<std::uint32_t>(data.size()));
    test::set32(bytes, chunk + 15, sum);
    return bytes + data;
}

struct StreamCase
{
    const char* name;
    HpiMethod method;
    std::uint32_t size;
    std::string data;
    // Whether the stream decodes to exactly the stated size; anything shorter or longer must fail.
    bool reads;
};

void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.name;
}

class HpiChunkStream : public ::testing::TestWithParam<StreamCase>
{
};

TEST_P(HpiChunkStream, decodesOnlyToTheExactSize)
{
    const StreamCase& c = GetParam();
    std::string error, out;
    auto archive = test::openBytes(withChunkData(c.method, c.size, c.data), error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->extract(*archive->find("x.bin"), out, error), c.reads) << error;
    if (c.reads) {
        EXPECT_EQ(out.size(), c.size);
    }
}

std::string zlibOf(const std::string& plain)
{
    // compressBound gives the worst case. compress then writes the real length back into the same
    // variable, and the string is cut to it.
    uLongf length = compressBound(static_cast<uLong>(plain.size()));
    std::string out(length, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &length,
             reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()));
    out.resize(length);
    return out;
}

std::string damagedZlib()
{
    std::string z = zlibOf(test::sampleBytes(3000, 8));
    // Changes one byte in the middle and leaves the start of the stream alone. withChunkData sums
    // the bytes after this, so the checksum matches and zlib has to find the damage.
    z[z.size() / 2] ^= 0x55;
    return z;
}

// In the LZ77 streams the first byte flags the items after it, lowest bit first: 0x04 means two
// plain bytes, then a pair, and a pair of zeros ends the stream. That gives "AB", which fits size
// 2, overruns 1 and falls short of 3. The lengths are passed because the data holds zeros, and the
// literals are split because "\x04AB" would be read as one hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, HpiChunkStream,
    ::testing::Values(
        StreamCase{"lz77Exact", HpiMethod::Lz77, 2,
                   std::string("\x04"
                               "AB\0\0",
                               5),
                   true},
        StreamCase{"lz77RunsPastItsOutput", HpiMethod::Lz77, 1,
                   std::string("\x04"
                               "AB\0\0",
                               5),
                   false},
        StreamCase{"lz77StopsShort", HpiMethod::Lz77, 3,
                   std::string("\x04"
                               "AB\0\0",
                               5),
                   false},
        StreamCase{"lz77WithoutEndMarker", HpiMethod::Lz77, 3,
                   std::string("\x00"
                               "ABC",
                               4),
                   false},
        StreamCase{"lz77CopyPastItsOutput", HpiMethod::Lz77, 2,
                   std::string("\x02"
                               "A\x01\x10",
                               4),
                   false},
        StreamCase{"zlibExact", HpiMethod::Zlib, 200, zlibOf(std::string(200, 'z')), true},
        StreamCase{"zlibTooLong", HpiMethod::Zlib, 100, zlibOf(std::string(200, 'z')), false},
        StreamCase{"zlibTooShort", HpiMethod::Zlib, 300, zlibOf(std::string(200, 'z')), false},
        StreamCase{"zlibDamaged", HpiMethod::Zlib, 3000, damagedZlib(), false},
        StreamCase{"zlibCutShort", HpiMethod::Zlib, 200, zlibOf(std::string(200, 'z')).substr(0, 6),
                   false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(HpiDamage, warnsOfAHeaderKeyAbove255AndUsesItsLowByte)
{
    HpiWriteOptions options;
    options.key = 0x7D;
    std::string bytes = buildHpi({{"f.txt", "hello"}}, options);
    // 0x37D is 893; its low byte 0x7D is the key the archive was really written with, so the file
    // still reads.
    test::set32(bytes, 12, 0x37D);
    std::string error, out;
    auto archive = test::openBytes(bytes, error);
    ASSERT_TRUE(archive) << error;
    // Stops the test here if there is no warning, since the next line reads the first one.
    ASSERT_EQ(archive->warnings().size(), 1u);
    EXPECT_NE(archive->warnings()[0].find("above 255"), std::string::npos);
    ASSERT_TRUE(archive->extract(*archive->find("f.txt"), out, error)) << error;
    EXPECT_EQ(out, "hello");
}

TEST(HpiDamage, marksUnsafeNamesButStillListsThem)
{
    std::string error;
    auto archive = test::openBytes(buildHpi({{"weapons\\..\\evil.tdf", "x"},
                                             {"weapons\\a:b.tdf", "x"},
                                             {"\\rooted.tdf", "x"},
                                             {"weapons\\good.tdf", "x"}},
                                            {}),
                                   error);
    ASSERT_TRUE(archive) << error;
    std::map<std::string, bool> safe;
    for (std::size_t i = 0; i < archive->entryCount(); ++i)
        safe[archive->path(i)] = archive->entry(i).safePath;
    // at throws for a missing path, so these lines also prove that the unsafe names are listed.
    EXPECT_FALSE(safe.at("weapons\\..\\evil.tdf"));
    EXPECT_FALSE(safe.at("weapons\\a:b.tdf"));
    EXPECT_FALSE(safe.at("\\rooted.tdf"));
    EXPECT_TRUE(safe.at("weapons\\good.tdf"));
    // Exactly three, so the good name must not raise a warning.
    EXPECT_EQ(archive->warnings().size(), 3u);
}

} // namespace
} // namespace korvan::conflict
