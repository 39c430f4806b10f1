#include "platform/Paths.h"

#include "platform/detail/Resolve.h"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/posix/FolderCache.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace korvan::platform {
using namespace detail;
} // namespace korvan::platform

#ifdef _WIN32
#include "windows/Paths.inc"
#else
#include "posix/FolderCache.inc"
#include "posix/Paths.inc"
#endif

namespace korvan::platform {

bool exists(std::string_view programPath)
{
    return !programPath.empty() && resolve(programPath).exists;
}

bool isFolder(std::string_view programPath)
{
    return !programPath.empty() && resolve(programPath).isDir;
}

bool isFile(std::string_view programPath)
{
    if (programPath.empty())
        return false;
    std::error_code ec;
    const auto st = fs::status(toNative(programPath), ec);
    return fs::exists(st) && !fs::is_directory(st);
}

bool isLink(std::string_view programPath)
{
    if (programPath.empty())
        return false;
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(toNative(programPath), ec));
}

bool canListFolder(std::string_view programPath)
{
    if (programPath.empty())
        return false;
    std::error_code ec;
    fs::directory_iterator it(toNative(programPath), ec);
    return !ec;
}

std::optional<std::uint64_t> fileSize(std::string_view programPath)
{
    std::error_code ec;
    auto size = fs::file_size(toNative(programPath), ec);
    if (ec)
        return std::nullopt;
    return size;
}
} // namespace korvan::platform
