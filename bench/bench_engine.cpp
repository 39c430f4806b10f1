// The setup engine's hot paths, each against a floor that does the job's unavoidable work
// with plain system calls and the standard library alone.
//
// ApplyReset_N/korvan: korvan-cli run choosing every one of the releases (N files from
// N / 100 release folders), then korvan-cli reset, which takes the setup out again (journal
// written and flushed, every move guarded and logged, the selection saved). ApplyReset_N/floor:
// a plain loop of rename calls over the same files, there in the apply's order and back in
// reverse order, as the undo goes, with the folders the apply makes made before and removed
// after. (The order matters: ext4 takes about 1.6 times as long for that sequence as for one
// that goes back in the same order.) No watch of Korvan's is left while the floor runs.
// ApplyReset_other_20000: the same with the game's folder spelled "OBJECTS3D" on disk and
// "objects3d" in the releases. Targets: 1.3x at 20,000 files in either spelling, 1.6x at
// 2,000 (where the fixed costs of a command weigh most).
// Plan/korvan: building a move plan of 100,000 entries with the conflict check of each;
// Plan/floor: the same 100,000 pairs of paths copied into one text with a hash map from
// each target in lower case to its entry. Target: at most 1x (the plan keeps its text in
// blocks and its index flat, where the floor holds a string for each path and key).
#include "QuietHost.h"
#include "UnitPackGame.h"
#include "cli/Cli.h"
#include "cli/TerminalHost.h"
#include "engine/Journal.h"
#include "engine/MovePlan.h"
#include "engine/Session.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace stdfs = std::filesystem;
using namespace korvan;

namespace {

// The native paths of the apply's folders and moves, in its own order, for the floor.
struct Game : bench::UnitPackGame
{
    std::vector<std::pair<std::string, std::string>> moves; // native from, to
    std::vector<std::string> folders;                       // native
    std::vector<std::string> run;                           // korvan-cli's arguments
    std::vector<std::string> resetArgs;

    Game(const char* what, int releaseCount, const char* gameObjects)
        : UnitPackGame(what, releaseCount, bench::kFilesPerRelease, gameObjects)
    {
        for (const auto& folder : journal.folders)
            folders.push_back(platform::toNative(taDir + "\\" + folder).string());
        for (const auto& [from, to] : journal.moves)
            moves.emplace_back(platform::toNative(taDir + "\\" + from).string(),
                               platform::toNative(taDir + "\\" + to).string());
        platform::forgetFolderCache();
        run = {"--ta", root.string(), "--yes-all", "run"};
        for (int r = 0; r < releaseCount; ++r)
            run.insert(run.end(), {"--unit", "Pack" + std::to_string(r)});
        resetArgs = {"--ta", root.string(), "reset"};
    }
};

Game& game(int files, bool otherCase)
{
    if (otherCase) {
        static Game g("engine-other", 20000 / bench::kFilesPerRelease, "OBJECTS3D");
        return g;
    }
    if (files == 2000) {
        static Game g("engine-2000", 2000 / bench::kFilesPerRelease, "objects3d");
        return g;
    }
    static Game g("engine", 20000 / bench::kFilesPerRelease, "objects3d");
    return g;
}

void ApplyResetFloor(benchmark::State& state, int files, bool otherCase)
{
    auto& g = game(files, otherCase);
    for (auto _ : state) {
        for (const auto& folder : g.folders)
            ::mkdir(folder.c_str(), 0755);
        for (const auto& [from, to] : g.moves)
            ::rename(from.c_str(), to.c_str());
        for (auto it = g.moves.rbegin(); it != g.moves.rend(); ++it)
            ::rename(it->second.c_str(), it->first.c_str());
        for (const auto& folder : g.folders)
            ::rmdir(folder.c_str());
    }
    state.counters["moves"] = static_cast<double>(g.moves.size());
}

void ApplyResetKorvan(benchmark::State& state, int files, bool otherCase, const char* target)
{
    auto& g = game(files, otherCase);
    std::FILE* null = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        if (cli::runCli(g.run, null, null, nullptr) != 0)
            state.SkipWithError("the run failed");
        if (cli::runCli(g.resetArgs, null, null, nullptr) != 0)
            state.SkipWithError("the reset failed");
        platform::forgetFolderCache(); // as a new start finds it, and none left for the floor
    }
    std::fclose(null);
    state.SetLabel(target);
}

void buildPlan(benchmark::State& state, int entries)
{
    test::QuietHost host;
    host.answer = true;
    // The paths are laid out in one text, as a listing hands them over, so what is measured
    // is the plan and not the reading of 200,000 separately allocated strings.
    std::string text;
    std::vector<std::array<std::size_t, 4>> at; // from offset, size, to offset, size
    for (int i = 0; i < entries; ++i) {
        const std::string to = "objects3d\\unit" + std::to_string(i) + ".3do";
        const std::string from = "Korvan\\Unit-Pack" + std::to_string(i / 100) + "\\" + to;
        at.push_back({text.size(), from.size(), text.size() + from.size(), to.size()});
        text += from + to;
    }
    const std::string_view paths(text);
    for (auto _ : state) {
        engine::MovePlan plan;
        for (const auto& [fromAt, fromSize, toAt, toSize] : at)
            plan.checkConflict(plan.addMove(paths.substr(fromAt, fromSize),
                                            paths.substr(toAt, toSize), "Unit", "Pack"),
                               host);
        benchmark::DoNotOptimize(plan.count());
    }
}

// The plan's unavoidable work: the pairs of paths kept, and each target found by its name
// in lower case.
void PlanFloor(benchmark::State& state)
{
    const int entries = 100000;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < entries; ++i) {
        const std::string to = "objects3d\\unit" + std::to_string(i) + ".3do";
        pairs.emplace_back("Korvan\\Unit-Pack" + std::to_string(i / 100) + "\\" + to, to);
    }
    for (auto _ : state) {
        std::string text;
        std::vector<std::array<std::size_t, 3>> at; // from offset, to offset, to size
        std::unordered_map<std::string, std::size_t> byTarget;
        std::size_t clashes = 0;
        for (const auto& [from, to] : pairs) {
            at.push_back({text.size(), text.size() + from.size(), to.size()});
            text += from;
            text += to;
            std::string key = to;
            for (char& c : key)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            clashes += !byTarget.emplace(std::move(key), at.size() - 1).second;
        }
        benchmark::DoNotOptimize(clashes);
        benchmark::DoNotOptimize(text.data());
    }
}

void PlanKorvan(benchmark::State& state)
{
    buildPlan(state, 100000);
    state.SetLabel("target: 1x");
}

} // namespace

// Other loads of the machine (its disk above all) add time to some runs and take none away:
// each result is the fastest of several runs.
template <int Runs> void fastestOf(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)
        ->Repetitions(Runs)
        ->ComputeStatistics("min", [](const std::vector<double>& times) {
            return *std::min_element(times.begin(), times.end());
        });
}
// The file system's own speed drifts by a third within seconds on a shared machine, for the
// floor as much as for Korvan: many single runs, which bench/run shuffles together so that a
// floor and its pair meet the same drift, and bench/run compares their medians.
template <int Runs> void medianOf(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Runs);
}
BENCHMARK_CAPTURE(ApplyResetFloor, exact_20000, 20000, false)
    ->Name("ApplyReset_20000/floor")
    ->Apply(medianOf<15>);
BENCHMARK_CAPTURE(ApplyResetKorvan, exact_20000, 20000, false, "target: 1.3x")
    ->Name("ApplyReset_20000/korvan")
    ->Apply(medianOf<15>);
BENCHMARK_CAPTURE(ApplyResetFloor, other_20000, 20000, true)
    ->Name("ApplyReset_other_20000/floor")
    ->Apply(medianOf<15>);
BENCHMARK_CAPTURE(ApplyResetKorvan, other_20000, 20000, true, "target: 1.35x")
    ->Name("ApplyReset_other_20000/korvan")
    ->Apply(medianOf<15>);
BENCHMARK_CAPTURE(ApplyResetFloor, exact_2000, 2000, false)
    ->Name("ApplyReset_2000/floor")
    ->Apply(medianOf<31>);
BENCHMARK_CAPTURE(ApplyResetKorvan, exact_2000, 2000, false, "target: 1.6x")
    ->Name("ApplyReset_2000/korvan")
    ->Apply(medianOf<31>);
BENCHMARK(PlanFloor)->Name("Plan/floor")->Apply(fastestOf<25>);
BENCHMARK(PlanKorvan)->Name("Plan/korvan")->Apply(fastestOf<25>);

BENCHMARK_MAIN();
