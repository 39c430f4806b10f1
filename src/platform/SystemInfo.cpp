#include "platform/SystemInfo.h"

#include "platform/Paths.h"
#include "platform/detail/Native.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#ifdef _WIN32
// The process list's header needs the Windows header first.
// clang-format off
#include <windows.h>
#include <tlhelp32.h>
// clang-format on
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace stdfs = std::filesystem;

#ifdef _WIN32
#include "windows/SystemInfo.inc"
#else
#include "posix/SystemInfo.inc"
#endif

namespace korvan::platform {

FileStamp stampOf(std::string_view programPath)
{
    const size_t cut = programPath.find_last_of('\\');
    if (cut == std::string_view::npos)
        return stampNames("", {programPath}).front();
    return stampNames(programPath.substr(0, cut), {programPath.substr(cut + 1)}).front();
}

std::vector<std::vector<FileStamp>> stampFolders(const std::vector<NamesInFolder>& batch)
{
    std::vector<std::vector<FileStamp>> stamps(batch.size());
    size_t names = 0;
    for (const auto& f : batch)
        names += f.names.size();
    constexpr size_t kNamesPerThread = 2000; // below this a thread costs more than it saves
    const size_t threads = std::min<size_t>(
        {8, std::max(1u, std::thread::hardware_concurrency()), names / kNamesPerThread + 1});
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < batch.size(); i = next++)
            stamps[i] = stampNames(batch[i].folder, batch[i].names);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (auto& h : helpers)
        h.join();
    return stamps;
}

} // namespace korvan::platform
