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

constexpr int kReleases = 200;
constexpr int kFilesPerRelease = 100;

struct Game
{
    stdfs::path root;
    std::string taDir;
    std::FILE* devNull = std::fopen("/dev/null", "w");
    cli::TerminalHost host{devNull, devNull, nullptr};
    engine::Journal journal;
    engine::MovePlan plan; // the apply's moves, as the journal holds them
    fs::NameList folders;

    Game()
    {
        root = stdfs::temp_directory_path() /
               ("korvan-bench-preflight-" + std::to_string(std::random_device{}()));
        for (const char* d : {"Korvan/KVN-Sel", "Korvan/KVN-Changes", "Korvan/TC-Cavedog TA",
                              "Korvan/AI-Cavedog AI", "objects3d"})
            stdfs::create_directories(root / d);
        write(root / "totala.exe", "game");
        write(root / "Korvan/KVN-Changes/Internal.txt", "MKDIRS\r\nMOVES\r\n");
        for (int r = 0; r < kReleases; ++r) {
            const stdfs::path rel = root / "Korvan" / ("Unit-Pack" + std::to_string(r));
            stdfs::create_directories(rel / "objects3d");
            for (int f = 0; f < kFilesPerRelease; ++f) {
                const std::string name = "u" + std::to_string(r) + "_" + std::to_string(f);
                write(f % 2 ? rel / "objects3d" / (name + ".3do") : rel / (name + ".ufo"), "data");
            }
        }
        taDir = platform::toProgramPath(root);
        apply();
        journal = *engine::readJournal(taDir);
        reset();
        for (const auto& folder : journal.folders)
            folders.append(folder);
        for (const auto& [from, to] : journal.moves)
            plan.addMove(from, to, "Unit", "Pack");
    }
    ~Game()
    {
        std::fclose(devNull);
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
    bool apply()
    {
        engine::Session session(host);
        session.runLockWait = {};
        session.Init(taDir, "");
        for (int r = 0; r < kReleases; ++r)
            session.cat().selUnits.append("Pack" + std::to_string(r));
        const bool applied = session.moveFiles();
        platform::forgetFolderCache();
        return applied;
    }
    void reset()
    {
        engine::Session next(host);
        next.runLockWait = {};
        next.Init(taDir, "");
        platform::forgetFolderCache();
    }
    static void write(const stdfs::path& p, const char* bytes)
    {
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::fputs(bytes, f);
        std::fclose(f);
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
    std::string error;
    engine::writeUndoRecord(g.taDir, g.folders, g.plan, report.stamps, error);
    for (auto _ : state) {
        const auto result = engine::checkUndoneFiles(g.taDir, g.journal);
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
