// Resolving program paths (korvan::platform::toNative) against folders of 5,000 entries, in
// their exact letter case and in other case, against plain stat of the native paths.
//
// Results are named GROUP/floor (plain stat of the same native paths) and GROUP/korvan (the
// resolver, its folder cache warm) or GROUP/korvan_cold (the cache emptied before each pass,
// so every folder is read and indexed once per pass); bench/run prints each as a ratio to the
// floor of its group. Targets: exact case within 2x of stat; other case linear in the number
// of paths (the same ratio at 50,000 and 100,000 paths).
#include "platform/Platform.h"

#include <benchmark/benchmark.h>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace stdfs = std::filesystem;
namespace platform = korvan::platform;

namespace {

constexpr int kFolders = 20;
constexpr int kEntriesPerFolder = 5000;

std::string swapCase(std::string s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// A game-like tree made once per run: kFolders folders of kEntriesPerFolder files each.
// Paths are ordered round-robin over the folders, so every size touches every folder.
struct Tree
{
    stdfs::path root;
    std::vector<std::string> native;    // as on disk
    std::vector<std::string> exact;     // program paths, letter case as on disk
    std::vector<std::string> otherCase; // program paths, folder and file in other case

    Tree()
    {
        std::random_device rd;
        root = stdfs::temp_directory_path() / ("korvan-bench-paths-" + std::to_string(rd()));
        stdfs::create_directories(root / "Korvan");
        const std::string rootProgram = platform::toProgramPath(root);
        std::vector<std::vector<std::string>> names(kFolders);
        for (int f = 0; f < kFolders; ++f) {
            char folder[32];
            std::snprintf(folder, sizeof folder, "Map-Pack%02d", f);
            stdfs::create_directory(root / "Korvan" / folder);
            for (int e = 0; e < kEntriesPerFolder; ++e) {
                char file[32];
                std::snprintf(file, sizeof file, "Unit%04dArm.fbi", e);
                const std::string rel = std::string("Korvan/") + folder + "/" + file;
                const int fd = ::open((root / rel).c_str(), O_CREAT | O_WRONLY, 0644);
                if (fd >= 0)
                    ::close(fd);
                names[static_cast<size_t>(f)].push_back(std::string(folder) + "\\" + file);
            }
        }
        for (int e = 0; e < kEntriesPerFolder; ++e)
            for (int f = 0; f < kFolders; ++f) {
                const std::string& rel = names[static_cast<size_t>(f)][static_cast<size_t>(e)];
                std::string slashed = rel;
                slashed[slashed.find('\\')] = '/';
                native.push_back((root / "Korvan" / slashed).string());
                exact.push_back(rootProgram + "\\Korvan\\" + rel);
                otherCase.push_back(rootProgram + "\\Korvan\\" + swapCase(rel));
            }
    }
    ~Tree()
    {
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
};

Tree& tree()
{
    static Tree t;
    return t;
}

void statFloor(benchmark::State& state, size_t count)
{
    const auto& paths = tree().native;
    for (auto _ : state) {
        size_t found = 0;
        struct stat st
        {
        };
        for (size_t i = 0; i < count; ++i)
            found += ::stat(paths[i].c_str(), &st) == 0;
        benchmark::DoNotOptimize(found);
        if (found != count)
            state.SkipWithError("a path of the tree is missing");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

void resolve(benchmark::State& state, const std::vector<std::string>& paths, size_t count,
             bool cold)
{
    const auto& native = tree().native;
    // One pass before timing: a wrong answer fails the run instead of timing it.
    platform::forgetFolderCache();
    for (size_t i = 0; i < count; ++i)
        if (platform::toNative(paths[i]).string() != native[i]) {
            state.SkipWithError(("resolved wrongly: " + paths[i]).c_str());
            return;
        }
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            platform::forgetFolderCache();
            state.ResumeTiming();
        }
        size_t length = 0;
        for (size_t i = 0; i < count; ++i)
            length += platform::toNative(paths[i]).native().size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

void registerGroup(const std::string& group, size_t count, bool otherCase)
{
    benchmark::RegisterBenchmark((group + "/floor").c_str(),
                                 [count](benchmark::State& s) { statFloor(s, count); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        (group + "/korvan").c_str(),
        [count, otherCase](benchmark::State& s) {
            resolve(s, otherCase ? tree().otherCase : tree().exact, count, false);
            s.SetLabel(otherCase ? "target: same ratio at both sizes" : "target: within 2x");
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    if (otherCase)
        benchmark::RegisterBenchmark((group + "/korvan_cold").c_str(),
                                     [count](benchmark::State& s) {
                                         resolve(s, tree().otherCase, count, true);
                                         s.SetLabel("folder cache emptied before each pass");
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    registerGroup("paths_exact_100000", 100000, false);
    registerGroup("paths_other_50000", 50000, true);
    registerGroup("paths_other_100000", 100000, true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    tree();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
