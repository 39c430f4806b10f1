// The apply's peak memory over 100,000 files (1,000 unit releases of 100 files, half of them
// in a sub-folder), each measured in a child process as the rise of its peak resident size
// (getrusage) above the child at rest:
//
// ApplyMemory_100000/korvan: a started session (Init done, nothing to undo) laying every
// release in with moveFiles: plan, check, undo record, journal, folders and moves. The child
// takes the setup out again before it ends, outside the measurement.
// ApplyMemory_100000/floor: the paths alone: every move's source and destination as program
// paths (std::string pairs in a vector of exactly that size), as a rename loop over the
// plan would hold them.
//
// The result's "time" is the memory in bytes (as nanoseconds), so bench/run prints the
// ratio; its counter "bytes" makes bench/run show it as memory. Target: at most 1.6x.
#include "PeakMemory.h"
#include "UnitPackGame.h"
#include "engine/Session.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace korvan;

namespace {

constexpr int kReleases = 1000;
constexpr int kFiles = 100;

bench::UnitPackGame& game()
{
    static bench::UnitPackGame g("applymem", kReleases, kFiles);
    return g;
}

int floorChild()
{
    const long before = bench::peakKb();
    std::vector<std::pair<std::string, std::string>> moves;
    moves.reserve(static_cast<std::size_t>(kReleases) * kFiles);
    for (int r = 0; r < kReleases; ++r) {
        const std::string release = "Korvan\\Unit-Pack" + std::to_string(r) + "\\";
        for (int f = 0; f < kFiles; ++f) {
            const std::string name = "u" + std::to_string(r) + "_" + std::to_string(f);
            std::string to = f % 2 ? "objects3d\\" + name + ".3do" : name + ".ufo";
            moves.emplace_back(release + to, std::move(to));
        }
    }
    benchmark::DoNotOptimize(moves.data());
    std::printf("%ld %ld\n", before, bench::peakKb());
    return moves.size() == static_cast<std::size_t>(kReleases) * kFiles ? 0 : 1;
}

int korvanChild(bench::UnitPackGame& g)
{
    bool applied = false;
    {
        engine::Session session(g.host());
        session.runLockWait = std::chrono::milliseconds(0);
        session.Init(g.taDir, "");
        g.select(session);
        const long before = bench::peakKb();
        applied = session.moveFiles();
        std::printf("%ld %ld\n", before, bench::peakKb());
        std::fflush(stdout);
    }
    g.reset();
    return applied ? 0 : 1;
}

void measure(benchmark::State& state, const char* variant)
{
    const auto peak = bench::measureChildPeak(state, std::string("--child ") + variant + " '" +
                                                         game().taDir + "'");
    if (!peak)
        return;
    const double mb = *peak;
    char label[96];
    std::snprintf(label, sizeof label, "%.1f MB, %.0f bytes a file%s", mb,
                  mb * 1048576.0 / (kReleases * kFiles),
                  std::strcmp(variant, "korvan") == 0 ? "; target: 1.6x" : "");
    state.SetLabel(label);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "floor") == 0)
            return floorChild();
        // The child uses the folder the parent made.
        bench::UnitPackGame g(argv[3], kReleases, bench::UnitPackGame::Attach{});
        return korvanChild(g);
    }
    bench::registerPeakPair("ApplyMemory_100000", measure);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
