#include "platform/Paths.h"

#include "platform/detail/Native.h"
#include "platform/detail/Resolve.h"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#include "platform/windows/Wide.h"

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

NativePath fromUtf8(std::string_view text)
{
    return nativeOf(text);
}

std::string absoluteProgramPath(std::string_view given)
{
    std::error_code ec;
    const NativePath path = fromUtf8(given);
    const NativePath absolute = std::filesystem::absolute(path, ec);
    return toProgramPath(ec ? path : absolute);
}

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
#ifdef _WIN32
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileExW(toNative(programPath).c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return detail::isLinkEntry(found);
#else
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(toNative(programPath), ec));
#endif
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

namespace {

// The path with every link on the way followed; empty when it cannot be had.
NativePath realPath(std::string_view programPath)
{
#ifdef _WIN32
    // The library follows no junction here; the system names what a handle opened.
    HANDLE h = CreateFileW(toNative(programPath).c_str(), 0,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {};
    std::wstring name(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(h, name.data(), static_cast<DWORD>(name.size()), 0);
    if (n >= name.size()) {
        name.resize(n + 1);
        n = GetFinalPathNameByHandleW(h, name.data(), static_cast<DWORD>(name.size()), 0);
    }
    CloseHandle(h);
    if (n == 0 || n >= name.size())
        return {};
    name.resize(n);
    return NativePath(name);
#else
    std::error_code ec;
    NativePath real = fs::canonical(toNative(programPath), ec);
    return ec ? NativePath() : real;
#endif
}

} // namespace

std::optional<std::string> placeInside(std::string_view path, std::string_view folder)
{
    const NativePath inner = realPath(path);
    const NativePath outer = realPath(folder);
    if (inner.empty() || outer.empty())
        return std::nullopt;
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
#ifdef _WIN32
        const bool same = i != inner.end() && equalsIgnoreCase(utf8Of(*i), utf8Of(*o));
#else
        const bool same = i != inner.end() && *i == *o;
#endif
        if (!same)
            return std::nullopt;
    }
    std::string below;
    for (; i != inner.end(); ++i)
        if (!i->empty())
            below += (below.empty() ? "" : "\\") + utf8Of(*i);
    return below;
}
} // namespace korvan::platform
