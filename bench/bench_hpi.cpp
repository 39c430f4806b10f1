// Extracting every file of a 100 MB archive (64 files, 150 MB in all, of 0.5 to 4.2 MB, below
// one folder).
//
// extract_zlib/korvan, extract_lz77/korvan: HPIOpen, the enumeration and HPIExtractFile of
// each file, as the finder and the build menu modifier use them (zlib archive as the
// expansion's packer makes it: key 0, chunks encrypted; LZ77 archive: key 0x7D, chunks
// encrypted). extract_*/floor: the same chunks held in memory, already decrypted, inflated
// with plain zlib (or decoded with the project's own LZ77 decoder) and written with plain
// open/write/ftruncate. Target: at most 1.3x.
//
// The korvan results carry a label with the peak memory of a child process that opens the
// archive and extracts every file (getrusage's peak resident size, less the size before).
// Target: at most 2 MB above the largest entry.
#include "conflict/HpiWriter.h"
#include "conflict/Lz77.h"
#include "conflict/modHPIUtil.h"
#include "platform/Platform.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace stdfs = std::filesystem;
using namespace korvan;
using namespace korvan::conflict;

namespace {

constexpr int kFiles = 64;
constexpr std::size_t kTotal = std::size_t{150} << 20; // packs to about 100 MB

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
            // 0.5 MB and 0.5 MB + k steps, k running over 0 to 63 in a shuffled order.
            const std::size_t half = std::size_t{1} << 19;
            const std::size_t step = (kTotal - kFiles * half) / (kFiles * (kFiles - 1) / 2);
            std::size_t size = half + static_cast<std::size_t>((i * 37) % kFiles) * step;
            size = i == kFiles - 1 ? left : std::min(size, left);
            left -= size;
            char name[64];
            std::snprintf(name, sizeof name, "objects3d\\file%02d.bin", i);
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
        platform::writeFile(a.path, bytes);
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

void extractAll(const Archive& a, const std::string& outDir)
{
    const std::int32_t h = HPIOpen(a.path);
    std::string name;
    std::int32_t kind = 0, size = 0, cursor = 0;
    while ((cursor = HPIGetFiles(h, cursor, name, kind, size)) != 0)
        if (kind == 0)
            HPIExtractFile(h, name, outDir + "\\" + name);
    HPIClose(h);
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

// Peak memory of a child that opens the archive and extracts every file, above its size
// before the archive was opened.
std::string memoryLabel(const Archive& a)
{
    const std::string command = stdfs::read_symlink("/proc/self/exe").string() + " --peak-child '" +
                                a.path + "' '" + programPath(data().root / "out-child") + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    long before = 0, peak = 0;
    if (!pipe || std::fscanf(pipe, "%ld %ld", &before, &peak) != 2) {
        if (pipe)
            pclose(pipe);
        return "memory not measured";
    }
    pclose(pipe);
    const double aboveLargest = (peak - before) / 1024.0 - a.largest / 1048576.0;
    char label[160];
    std::snprintf(label, sizeof label,
                  "peak %.1f MB above the start, %.2f MB above the largest entry of %.1f MB; "
                  "archive %.0f MB; target: 1.3x, 2 MB",
                  (peak - before) / 1024.0, aboveLargest, a.largest / 1048576.0,
                  a.bytesOnDisk / 1048576.0);
    return label;
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int peakChild(const std::string& archive, const std::string& outDir)
{
    const long before = peakKb();
    const std::int32_t h = HPIOpen(archive);
    if (h == 0)
        return 1;
    std::string name;
    std::int32_t kind = 0, size = 0, cursor = 0;
    while ((cursor = HPIGetFiles(h, cursor, name, kind, size)) != 0)
        if (kind == 0)
            HPIExtractFile(h, name, outDir + "\\" + name);
    HPIClose(h);
    std::printf("%ld %ld\n", before, peakKb());
    return 0;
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
    extractAll(a, programPath(data().root / "out-korvan"));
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

void extractKorvan(benchmark::State& state, const Archive& archive)
{
    state.SetLabel(memoryLabel(archive));
    for (auto _ : state) {
        settle(state);
        extractAll(archive, programPath(data().root / "out-korvan"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
}

void ExtractZlibFloor(benchmark::State& state)
{
    extractFloor(state, data().zlib, false);
}
void ExtractZlibKorvan(benchmark::State& state)
{
    extractKorvan(state, data().zlib);
}
void ExtractLz77Floor(benchmark::State& state)
{
    extractFloor(state, data().lz77, true);
}
void ExtractLz77Korvan(benchmark::State& state)
{
    extractKorvan(state, data().lz77);
}

} // namespace

BENCHMARK(ExtractZlibFloor)
    ->Name("extract_zlib/floor")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(ExtractZlibKorvan)
    ->Name("extract_zlib/korvan")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(ExtractLz77Floor)
    ->Name("extract_lz77/floor")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(ExtractLz77Korvan)
    ->Name("extract_lz77/korvan")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--peak-child") == 0)
        return peakChild(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
