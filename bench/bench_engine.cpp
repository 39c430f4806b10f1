// The setup engine's hot paths.
//
// ApplyReset/korvan: laying a setup of 20,000 release files from 200 release folders into
// the TA directory and taking it out again at the next start (journal written and flushed,
// every move guarded and logged through the terminal host); ApplyReset/floor: a plain loop
// of rename calls over the same files, there in the order of the apply and back in reverse
// order, as the undo goes, with the folders the apply makes made before and removed after. (The
// order matters: ext4 takes about 1.6 times as long for that sequence as for one that goes back in
// the same order, so a floor in another order would not measure Korvan.) No watch of Korvan's
// is left while the floor runs. Target: at most 1.3x.
// Plan/korvan: building a move plan of 100,000 entries with the conflict check of each;
// Plan/floor: the same for 10,000 entries. Target: at most 12x (linear).
#include "QuietHost.h"
#include "UnitPackGame.h"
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
#include <sys/stat.h>
#include <unistd.h>

namespace stdfs = std::filesystem;
using namespace korvan;

namespace {

// The native paths of the apply's folders and moves, in its own order, for the floor.
struct Game : bench::UnitPackGame
{
    std::vector<std::pair<std::string, std::string>> moves; // native from, to
    std::vector<std::string> folders;                       // native

    Game() : UnitPackGame("engine")
    {
        for (const auto& folder : journal.folders)
            folders.push_back(platform::toNative(taDir + "\\" + folder).string());
        for (const auto& [from, to] : journal.moves)
            moves.emplace_back(platform::toNative(taDir + "\\" + from).string(),
                               platform::toNative(taDir + "\\" + to).string());
    }
};

Game& game()
{
    static Game g;
    return g;
}

void ApplyResetFloor(benchmark::State& state)
{
    auto& g = game();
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

void ApplyResetKorvan(benchmark::State& state)
{
    auto& g = game();
    for (auto _ : state) {
        if (!g.apply())
            state.SkipWithError("the apply was refused");
        g.reset();
        platform::forgetFolderCache(); // as a new start finds it, and none left for the floor
    }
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

void PlanFloor(benchmark::State& state)
{
    buildPlan(state, 10000);
}
void PlanKorvan(benchmark::State& state)
{
    buildPlan(state, 100000);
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
BENCHMARK(ApplyResetFloor)->Name("ApplyReset/floor")->Apply(medianOf<21>);
BENCHMARK(ApplyResetKorvan)->Name("ApplyReset/korvan")->Apply(medianOf<21>);
BENCHMARK(PlanFloor)->Name("Plan/floor")->Apply(fastestOf<25>);
BENCHMARK(PlanKorvan)->Name("Plan/korvan")->Apply(fastestOf<25>);

BENCHMARK_MAIN();
