// The checks around an apply, against the work they guard, in one run.
//
// Preflight/korvan: the check of a plan of 20,000 release files from 200 release folders
// before the journal is written (every source stamped, every target folder listed, rights,
// drives, free space, letter case, the running processes); Preflight/floor: the apply of the
// same setup itself (which runs the check too, so the ratio errs high). Target: at most 0.2x.
// UndoCheck/korvan: the comparison of the 20,000 files put back with their record;
// UndoCheck/floor: the startup's undo of the same setup (which runs the comparison too).
// Target: at most 0.1x.
#include "QuietHost.h"
#include "UnitPackGame.h"
#include "cli/TerminalHost.h"
#include "engine/Journal.h"
#include "engine/MovePlan.h"
#include "engine/Preflight.h"
#include "engine/Session.h"
#include "engine/UndoCheck.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

namespace stdfs = std::filesystem;
using namespace korvan;

namespace {

// The apply's moves as a plan, as the journal holds them, and its folders.
struct Game : bench::UnitPackGame
{
    engine::MovePlan plan;
    fs::NameList folders;

    Game() : UnitPackGame("preflight")
    {
        for (const auto& folder : journal.folders)
            folders.append(folder);
        for (const auto& [from, to] : journal.moves)
            plan.addMove(from, to, "Unit", "Pack");
    }
    // Each a whole run of Korvan: the next finds no folder cache.
    bool apply()
    {
        const bool applied = UnitPackGame::apply();
        platform::forgetFolderCache();
        return applied;
    }
    void reset()
    {
        UnitPackGame::reset();
        platform::forgetFolderCache();
    }
};

Game& game()
{
    static Game g;
    return g;
}

void PreflightFloor(benchmark::State& state)
{
    auto& g = game();
    for (auto _ : state) {
        if (!g.apply())
            state.SkipWithError("the apply was refused");
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}

void PreflightKorvan(benchmark::State& state)
{
    auto& g = game();
    for (auto _ : state) {
        const auto report = engine::preflight(g.taDir, g.plan);
        if (!report.passed())
            state.SkipWithError(report.message().c_str());
        platform::forgetFolderCache(); // as an apply starts
    }
}

void UndoCheckFloor(benchmark::State& state)
{
    auto& g = game();
    for (auto _ : state) {
        state.PauseTiming();
        g.apply();
        state.ResumeTiming();
        g.reset();
    }
}

void UndoCheckKorvan(benchmark::State& state)
{
    auto& g = game();
    // The record of that journal, the files where the undo puts them.
    const auto report = engine::preflight(g.taDir, g.plan);
    if (!engine::writeUndoRecord(g.taDir, g.folders, g.plan, report.stamps)) {
        state.SkipWithError("the record could not be written");
        return;
    }
    for (auto _ : state) {
        const auto result = engine::checkUndoneFiles(g.taDir, g.journal, {});
        if (result.checked != g.journal.moves.size() || !result.changed.empty())
            state.SkipWithError("the files put back did not all check");
        platform::forgetFolderCache();
    }
}

template <int Runs> void medianOf(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Runs)->UseRealTime();
}

} // namespace

BENCHMARK(PreflightFloor)->Name("Preflight/floor")->Apply(medianOf<15>);
BENCHMARK(PreflightKorvan)->Name("Preflight/korvan")->Apply(medianOf<15>);
BENCHMARK(UndoCheckFloor)->Name("UndoCheck/floor")->Apply(medianOf<15>);
BENCHMARK(UndoCheckKorvan)->Name("UndoCheck/korvan")->Apply(medianOf<15>);

BENCHMARK_MAIN();
