// Peak memory measured in a child process: the benchmark program runs itself again with its
// own arguments, and the child prints its peak resident size before and after the work.
#pragma once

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

} // namespace korvan::bench
