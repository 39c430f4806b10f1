// The setup code of a setup of 50 releases, 300 MB on the disk: each release a folder of
// loose files (2 MB) and one archive packed with zlib (4 MB on the disk, 6 MB decoded).
//
// setup_code_50x6MB/korvan_first: `korvan-cli setup code` with no fingerprint cache (every
// file read, every archive decoded, on every core); its floor does the unavoidable work with
// zlib, OpenSSL and system calls on as many threads: every file read whole once with `pread`,
// a loose file hashed, then every archive member's 64 KiB pieces (packed with zlib at the same
// level when the folder is made) inflated and hashed, one member a task. Target: at most 1.3x.
// setup_code_read_50x6MB/korvan_first: the same first command against reading the files'
// bytes once on one thread in 1 MiB pieces, nothing decoded or hashed (for information).
// setup_code_again_50x6MB/korvan_cached: the same command with the cache the first one left;
// its floor is the first command itself. Target: at most 0.05x.
#include "WeaponFloor.h"
#include "cli/Cli.h"
#include "conflict/ExtractQueue.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"
#include "platform/Platform.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <openssl/evp.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace stdfs = std::filesystem;
using namespace korvan;

namespace {

constexpr int kReleases = 50;

// Text-like data with stretches of noise, so zlib packs it to about two thirds.
std::string sampleBytes(std::size_t size, unsigned seed)
{
    static const char* words[] = {
        "[UNITINFO]", "{",    "}",  "Name=",     "BuildCostMetal=", "1200",
        ";",          "\r\n", "\t", "objects3d", "vertex",          "normal"};
    std::mt19937 rng(seed);
    std::string out;
    out.reserve(size + 64);
    while (out.size() < size) {
        if (rng() % 3 == 0)
            for (int i = 0; i < 24; ++i)
                out += static_cast<char>(rng());
        else
            out += words[rng() % (sizeof words / sizeof *words)];
    }
    out.resize(size);
    return out;
}

void write(const stdfs::path& p, const std::string& bytes)
{
    stdfs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

bench::PackedFile packLevel1(const std::string& bytes)
{
    bench::PackedFile out;
    for (std::size_t at = 0; at < bytes.size(); at += 65536) {
        const std::size_t n = std::min<std::size_t>(65536, bytes.size() - at);
        uLongf size = compressBound(static_cast<uLong>(n));
        std::string chunk(size, '\0');
        compress2(reinterpret_cast<Bytef*>(chunk.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uLong>(n), 1);
        chunk.resize(size);
        out.chunks.push_back(std::move(chunk));
        out.sizes.push_back(static_cast<std::uint32_t>(n));
    }
    return out;
}

struct Game
{
    stdfs::path root;
    std::vector<stdfs::path> files;
    std::vector<bench::PackedFile> members; // every archive's files, packed for the floor
    Game()
    {
        root = stdfs::temp_directory_path() / ("korvan-bench-setup-" + std::to_string(::getpid()));
        stdfs::remove_all(root);
        const stdfs::path data = root / "Korvan";
        write(root / "totala.exe", sampleBytes(1 << 20, 1));
        for (const char* d :
             {"TC-Cavedog TA", "AI-Cavedog AI", "Map-Misc", "Unit-Misc", "KVN-Changes", "KVN-Sel"})
            stdfs::create_directories(data / d);
        std::string races;
        for (int r = 0; r < kReleases; ++r) {
            const std::string name = "Race " + std::to_string(r);
            const stdfs::path folder = data / ("Race-" + name);
            for (int f = 0; f < 8; ++f)
                write(folder / "anims" / ("part" + std::to_string(f) + ".gaf"),
                      sampleBytes(256 << 10, static_cast<unsigned>(r * 100 + f)));
            std::vector<conflict::HpiWriteEntry> entries;
            for (int f = 0; f < 24; ++f)
                entries.push_back({"units\\unit" + std::to_string(f) + ".fbi",
                                   sampleBytes(256 << 10, static_cast<unsigned>(r * 1000 + f)),
                                   false});
            for (const auto& e : entries)
                members.push_back(packLevel1(e.bytes));
            if (!conflict::writeHpi(
                    platform::toProgramPath(folder / "race.ufo"), entries,
                    {.method = conflict::HpiMethod::Zlib, .key = 0, .trailer = {}, .zlibLevel = 1}))
                std::abort();
            races += name + "\r\n";
        }
        write(data / "KVN-Sel" / "selRaces.txt", races);
        for (const auto& e : stdfs::recursive_directory_iterator(root))
            if (e.is_regular_file())
                files.push_back(e.path());
    }
    ~Game() { stdfs::remove_all(root); }
};

Game& game()
{
    static Game g;
    return g;
}

int setupCode()
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int code =
        cli::runCli({"--ta", game().root.string(), "setup", "code"}, out, err, nullptr);
    std::fclose(out);
    std::fclose(err);
    return code;
}

void dropCache()
{
    stdfs::remove(game().root / "Korvan" / "KVN-Prints.txt");
}

// A file's bytes read once, in pieces of the buffer's size; how many there were.
std::size_t readBytes(const stdfs::path& file, std::vector<char>& buffer)
{
    std::size_t total = 0;
    std::ifstream in(file, std::ios::binary);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
        total += static_cast<std::size_t>(in.gcount());
    return total;
}

void readOnce(benchmark::State& state)
{
    game(); // made before the first timing
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& f : game().files)
            total += readBytes(f, buffer);
        benchmark::DoNotOptimize(total);
        state.counters["MB"] = static_cast<double>(total >> 20);
    }
}

void sha256(const std::string& bytes, unsigned char* out)
{
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), out, &length, EVP_sha256(), nullptr);
}

// `task(i)` for i below `count`, taken in turn by `threads` threads.
template <class Task> void onThreads(std::size_t count, unsigned threads, Task&& task)
{
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            task(i);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (auto& t : pool)
        t.join();
}

void readDecodeHash(benchmark::State& state)
{
    const Game& g = game();
    const unsigned threads = conflict::extractionThreads();
    std::vector<std::string> paths;
    for (const auto& f : g.files)
        paths.push_back(f.string());
    std::vector<std::array<unsigned char, 32>> digests(paths.size() + g.members.size());
    for (auto _ : state) {
        std::atomic<std::size_t> total{0};
        onThreads(paths.size(), threads, [&](std::size_t i) {
            thread_local std::string bytes;
            if (!bench::readWhole(paths[i], bytes))
                std::abort();
            if (!paths[i].ends_with(".ufo"))
                sha256(bytes, digests[i].data());
            total += bytes.size();
        });
        onThreads(g.members.size(), threads, [&](std::size_t i) {
            thread_local std::string text;
            thread_local z_stream zs = [] {
                z_stream z{};
                inflateInit(&z);
                return z;
            }();
            bench::inflateInto(zs, g.members[i], text);
            sha256(text, digests[paths.size() + i].data());
        });
        benchmark::DoNotOptimize(digests.data());
        state.counters["MB"] = static_cast<double>(total >> 20);
    }
}

void first(benchmark::State& state, const char* label)
{
    game();
    for (auto _ : state) {
        state.PauseTiming();
        dropCache();
        state.ResumeTiming();
        if (setupCode() != 0)
            state.SkipWithError("setup code failed");
    }
    if (*label)
        state.SetLabel(label);
}

void cached(benchmark::State& state)
{
    dropCache();
    if (setupCode() != 0)
        state.SkipWithError("setup code failed");
    for (auto _ : state)
        if (setupCode() != 0)
            state.SkipWithError("setup code failed");
    state.SetLabel("target: within 0.05x");
}

} // namespace

BENCHMARK(readDecodeHash)
    ->Name("setup_code_50x6MB/floor")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(first, target, "target: within 1.3x")
    ->Name("setup_code_50x6MB/korvan_first")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(first, again, "")
    ->Name("setup_code_again_50x6MB/floor")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(readOnce)
    ->Name("setup_code_read_50x6MB/floor")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(first, read, "")
    ->Name("setup_code_read_50x6MB/korvan_first")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(cached)
    ->Name("setup_code_again_50x6MB/korvan_cached")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
