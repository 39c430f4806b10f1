// Extracting every file of a 100 MB archive (400 files, 150 MB in all: one of 12 MB, the rest
// of 64 KiB to 640 KiB, below one folder).
//
// extract_zlib/korvan_Nt, extract_lz77/korvan_Nt: `korvan-cli hpi extract` of the archive on
// N threads (the setting KORVAN_THREADS; 1, 4 and the machine's count), zlib archive as the
// expansion's packer makes it (key 0, chunks encrypted), LZ77 archive with key 0x7D.
// extract_*/floor: the same chunks held in memory, already decrypted, inflated with plain
// zlib (or decoded with the project's own LZ77 decoder) on one thread and written with plain
// open/write/ftruncate. Targets: 1 thread at most 1.3x, 4 threads at most 0.45x; bench/run
// prints the speed-up per thread.
//
// The 4-thread results carry a label with the peak memory of a child process that extracts
// the archive the same way (getrusage's peak resident size, less the size before).
#include "PeakMemory.h"
#include "cli/HpiCommands.h"
#include "conflict/HpiWriter.h"
#include "conflict/Lz77.h"
#include "platform/Platform.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace stdfs = std::filesystem;
using namespace korvan;
using namespace korvan::conflict;

namespace {

constexpr int kFiles = 400;
constexpr std::size_t kTotal = std::size_t{150} << 20; // packs to about 100 MB
constexpr std::size_t kLargest = std::size_t{12} << 20;

std::string programPath(const stdfs::path& p)
{
    return platform::toProgramPath(p);
}

// Text-like data with stretches of noise: it packs to about two thirds of its size.
std::string sampleBytes(std::size_t size, unsigned seed)
{
    static const char* words[] = {"[WEAPON]",  "{",           "}",           "ID=",  "damage=",
                                  "range=",    "reloadtime=", "weapontype=", "0",    "12",
                                  "350",       "laser",       ";",           "\r\n", "\t",
                                  "objects3d", "vertex",      "normal"};
    std::mt19937 rng(seed);
    std::string out;
    out.reserve(size + 64);
    while (out.size() < size) {
        if (rng() % 4 == 0)
            for (int i = 0; i < 16; ++i)
                out += static_cast<char>(rng());
        else
            out += words[rng() % (sizeof words / sizeof *words)];
    }
    out.resize(size);
    return out;
}

struct Chunk
{
    std::string data; // ready to decode
    std::uint32_t size;
};

struct Archive
{
    std::string path;                       // program path
    std::vector<std::string> names;         // "objects3d\fileNN.bin"
    std::vector<std::vector<Chunk>> chunks; // per file, in the archive's order
    std::vector<std::uint32_t> sizes;
    std::size_t largest = 0;
    std::size_t bytesOnDisk = 0;
};

struct Data
{
    stdfs::path root;
    Archive zlib, lz77;

    Data()
    {
        std::random_device rd;
        root = stdfs::temp_directory_path() / ("korvan-bench-hpi-" + std::to_string(rd()));
        stdfs::create_directories(root / "out-korvan");
        stdfs::create_directories(root / "out-floor" / "objects3d");
        std::vector<HpiWriteEntry> entries;
        std::size_t left = kTotal;
        for (int i = 0; i < kFiles; ++i) {
            // One large file, then 64 KiB + k steps, k running over 0 to 398 in a shuffled
            // order; the last takes the rest.
            const std::size_t base = std::size_t{1} << 16;
            const int small = kFiles - 1;
            const std::size_t step =
                (kTotal - kLargest - small * base) / (std::size_t(small) * (small - 1) / 2);
            std::size_t size =
                i == 0 ? kLargest : base + static_cast<std::size_t>((i * 37) % small) * step;
            size = i == kFiles - 1 ? left : std::min(size, left);
            left -= size;
            char name[64];
            std::snprintf(name, sizeof name, "objects3d\\file%03d.bin", i);
            entries.push_back({name, sampleBytes(size, static_cast<unsigned>(i)), false});
        }
        HpiWriteOptions options;
        options.method = HpiMethod::Zlib;
        make(zlib, "zlib.gp3", entries, options);
        options.method = HpiMethod::Lz77;
        options.key = 0x7D;
        make(lz77, "lz77.ufo", entries, options);
    }
    ~Data()
    {
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }

    // Writes the archive and keeps its chunks for the floor, cut out of the written bytes.
    void make(Archive& a, const char* file, const std::vector<HpiWriteEntry>& entries,
              const HpiWriteOptions& options)
    {
        a.path = programPath(root / file);
        const std::string bytes = buildHpi(entries, options);
        a.bytesOnDisk = bytes.size();
        (void)platform::writeFile(a.path, bytes);
        const std::uint8_t k = options.key;
        const auto key = static_cast<std::uint8_t>((k << 2) | (k >> 6));
        auto plain = [&](std::size_t p) {
            const auto c = static_cast<std::uint8_t>(bytes[p]);
            // The 20-byte header is never encrypted.
            return k && p >= 20 ? static_cast<std::uint8_t>(c ^ (p & 0xFF) ^ key) : c;
        };
        auto u32 = [&](std::size_t p) {
            return plain(p) | (plain(p + 1) << 8) | (plain(p + 2) << 16) |
                   (static_cast<std::uint32_t>(plain(p + 3)) << 24);
        };
        std::size_t at = u32(8); // the writer puts the data right after the directory
        for (const auto& e : entries) {
            a.names.push_back(e.path);
            a.sizes.push_back(static_cast<std::uint32_t>(e.bytes.size()));
            a.largest = std::max(a.largest, e.bytes.size());
            const std::size_t n = (e.bytes.size() + 65535) / 65536;
            std::size_t chunk = at + 4 * n;
            std::vector<Chunk> list;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t packed = u32(chunk + 7);
                Chunk c{std::string(packed, '\0'), u32(chunk + 11)};
                for (std::uint32_t j = 0; j < packed; ++j) {
                    const auto s = plain(chunk + 19 + j);
                    const auto jj = static_cast<std::uint8_t>(j);
                    c.data[j] = static_cast<char>(static_cast<std::uint8_t>(s - jj) ^ jj);
                }
                list.push_back(std::move(c));
                chunk += 19 + packed;
            }
            a.chunks.push_back(std::move(list));
            at = chunk;
        }
    }
};

Data& data()
{
    static Data d;
    return d;
}

// `korvan-cli hpi extract ARCHIVE DIR` on this many threads.
int extractAll(const Archive& a, const std::string& outDir, unsigned threads)
{
    const std::string cap = std::to_string(threads);
    ::setenv("KORVAN_THREADS", cap.c_str(), 1);
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    const int rc = cli::hpiCommand(
        {"extract", platform::toNative(a.path).string(), platform::toNative(outDir).string()},
        quiet, stderr);
    ::unsetenv("KORVAN_THREADS");
    return rc;
}

void floorAll(const Archive& a, const stdfs::path& outDir, bool lz77)
{
    z_stream zs{};
    inflateInit(&zs);
    for (std::size_t f = 0; f < a.names.size(); ++f) {
        std::string out(a.sizes[f], '\0');
        auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
        for (const Chunk& c : a.chunks[f]) {
            const auto* src = reinterpret_cast<const std::uint8_t*>(c.data.data());
            if (lz77) {
                lz77::decode(src, c.data.size(), dst, c.size);
            } else {
                inflateReset(&zs);
                zs.next_in = const_cast<std::uint8_t*>(src);
                zs.avail_in = static_cast<uInt>(c.data.size());
                zs.next_out = dst;
                zs.avail_out = c.size;
                inflate(&zs, Z_FINISH);
            }
            dst += c.size;
        }
        std::string name = a.names[f];
        std::replace(name.begin(), name.end(), '\\', '/');
        // Cut to length after writing, not emptied first: on ext4 a file emptied and then
        // written is flushed to the disk when it is closed.
        const int fd = ::open((outDir / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            continue;
        const ssize_t done = ::write(fd, out.data(), out.size());
        if (done >= 0)
            (void)::ftruncate(fd, done);
        ::close(fd);
    }
    inflateEnd(&zs);
}

// Peak memory of a child that extracts the archive on this many threads, above its size
// before it started.
std::string memoryLabel(const Archive& a, unsigned threads)
{
    const auto mb =
        bench::childPeakMb("--peak-child '" + a.path + "' '" +
                           programPath(data().root / "out-child") + "' " + std::to_string(threads));
    if (!mb)
        return "memory not measured";
    char label[200];
    std::snprintf(label, sizeof label,
                  "peak %.1f MB above the start, %.2f MB above the largest entry of %.1f MB; "
                  "archive %.0f MB",
                  *mb, *mb - a.largest / 1048576.0, a.largest / 1048576.0,
                  a.bytesOnDisk / 1048576.0);
    return label;
}

int peakChild(const std::string& archive, const std::string& outDir, unsigned threads)
{
    Archive a;
    a.path = archive;
    const long before = bench::peakKb();
    const int rc = extractAll(a, outDir, threads);
    std::printf("%ld %ld\n", before, bench::peakKb());
    return rc;
}

// Both variants replace the files of their last pass: the disk writes those first, untimed,
// so neither waits for the other's writes.
void settle(benchmark::State& state)
{
    state.PauseTiming();
    sync();
    state.ResumeTiming();
}

// The floor must make the same files as the reader.
bool sameOutput(const Archive& a)
{
    for (const auto& name : a.names) {
        std::string rel = name;
        std::replace(rel.begin(), rel.end(), '\\', '/');
        const auto mine = platform::readFile(programPath(data().root / "out-korvan" / rel));
        const auto floor = platform::readFile(programPath(data().root / "out-floor" / rel));
        if (!mine || !floor || *mine != *floor)
            return false;
    }
    return true;
}

void checkFloor(benchmark::State& state, const Archive& a, bool lz77)
{
    extractAll(a, programPath(data().root / "out-korvan"), 1);
    floorAll(a, data().root / "out-floor", lz77);
    if (!sameOutput(a))
        state.SkipWithError("the floor and the reader disagree");
}

void extractFloor(benchmark::State& state, const Archive& archive, bool lz77)
{
    checkFloor(state, archive, lz77);
    for (auto _ : state) {
        settle(state);
        floorAll(archive, data().root / "out-floor", lz77);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
}

unsigned machineThreads()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

void extractKorvan(benchmark::State& state, const Archive& archive, unsigned threads,
                   const char* target)
{
    std::string label = std::to_string(threads) + " thread" + (threads == 1 ? "" : "s");
    if (threads == 4)
        label += "; " + memoryLabel(archive, threads);
    if (*target)
        label += std::string("; target: ") + target;
    state.SetLabel(label);
    for (auto _ : state) {
        settle(state);
        if (extractAll(archive, programPath(data().root / "out-korvan"), threads) != 0)
            state.SkipWithError("the extraction failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
}

void ExtractZlibFloor(benchmark::State& state)
{
    extractFloor(state, data().zlib, false);
}
void ExtractLz77Floor(benchmark::State& state)
{
    extractFloor(state, data().lz77, true);
}

void registerAll()
{
    auto add = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
    };
    add("extract_zlib/floor", ExtractZlibFloor);
    add("extract_lz77/floor", ExtractLz77Floor);
    const unsigned machine = machineThreads();
    for (unsigned threads : {1u, 4u, machine}) {
        if (threads == machine && (machine == 1 || machine == 4))
            continue;
        const char* target = threads == 1 ? "1.3x" : threads == 4 ? "0.45x" : "";
        const std::string variant = "/korvan_" + std::to_string(threads) + "t";
        add("extract_zlib" + variant, [threads, target](benchmark::State& state) {
            extractKorvan(state, data().zlib, threads, target);
        });
        add("extract_lz77" + variant, [threads, target](benchmark::State& state) {
            extractKorvan(state, data().lz77, threads, target);
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--peak-child") == 0)
        return peakChild(argv[2], argv[3], static_cast<unsigned>(std::atoi(argv[4])));
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
