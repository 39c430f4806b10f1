// Peak memory measured in a child process: the benchmark program runs itself again with its
// own arguments, and the child prints its peak resident size before and after the work.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace korvan::bench {

// The peak resident size so far, in KiB.
inline long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs this program with `arguments`; the KiB the child's peak rose by, as it printed it
// ("before peak").
inline std::optional<double> childPeakMb(const std::string& arguments)
{
    const std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() + " " + arguments;
    std::FILE* pipe = popen(command.c_str(), "r");
    long before = 0, peak = 0;
    const bool read = pipe && std::fscanf(pipe, "%ld %ld", &before, &peak) == 2;
    if (pipe)
        pclose(pipe);
    if (!read)
        return std::nullopt;
    return (peak - before) / 1024.0;
}

// Each pass runs a child with `arguments` and takes its peak as the result's "time" (the
// bytes as nanoseconds) with the counter "bytes", so bench/run shows it as memory; the MB of
// the last pass, or nothing when a child measured nothing.
inline std::optional<double> measureChildPeak(benchmark::State& state, const std::string& arguments)
{
    std::optional<double> mb;
    for (auto _ : state) {
        mb = childPeakMb(arguments);
        if (!mb) {
            state.SkipWithError("the child measured nothing");
            break;
        }
        state.SetIterationTime(*mb * 1048576.0 * 1e-9);
        state.counters["bytes"] = *mb * 1048576.0;
    }
    return mb;
}

// GROUP/floor and GROUP/korvan, each one pass of `measure(state, variant)` a repetition.
template <class Measure> void registerPeakPair(const std::string& group, Measure measure)
{
    for (const char* variant : {"floor", "korvan"})
        benchmark::RegisterBenchmark(
            (group + "/" + variant).c_str(),
            [variant, measure](benchmark::State& s) { measure(s, variant); })
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
}

} // namespace korvan::bench
