/*
 * Answers questions about program paths: whether something exists, its kind and size, and where it
 * lies inside a folder. Most answers pass through resolve or toNative, so names match whatever
 * their letter case. The parts that differ by system come from the included file.
 */
#include "platform/Paths.h"

#include "platform/SystemInfo.h"
#include "platform/detail/Native.h"
#include "platform/detail/Resolve.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace korvan::platform {
using namespace detail;
} // namespace korvan::platform

#ifdef _WIN32
#include "windows/Paths.inc"
#else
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
    // When no absolute path can be made, the path is returned as given.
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
    // The status follows links: a dangling link is no file, and neither is a link to a folder.
    return fs::exists(st) && !fs::is_directory(st);
}

bool isLink(std::string_view programPath)
{
    if (programPath.empty())
        return false;
    return isLinkAt(programPath);
}

bool canListFolder(std::string_view programPath)
{
    if (programPath.empty())
        return false;
    return canList(toNative(programPath));
}

std::optional<std::uint64_t> fileSize(std::string_view programPath)
{
    std::error_code ec;
    auto size = fs::file_size(toNative(programPath), ec);
    if (ec)
        return std::nullopt;
    return size;
}

bool isSafeJournalPath(std::string_view path)
{
    return text::isSafeJournalPath(path, !keepsWindowsNames());
}

std::optional<std::string> placeInside(std::string_view path, std::string_view folder)
{
    const NativePath inner = realPath(path);
    const NativePath outer = realPath(folder);
    if (inner.empty() || outer.empty())
        return std::nullopt;
    auto i = inner.begin();
    // Walks both paths together until `folder` is used up: for "/g/Maps/a" in "/g", `i` stops at
    // "Maps" and the result is "Maps\a". A path that ends first or differs lies elsewhere.
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        const bool same = i != inner.end() && sameComponent(*i, *o);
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
