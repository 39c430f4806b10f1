// The setup code of a setup of 50 releases, 300 MB on the disk: each release a folder of
// loose files (2 MB) and one archive packed with zlib (4 MB on the disk, 6 MB decoded).
//
// setup_code_50x6MB/korvan_first: `korvan-cli setup code` with no fingerprint cache (every
// file read, every archive decoded, on every core); its floor reads the same files' bytes
// once, on one thread, in 1 MiB pieces. Target: at most 1.3x.
// setup_code_decoded_50x6MB/korvan_first: the same first command; its floor reads every file
// once as the game sees it: loose files' bytes, and each archive's files decoded with the
// project's reader, on one thread, nothing hashed.
// setup_code_again_50x6MB/korvan_cached: the same command with the cache the first one left;
// its floor is the first command itself. Target: under 0.05x.
#include "cli/Cli.h"
#include "conflict/HpiArchive.h"
#include "conflict/HpiWriter.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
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

struct Game
{
    stdfs::path root;
    std::vector<stdfs::path> files;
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

void decodeOnce(benchmark::State& state)
{
    game();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& f : game().files) {
            std::string error, bytes;
            if (f.extension() == ".ufo") {
                auto archive = conflict::HpiArchive::open(platform::toProgramPath(f), error);
                if (!archive)
                    state.SkipWithError(error.c_str());
                for (std::size_t i = 0; archive && i < archive->entryCount(); ++i)
                    if (!archive->isFolder(i) && archive->extract(i, bytes, error))
                        total += bytes.size();
                continue;
            }
            total += readBytes(f, buffer);
        }
        benchmark::DoNotOptimize(total);
        state.counters["MB"] = static_cast<double>(total >> 20);
    }
}

void first(benchmark::State& state)
{
    game();
    for (auto _ : state) {
        state.PauseTiming();
        dropCache();
        state.ResumeTiming();
        if (setupCode() != 0)
            state.SkipWithError("setup code failed");
    }
    state.SetLabel("target: within 1.3x");
}

void cached(benchmark::State& state)
{
    dropCache();
    if (setupCode() != 0)
        state.SkipWithError("setup code failed");
    for (auto _ : state)
        if (setupCode() != 0)
            state.SkipWithError("setup code failed");
    state.SetLabel("target: under 0.05x");
}

} // namespace

BENCHMARK(readOnce)->Name("setup_code_50x6MB/floor")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(first)
    ->Name("setup_code_50x6MB/korvan_first")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(first)
    ->Name("setup_code_again_50x6MB/floor")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(decodeOnce)
    ->Name("setup_code_decoded_50x6MB/floor")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(first)
    ->Name("setup_code_decoded_50x6MB/korvan_first")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(cached)
    ->Name("setup_code_again_50x6MB/korvan_cached")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
