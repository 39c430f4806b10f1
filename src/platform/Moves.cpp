#include "platform/Moves.h"

#include "platform/detail/Disk.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Resolve.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/posix/FolderCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
#include "windows/Moves.inc"
#else
#include "posix/Moves.inc"
#endif

namespace korvan::platform {

using namespace detail;

namespace {

// Copies a file's bytes, permissions and times, and flushes the copy.
bool copyOneFile(const NativePath& from, const NativePath& to)
{
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return failCode("Cannot copy", from.string(), ec);
    auto t = fs::last_write_time(from, ec);
    if (!ec)
        fs::last_write_time(to, t, ec);
    syncFile(to);
    return true;
}

bool copyTree(const NativePath& from, const NativePath& to)
{
    std::error_code ec;
    if (!fs::is_directory(from, ec))
        return copyOneFile(from, to);
    fs::create_directories(to, ec);
    if (ec)
        return failCode("Cannot make the folder", to.string(), ec);
    bool ok = true;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        ok = copyTree(it->path(), to / it->path().filename()) && ok;
    if (ec)
        return failCode("Cannot list", from.string(), ec);
    return ok;
}

// Makes the missing folders of `folder`, telling the resolver about each.
bool makeParents(const NativePath& folder)
{
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec))
        return true;
    NativePath top = folder;
    while (top.has_parent_path() && top.parent_path() != top && !fs::exists(top.parent_path(), ec))
        top = top.parent_path();
    fs::create_directories(folder, ec);
    noteState(top);
    return fs::is_directory(folder, ec);
}

} // namespace

MoveResult moveEntry(std::string_view from, std::string_view to)
{
    // The common case, where the system has a quick way for it.
    if (const auto done = fastMove(from, to))
        return *done;
    const Resolved src = resolve(from, true, true);
    if (from.empty() || !src.exists) {
        fail("The source \"" + std::string(from) + "\" is missing");
        return MoveResult::SourceMissing;
    }
    if (to.empty()) {
        fail("No target given");
        return MoveResult::Failed;
    }
    const Resolved dstInfo = resolve(to, false);
    NativePath srcPath = src.native;
    NativePath dst = dstInfo.native;
    std::error_code ec;
    if (dstInfo.exists) {
        // The same entry named in other letter case: a rename of its spelling.
        auto lastName = [](std::string_view path) {
            const size_t cut = path.find_last_of("\\/");
            return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
        };
        const std::string givenName = lastName(to);
        if (!fs::equivalent(srcPath, dst, ec) || srcPath.filename().string() == givenName ||
            lastName(from) == givenName) {
            fail("The target \"" + std::string(to) + "\" exists already");
            return MoveResult::TargetExists;
        }
        dst = dst.parent_path() / givenName;
        const NativePath step = dst.parent_path() / (dst.filename().string() + ".kvn-case");
        int err = 0;
        if (src.isDir)
            forgetBelow(srcPath);
        const bool ok = renameNoReplace(srcPath, step, err) && renameNoReplace(step, dst, err);
        noteState(srcPath);
        noteState(step);
        noteState(dst);
        if (ok)
            return MoveResult::Moved;
        failErrno("Cannot rename", from, err);
        return MoveResult::Failed;
    }
    if (!dstInfo.parentKnown)
        makeParents(dst.parent_path());
    if (src.isDir)
        forgetBelow(srcPath);
    int err = 0;
    if (renameNoReplace(srcPath, dst, err)) {
        noteChange(srcPath, false);
        noteChange(dst, true, src.isDir ? 1 : 0);
        return MoveResult::Moved;
    }
    if (err == EEXIST || err == ENOTEMPTY) {
        failErrno("Cannot move", from, err);
        return MoveResult::TargetExists;
    }
    if (err != EXDEV) {
        failErrno("Cannot move", from, err);
        return MoveResult::Failed;
    }
    // Another file system: copy, flush, and only then remove the source.
    const bool copied = copyTree(srcPath, dst);
    if (!copied) {
        std::error_code ignored;
        fs::remove_all(dst, ignored);
        forgetBelow(dst);
        noteState(dst);
        return MoveResult::Failed;
    }
    noteState(dst);
    fs::remove_all(srcPath, ec);
    noteState(srcPath);
    if (ec) {
        failCode("Moved, but cannot remove", from, ec);
        return MoveResult::Failed;
    }
    return MoveResult::Moved;
}

bool movePath(std::string_view from, std::string_view to)
{
    return moveEntry(from, to) == MoveResult::Moved;
}

bool copyPath(std::string_view from, std::string_view to)
{
    const NativePath src = toNative(from);
    const NativePath dst = toNative(to);
    std::error_code ec;
    if (!fs::exists(src, ec))
        return fail("The source \"" + std::string(from) + "\" is missing");
    makeParents(dst.parent_path());
    forgetBelow(dst);
    const bool ok = copyTree(src, dst);
    noteState(dst);
    return ok;
}

bool removeFile(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(p, ec)))
        return fail("\"" + std::string(programPath) + "\" is a folder");
    const bool removed = fs::remove(p, ec);
    noteState(p);
    if (!removed)
        return ec ? failCode("Cannot delete", programPath, ec)
                  : fail("\"" + std::string(programPath) + "\" is missing");
    return true;
}

bool removeTree(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    fs::remove_all(p, ec);
    forgetBelow(p);
    noteState(p);
    if (ec)
        return failCode("Cannot delete", programPath, ec);
    return true;
}

bool makeFolder(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    fs::create_directory(p, ec);
    noteState(p);
    if (fs::is_directory(p, ec))
        return true;
    return failCode("Cannot make the folder", programPath, ec);
}

bool makeFolders(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    if (makeParents(p))
        return true;
    return failCode("Cannot make the folder", programPath, ec);
}

bool removeFolder(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(p, ec)))
        return fail("\"" + std::string(programPath) + "\" is no folder");
    const bool removed = fs::remove(p, ec);
    forgetBelow(p);
    noteState(p);
    if (!removed)
        return failCode("Cannot remove the folder", programPath, ec);
    return true;
}

} // namespace korvan::platform
