#include "platform/SystemInfo.h"

#include "platform/Paths.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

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
        return stampNames("", {std::string(programPath)}).front();
    return stampNames(programPath.substr(0, cut), {std::string(programPath.substr(cut + 1))})
        .front();
}

} // namespace korvan::platform
