// The checks around an apply, each against the system calls it cannot do without.
//
// Preflight/korvan: the check of a plan of 20,000 release files from 200 release folders
// before the journal is written (every source stamped, every target folder listed, rights,
// drives, free space, letter case, the running processes); Preflight/floor: every source
// looked at with lstat and every target folder read once with opendir/readdir. Target: at
// most 1.5x (0.55x to 1.04x between runs on a shared machine).
// UndoCheck/korvan: the comparison of the 20,000 files put back with their record;
// UndoCheck/floor: the record file read whole and every file put back looked at with lstat.
// Target: at most 1x.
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
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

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
        std::set<std::string> targets;
        for (const auto& [from, to] : journal.moves) {
            plan.addMove(from, to, "Unit", "Pack");
            sources.push_back(platform::toNative(taDir + "\\" + from).string());
            const std::string folder = platform::toNative(taDir + "\\" + to).parent_path().string();
            targets.insert(folder);
        }
        targetFolders.assign(targets.begin(), targets.end());
        record = (root / "Korvan/KVN-Changes/Check.txt").string();
        platform::forgetFolderCache();
    }
    std::vector<std::string> sources;       // native, where the files are before an apply
    std::vector<std::string> targetFolders; // native
    std::string record;                     // the undo record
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
        std::size_t seen = 0;
        struct stat st
        {
        };
        for (const auto& source : g.sources)
            seen += ::lstat(source.c_str(), &st) == 0;
        for (const auto& folder : g.targetFolders)
            if (DIR* d = ::opendir(folder.c_str())) {
                while (::readdir(d))
                    ++seen;
                ::closedir(d);
            }
        benchmark::DoNotOptimize(seen);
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
    state.SetLabel("target: 1.5x");
}

void UndoCheckFloor(benchmark::State& state)
{
    auto& g = game();
    // The record as the check reads it.
    const auto report = engine::preflight(g.taDir, g.plan);
    if (!engine::writeUndoRecord(g.taDir, g.folders, g.plan, report.stamps)) {
        state.SkipWithError("the record could not be written");
        return;
    }
    platform::forgetFolderCache();
    std::string bytes;
    for (auto _ : state) {
        const int fd = ::open(g.record.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st
        {
        };
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            state.SkipWithError("no record");
            break;
        }
        bytes.resize(static_cast<std::size_t>(st.st_size));
        benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
        ::close(fd);
        std::size_t seen = 0;
        for (const auto& source : g.sources)
            seen += ::lstat(source.c_str(), &st) == 0;
        benchmark::DoNotOptimize(seen);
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
    state.SetLabel("target: 1x");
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
