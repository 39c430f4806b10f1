// korvan-cli plan over 50 races of 2,000 files each (100,000 files, half in "objects3d",
// half in "anims", each race clashing with the next on one file), the journal of an earlier
// run undone in the view.
//
// plan_100000/korvan: `korvan-cli plan` choosing every race, its text written to /dev/null.
// plan_100000/floor: the job's unavoidable work in plain C and the standard library: each
// folder the plan reads (the game folder, its sub-folders, every race folder and its
// sub-folders) read once with opendir/readdir, every release file's source and target kept,
// each target found in a hash map by its name in lower case, and the moves printed as the
// plan prints them, to /dev/null. Target: at most 1.4x.
// plan_memory_100000/korvan and /floor: the same two, each in a child process, as the rise
// of its peak resident size (getrusage) above the child at rest; the "time" is the memory in
// bytes (as nanoseconds), shown in MB. Target: at most 1.5x.
#include "PeakMemory.h"
#include "cli/Cli.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stdfs = std::filesystem;
using namespace korvan;

namespace {

constexpr int kRaces = 50;
constexpr int kFilesPerRace = 2000;

void write(const stdfs::path& p, const char* bytes)
{
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::fputs(bytes, f);
    std::fclose(f);
}

std::string raceName(int r)
{
    return "R" + std::to_string(r);
}

struct Setup
{
    stdfs::path root;
    bool owns = true;
    Setup()
    {
        root = stdfs::temp_directory_path() /
               ("korvan-bench-plan-" + std::to_string(std::random_device{}()));
        for (const char* d : {"Korvan/KVN-Sel", "Korvan/KVN-Changes", "Korvan/TC-Cavedog TA",
                              "Korvan/AI-Cavedog AI", "objects3d", "anims"})
            stdfs::create_directories(root / d);
        write(root / "totala.exe", "game");
        write(root / "Korvan/KVN-Changes/Internal.txt", "MKDIRS\r\nMOVES\r\n");
        for (int r = 0; r < kRaces; ++r) {
            const stdfs::path race = root / "Korvan" / ("Race-" + raceName(r));
            stdfs::create_directories(race / "objects3d");
            stdfs::create_directories(race / "anims");
            for (int f = 0; f < kFilesPerRace; ++f) {
                // The last file of each race is the first of the next one's.
                const bool shared = f == kFilesPerRace - 1;
                const std::string name =
                    "r" + std::to_string(shared ? r + 1 : r) + "_" + std::to_string(shared ? 1 : f);
                write(f % 2 || shared ? race / "objects3d" / (name + ".3do")
                                      : race / "anims" / (name + ".gaf"),
                      "data");
            }
        }
    }
    explicit Setup(stdfs::path existing) : root(std::move(existing)), owns(false) {}
    ~Setup()
    {
        std::error_code ec;
        if (owns)
            stdfs::remove_all(root, ec);
    }
    std::vector<std::string> planArgs() const
    {
        std::vector<std::string> args{"--ta", root.string(), "plan"};
        for (int r = 0; r < kRaces; ++r)
            args.insert(args.end(), {"--race", raceName(r)});
        return args;
    }
};

Setup& setup()
{
    static Setup s;
    return s;
}

// The visible names of a folder: files into `files`, folders into `folders`.
void readFolder(const std::string& dir, std::vector<std::string>& files,
                std::vector<std::string>& folders)
{
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        (e->d_type == DT_DIR ? folders : files).emplace_back(e->d_name);
    }
    ::closedir(d);
}

// Returns the number of clashes found. The paths are kept in one text, as offsets, and the
// moves streamed out, so the floor holds no more than the job needs.
std::size_t planFloor(const Setup& s, std::FILE* out)
{
    struct Move
    {
        std::uint32_t from, fromSize, to, toSize;
    };
    std::string paths, lowered;
    std::vector<Move> moves;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys; // into `lowered`
    std::unordered_map<std::string_view, std::uint32_t> byTarget;
    paths.reserve(std::size_t{8} << 20);
    lowered.reserve(std::size_t{4} << 20); // the views into it must stay
    byTarget.reserve(std::size_t{kRaces} * kFilesPerRace + 4096);
    std::size_t clashes = 0;
    auto add = [&](std::string_view fromA, std::string_view fromB, std::string_view to) {
        const auto at = static_cast<std::uint32_t>(paths.size());
        paths.append(fromA).append(fromB);
        const auto toAt = static_cast<std::uint32_t>(paths.size());
        paths.append(to);
        const std::size_t key = lowered.size();
        for (char c : to)
            lowered += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        const Move m{at, toAt - at, toAt, static_cast<std::uint32_t>(to.size())};
        auto [it, fresh] = byTarget.try_emplace(std::string_view(lowered).substr(key, to.size()),
                                                static_cast<std::uint32_t>(moves.size()));
        if (!fresh) {
            ++clashes; // the later one takes the place
            moves[it->second] = m;
            lowered.resize(key);
            return;
        }
        moves.push_back(m);
    };
    const std::string root = s.root.string();
    std::vector<std::string> files, folders;
    readFolder(root, files, folders);
    for (const auto& f : folders) {
        std::vector<std::string> subFiles, subFolders;
        readFolder(root + "/" + f, subFiles, subFolders);
        for (const auto& name : subFiles) {
            const std::string rel = f + "\\" + name;
            add(rel, "", rel);
        }
    }
    for (const auto& name : files)
        add(name, "", name);
    for (int r = 0; r < kRaces; ++r) {
        const std::string rel = "Korvan\\Race-" + raceName(r) + "\\";
        const std::string race = root + "/Korvan/Race-" + raceName(r);
        std::vector<std::string> top, subs;
        readFolder(race, top, subs);
        for (const auto& name : top)
            add(rel, name, name);
        for (const auto& sub : subs) {
            std::vector<std::string> subFiles, none;
            readFolder(race + "/" + sub, subFiles, none);
            for (const auto& name : subFiles) {
                const std::string to = sub + "\\" + name;
                add(rel, to, to);
            }
        }
    }
    const std::string_view all(paths);
    for (const auto& m : moves) {
        const std::string_view from = all.substr(m.from, m.fromSize);
        const std::string_view to = all.substr(m.to, m.toSize);
        if (from == to)
            continue;
        std::fputs("  ", out);
        std::fwrite(from.data(), 1, from.size(), out);
        std::fputs(" to ", out);
        std::fwrite(to.data(), 1, to.size(), out);
        std::fputc('\n', out);
    }
    return clashes;
}

std::FILE* devNull()
{
    static std::FILE* f = std::fopen("/dev/null", "w");
    return f;
}

void PlanFloor(benchmark::State& state)
{
    std::size_t clashes = 0;
    for (auto _ : state)
        clashes = planFloor(setup(), devNull());
    if (clashes != kRaces - 1)
        state.SkipWithError("the floor missed clashes");
}

void PlanKorvan(benchmark::State& state)
{
    const auto args = setup().planArgs();
    for (auto _ : state)
        if (cli::runCli(args, devNull(), devNull(), nullptr) != 0)
            state.SkipWithError("the plan failed");
    state.SetLabel("target: 1.4x");
}

int child(const char* variant, const char* root)
{
    const Setup s{stdfs::path(root)};
    const auto args = s.planArgs();
    const long before = bench::peakKb();
    bool ok = true;
    if (std::strcmp(variant, "floor") == 0)
        ok = planFloor(s, devNull()) == kRaces - 1;
    else
        ok = cli::runCli(args, devNull(), devNull(), nullptr) == 0;
    std::printf("%ld %ld\n", before, bench::peakKb());
    return ok ? 0 : 1;
}

void measureMemory(benchmark::State& state, const char* variant)
{
    (void)bench::measureChildPeak(state, std::string("--child ") + variant + " '" +
                                             setup().root.string() + "'");
    if (std::strcmp(variant, "korvan") == 0)
        state.SetLabel("target: 1.5x");
}

template <int Runs> void medianOf(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(Runs);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], argv[3]);
    benchmark::RegisterBenchmark("plan_100000/floor", PlanFloor)->Apply(medianOf<15>);
    benchmark::RegisterBenchmark("plan_100000/korvan", PlanKorvan)->Apply(medianOf<15>);
    bench::registerPeakPair("plan_memory_100000", measureMemory);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
