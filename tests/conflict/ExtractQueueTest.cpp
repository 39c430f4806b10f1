// Files decoded on worker threads come back exactly as on one thread: the same bytes, in the
// order they were queued, and the same reason when a file is damaged.
#include "conflict/ExtractQueue.h"

#include "GameFolder.h"
#include "HpiTestSupport.h"
#include "ThreadSetting.h"
#include "conflict/HpiWriter.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>
#include <memory>

namespace korvan::conflict {
namespace {

// Sizes around the chunk and task boundaries, one file several times the window, many
// small ones, and a folder between them.
std::vector<HpiWriteEntry> sampleTree()
{
    // The order of this list matters: both readers give their lines back in entry order, and the
    // tests compare them line by line.
    std::vector<HpiWriteEntry> entries;
    // A chunk holds 65536 bytes, so the sizes fall just below, on and just above one chunk and
    // four chunks. The last, 2621447, is 40 full chunks and 7 bytes more.
    const std::size_t sizes[] = {
        0, 1, 65535, 65536, 65537, 4 * 65536ul, 4 * 65536ul + 1, 3 * 65536ul + 5, 2621440 + 7};
    unsigned seed = 1;
    for (std::size_t size : sizes) {
        // Seeds 1 to 9 go to these files and the small ones carry on from 10, so no two files
        // share a seed. The parity of the seed alternates the last argument of sampleBytes.
        const unsigned s = seed++;
        entries.push_back(
            {"big\\f" + std::to_string(size) + ".bin", test::sampleBytes(size, s, s % 2 == 0)});
    }
    entries.push_back({"empty folder", {}, true});
    // Multiplying by 997 and wrapping at 20000 scatters the sizes: i = 20 gives 19940, i = 21
    // gives 937. File 0 is empty, and all of them stay below one chunk.
    for (int i = 0; i < 60; ++i)
        entries.push_back({"small\\s" + std::to_string(i) + ".txt",
                           test::sampleBytes(static_cast<std::size_t>(i * 997 % 20000), seed++)});
    return entries;
}

// FNV-1a over 64 bits: each byte is mixed in before the multiplication, so swapped or misplaced
// pieces change the result as well as wrong bytes do. The product wraps, which is well defined for
// an unsigned type.
std::uint64_t fnv(const std::string& bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    // The bytes are taken as unsigned; a negative char would be sign-extended and flip the upper
    // bits of the hash too.
    for (unsigned char c : bytes)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// One line per entry, in the order handed back: the path, then the bytes' size and a
// checksum or the reason.
std::string describe(const std::string& path, bool ok, const std::string& bytes,
                     const std::string& error)
{
    // On failure the bytes are left out, so two readers agree when their reasons match, whatever
    // either had decoded before the damage.
    return path + (ok ? " " + std::to_string(bytes.size()) + " " + std::to_string(fnv(bytes))
                      : " error: " + error);
}

// Gives the reference the queue is measured against: each entry is extracted directly, in index
// order, on the calling thread. A folder's line is its path with a closing backslash, and queued
// must write the same form.
std::vector<std::string> oneByOne(HpiArchive& archive)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < archive.entryCount(); ++i) {
        if (archive.isFolder(i)) {
            out.push_back(archive.path(i) + "\\");
            continue;
        }
        // Both strings are new for each entry, so neither bytes nor a reason can carry over from
        // the file before.
        std::string bytes, error;
        const bool ok = archive.extract(i, bytes, error);
        out.push_back(describe(archive.path(i), ok, bytes, error));
    }
    return out;
}

// Produces the same lines as oneByOne, but through the queue. The callbacks append to one vector
// without a lock, so this relies on the queue handing files back one at a time.
std::vector<std::string> queued(HpiArchive& archive, unsigned threads, std::size_t window)
{
    WorkerPool pool(threads);
    ExtractQueue queue(pool, archive, window);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < archive.entryCount(); ++i) {
        // Copied into the callbacks, because they may run after this turn of the loop has ended.
        const std::string path = archive.path(i);
        if (archive.isFolder(i)) {
            // The folder's line goes through the queue as well. Appended directly, it would land
            // ahead of files that are queued but not yet handed back.
            queue.then([&out, path] { out.push_back(path + "\\"); });
            continue;
        }
        // The digest sees the same bytes, whole and in order, before they are handed back.
        auto digested = std::make_shared<std::string>();
        // Two callbacks share one string per file: the last argument gathers the pieces as it is
        // given them, and the first compares that with what is handed back. The shared pointer
        // keeps the string alive for both after the loop moves on.
        queue.extract(
            i,
            [&out, path, digested](ExtractQueue::File& file) {
                std::string bytes;
                for (const auto& piece : file.pieces)
                    bytes += piece;
                // The digest is compared only for a file that succeeded; a damaged one is judged
                // by its reason alone.
                if (file.ok) {
                    EXPECT_EQ(*digested, bytes) << path;
                }
                out.push_back(describe(path, file.ok, bytes, file.error));
            },
            [digested](const std::vector<std::string>& pieces) {
                for (const auto& piece : pieces)
                    *digested += piece;
            });
    }
    // Has to come before the return: the pending callbacks still write to out by reference.
    queue.finish();
    return out;
}

struct ThreadCase
{
    const char* name;
    HpiMethod method;
    std::uint8_t key;
    unsigned threads;
    std::size_t window;
    bool fromFile; // readers open the file again; from memory they share one stream
};

// GoogleTest finds this by the argument's namespace and prints the case's name in failures;
// without it the struct would be shown as raw bytes.
void PrintTo(const ThreadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExtractThreads : public ::testing::TestWithParam<ThreadCase>
{
};

TEST_P(ExtractThreads, handsBackEveryFileAsOneThreadReadsIt)
{
    const ThreadCase& c = GetParam();
    HpiWriteOptions options;
    options.method = c.method;
    options.key = c.key;
    // The archive is built in memory for both kinds of case, so reading from a file and from
    // memory start from identical bytes.
    const std::string bytes = buildHpi(sampleTree(), options);
    std::string error;
    std::unique_ptr<HpiArchive> archive;
    test::GameFolder game;
    if (c.fromFile) {
        ASSERT_TRUE(platform::writeFile(game.path("a.hpi"), bytes));
        archive = HpiArchive::open(game.path("a.hpi"), error);
    } else {
        archive = test::openBytes(bytes, error);
    }
    ASSERT_TRUE(archive) << error;
    // Both sides read the same archive object, so neither way of reading may leave it in a state
    // that changes the other's result.
    EXPECT_EQ(queued(*archive, c.threads, c.window), oneByOne(*archive));
}

// The cases vary method, key, thread count, window and source together rather than in every
// combination. A window of 1 is smaller than nearly every file in the tree, and 65536 is far
// smaller than the largest, so big files must still get through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractThreads,
    ::testing::Values(ThreadCase{.name = "zlibOnFourThreads",
                                 .method = HpiMethod::Zlib,
                                 .key = 0,
                                 .threads = 4,
                                 .window = 0,
                                 .fromFile = true},
                      ThreadCase{.name = "lz77WithKeyOnEightThreadsSmallWindow",
                                 .method = HpiMethod::Lz77,
                                 .key = 0x7D,
                                 .threads = 8,
                                 .window = 65536,
                                 .fromFile = true},
                      ThreadCase{.name = "storedFromMemoryOnThreeThreadsNoWindow",
                                 .method = HpiMethod::Stored,
                                 .key = 0x21,
                                 .threads = 3,
                                 .window = 1,
                                 .fromFile = false},
                      ThreadCase{.name = "zlibFromMemoryOnOneThread",
                                 .method = HpiMethod::Zlib,
                                 .key = 0,
                                 .threads = 1,
                                 .window = 0,
                                 .fromFile = false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A file of 40 chunks, each chunk's place known, to damage two of them.
struct Chunked
{
    Chunked()
    {
        // Chunks are left unencrypted so that a test can change a chosen byte of a header or of
        // the data directly.
        HpiWriteOptions options;
        options.encryptChunks = false;
        bytes =
            buildHpi({{"a.bin", test::sampleBytes(std::size_t{40} * 65536, 3)}, {"b.txt", "after"}},
                     options);
        // The writer lays the data out right after the directory: the table, then chunks.
        std::size_t at = test::get32(bytes, 8) + 4 * 40;
        // Each table entry is the stored size of its chunk, so adding them up gives the next
        // start. The table itself takes 4 * 40 = 160 bytes before chunk 0.
        for (int i = 0; i < 40; ++i) {
            chunks.push_back(at);
            at += test::get32(bytes, test::get32(bytes, 8) + 4 * i);
        }
    }
    std::string bytes;
    // Offsets from the start of the archive, taken before any damage is done. They stay right
    // because the cases overwrite bytes in place or cut the end off.
    std::vector<std::size_t> chunks;
};

struct DamageCase
{
    const char* name;
    std::function<void(Chunked&)> change;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExtractThreadsDamage : public ::testing::TestWithParam<DamageCase>
{
};

// Workers may reach a later bad chunk first, yet the reason given must be the one a single thread
// meets first.
TEST_P(ExtractThreadsDamage, tellsTheReasonOfTheFirstBadChunk)
{
    Chunked sample;
    GetParam().change(sample);
    std::string error;
    auto archive = test::openBytes(sample.bytes, error);
    ASSERT_TRUE(archive) << error;
    const auto expected = oneByOne(*archive);
    // Makes sure the damage took hold. If a.bin still read well, both sides would agree and the
    // test would prove nothing.
    ASSERT_NE(expected[0].find("error"), std::string::npos) << expected[0];
    for (unsigned threads : {2u, 8u})
        EXPECT_EQ(queued(*archive, threads, 65536), expected) << threads << " threads";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractThreadsDamage,
    ::testing::Values(
        DamageCase{"checksumBeforeAMarker",
                   [](Chunked& s) {
                       // Offset 30 lies past the chunk's 19-byte header, so the flipped bit is in
                       // the data and upsets the checksum. Chunk 30 loses its marker, but chunk 9
                       // comes first and its reason must win.
                       s.bytes[s.chunks[9] + 30] ^= 1;
                       s.bytes[s.chunks[30]] = 'X';
                   }},
        DamageCase{"markerBeforeAChecksum",
                   [](Chunked& s) {
                       // The same two chunks with the kinds of damage exchanged, so the earlier
                       // chunk has to win whichever check it fails.
                       s.bytes[s.chunks[30] + 30] ^= 1;
                       s.bytes[s.chunks[9]] = 'X';
                   }},
        DamageCase{"sizeTableShortOfAHeader",
                   [](Chunked& s) { test::set32(s.bytes, test::get32(s.bytes, 8) + 4 * 21, 3); }},
        DamageCase{"archiveCutShort", [](Chunked& s) { s.bytes.resize(s.chunks[25] + 100); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One queue over several archives: each archive's files come back in turn, and an archive is
// let go (here: destroyed) once its last file is handed back, never while a worker reads it.
TEST(ExtractThreads, handsBackTheFilesOfSeveralArchivesInTurn)
{
    for (const unsigned threads : {1u, 4u, 15u}) {
        std::vector<std::unique_ptr<HpiArchive>> archives;
        std::vector<std::string> expected;
        // The first and third archives are built alike, so only the number in front of each line
        // tells their files apart.
        for (std::uint8_t key : {0, 0x7D, 0}) {
            HpiWriteOptions options;
            options.method = key ? HpiMethod::Lz77 : HpiMethod::Zlib;
            options.key = key;
            std::string error;
            archives.push_back(test::openBytes(buildHpi(sampleTree(), options), error));
            ASSERT_TRUE(archives.back()) << error;
            // Folder lines are dropped here because the loop that queues the files skips folders
            // too.
            for (const std::string& line : oneByOne(*archives.back()))
                if (line.back() != '\\')
                    expected.push_back(std::to_string(archives.size()) + " " + line);
            expected.push_back("let go " + std::to_string(archives.size()));
        }
        // Declared outside the block so that it outlives the queue and the pool, whose callbacks
        // write to it.
        std::vector<std::string> out;
        {
            WorkerPool pool(threads);
            // This queue is made without an archive; use names the one that the following calls to
            // extract read from. The window of 1 MiB is less than the largest file.
            ExtractQueue queue(pool, std::size_t{1} << 20);
            for (std::size_t a = 0; a < archives.size(); ++a) {
                HpiArchive& archive = *archives[a];
                const std::string n = std::to_string(a + 1);
                queue.use(archive, [&out, &archives, a, n] {
                    // Destroys the archive for real, so a worker still reading it would touch
                    // freed memory. The number was copied beforehand and does not depend on the
                    // archive.
                    archives[a].reset();
                    out.push_back("let go " + n);
                });
                for (std::size_t i = 0; i < archive.entryCount(); ++i) {
                    if (archive.isFolder(i))
                        continue;
                    queue.extract(i, [&out, n, path = archive.path(i)](ExtractQueue::File& file) {
                        std::string bytes;
                        for (const auto& piece : file.pieces)
                            bytes += piece;
                        out.push_back(n + " " + describe(path, file.ok, bytes, file.error));
                    });
                }
            }
            // Lets the last archive's files and its closing callback run before the lines are
            // compared.
            queue.finish();
        }
        EXPECT_EQ(out, expected) << threads << " threads";
    }
}

TEST(ExtractThreads, theSettingCapsTheThreadsAndIgnoresWhatIsNoNumber)
{
    // hardware_concurrency may return 0 when the count is unknown, while at least one thread is
    // always expected.
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    for (const auto& [setting, threads] : std::vector<std::pair<const char*, unsigned>>{
             {"1", 1u}, {"100000", machine}, {"two", machine}, {"0", machine}, {"", machine}}) {
        // Lives for one turn of the loop, so each setting is gone before the next is tried; the
        // check after the loop relies on that too.
        test::ThreadSetting cap(setting);
        EXPECT_EQ(extractionThreads(), threads) << '"' << setting << '"';
    }
    EXPECT_EQ(extractionThreads(), machine);
}

} // namespace
} // namespace korvan::conflict
