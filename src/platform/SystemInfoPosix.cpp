/*
 * Answers the questions about files, file systems and processes with POSIX calls, and on Linux
 * with /proc. Program paths go through toNative before the system sees them. Stamps share one
 * conversion from struct stat, whether they come from a list of names or a tree scan; the first
 * follows links, the second does not. Questions about a place that may not exist yet first climb
 * to a folder that does. Failures carry the errno value beside a readable text.
 */
#ifndef _WIN32
#include "platform/SystemInfo.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace korvan::platform {

namespace {

template <typename T> SysResult<T> failure(std::string_view what, std::string_view path, int err)
{
    return SysResult<T>::failure(err, std::string(what) + " \"" + std::string(path) +
                                          "\": " + std::strerror(err));
}

std::int64_t nanoseconds(const struct timespec& t)
{
    // Widened before multiplying, so that the product is computed in 64 bits even where time_t is
    // narrower.
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp stampFrom(const struct stat& st)
{
    FileStamp s;
    s.found = true;
    s.folder = S_ISDIR(st.st_mode);
    // What st_size holds for a folder depends on the file system, so folders count as 0 and
    // compare equal across disks.
    s.size = s.folder ? 0 : static_cast<std::uint64_t>(st.st_size);
    s.modified = nanoseconds(st.st_mtim);
    return s;
}

FileStamp statAt(int dirFd, const char* name)
{
    struct stat st;
    // Flag 0 follows links. The second call looks at the link itself, and so finds one whose
    // target cannot be reached.
    if (::fstatat(dirFd, name, &st, 0) == 0)
        return stampFrom(st);
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        FileStamp dangling = stampFrom(st);
        // For a link st_size is the length of the target's text, which says nothing about a file.
        dangling.size = 0;
        return dangling;
    }
    return {};
}

// The nearest existing folder at or above a native path.
NativePath existingAtOrAbove(NativePath p)
{
    struct stat st;
    while (!p.empty()) {
        // A path that names a file answers with the folder holding it.
        if (::stat(p.c_str(), &st) == 0)
            return S_ISDIR(st.st_mode) ? p : p.parent_path();
        // The root is its own parent; without this check the climb would never end there.
        if (p == p.parent_path())
            break;
        p = p.parent_path();
    }
    // A relative path of which nothing exists shrinks to the empty path, which stands for the
    // current folder.
    return p.empty() ? NativePath(".") : p;
}

} // namespace

std::vector<FileStamp> stampNames(std::string_view folder, const std::vector<std::string>& names)
{
    std::vector<FileStamp> stamps(names.size());
    const NativePath dir = folder.empty() ? NativePath(".") : toNative(folder);
    // One descriptor serves the whole list, so the folder's path is not walked again for each
    // name. A failed open is no error here: fd stays negative and each name takes the slower way
    // below.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string spelled;
    for (size_t i = 0; i < names.size(); ++i) {
        if (fd >= 0)
            stamps[i] = statAt(fd, names[i].c_str());
        if (!stamps[i].found) {
            // Spelled otherwise on the disk, or the folder itself spelled otherwise.
            spelled.assign(folder).append(folder.empty() ? "" : "\\").append(names[i]);
            // A name missing here too keeps its default stamp with found false, so the result
            // still lines up with the names.
            stamps[i] = statAt(AT_FDCWD, toNative(spelled).c_str());
        }
    }
    if (fd >= 0)
        ::close(fd);
    return stamps;
}

SysResult<std::vector<std::string>> entryNames(std::string_view folder)
{
    const NativePath dir = toNative(folder);
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return failure<std::vector<std::string>>("Cannot list the folder", dir.string(), errno);
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        // A backslash separates the parts of a program path, so a name holding one could not be
        // told from a folder and a file.
        if (name == "." || name == ".." || name.find('\\') != std::string_view::npos)
            continue;
        names.emplace_back(name);
    }
    ::closedir(d);
    return names;
}

namespace {
// Appends the entries of one folder, then goes into its subfolders: with folders a and b the order
// is a, b, a\x, b\y. The prefix is empty at the top and otherwise ends with a backslash. False
// stops the whole scan, with error and code set.
bool scanInto(const NativePath& dir, const std::string& prefix, std::string_view skipTop,
              std::vector<TreeEntry>& out, std::string& error, int& code)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!d) {
        // Saved at once, since building the text and closing the descriptor may change errno.
        code = errno;
        error = "Cannot list the folder \"" + dir.string() + "\": " + std::strerror(code);
        // fdopendir takes the descriptor over only when it succeeds, after which closedir closes
        // it. Only on failure is it still ours to close.
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    std::vector<std::string> folders;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == ".." || name.find('\\') != std::string_view::npos)
            continue;
        if (prefix.empty() && equalsIgnoreCase(name, skipTop))
            continue;
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        TreeEntry entry{prefix + std::string(name), stampFrom(st)};
        // The stat did not follow links, so a link to a folder is no folder here. That keeps a
        // link that points upwards from looping the scan.
        if (S_ISDIR(st.st_mode))
            folders.emplace_back(name);
        out.push_back(std::move(entry));
    }
    ::closedir(d);
    // Runs after closedir, so a deep tree holds no chain of open folders.
    for (const auto& name : folders)
        if (!scanInto(dir / name, prefix + name + "\\", skipTop, out, error, code))
            return false;
    return true;
}
} // namespace

SysResult<std::vector<TreeEntry>> scanTree(std::string_view folder, std::string_view skipTop)
{
    std::vector<TreeEntry> out;
    std::string error;
    int code = 0;
    if (!scanInto(toNative(folder), "", skipTop, out, error, code))
        return SysResult<std::vector<TreeEntry>>::failure(code, error);
    return out;
}

SysResult<std::uint64_t> deviceOf(std::string_view programPath)
{
    const NativePath dir = existingAtOrAbove(toNative(programPath));
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0)
        return failure<std::uint64_t>("Cannot look at", dir.string(), errno);
    return static_cast<std::uint64_t>(st.st_dev);
}

SysResult<std::uint64_t> freeBytes(std::string_view programPath)
{
    const NativePath dir = existingAtOrAbove(toNative(programPath));
    struct statvfs vfs;
    if (::statvfs(dir.c_str(), &vfs) != 0)
        return failure<std::uint64_t>("Cannot ask for the free space of", dir.string(), errno);
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
    // bytes give 4096000. The cast keeps the product in 64 bits.
    return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

SysResult<bool> canWriteFolder(std::string_view programPath)
{
    const NativePath dir = existingAtOrAbove(toNative(programPath));
    // The effective user, as the moves will run: a set-user program or root's own rights.
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return true;
    // These codes are a plain no. Other errors mean the question could not be answered, and are
    // reported as such.
    if (errno == EACCES || errno == EROFS || errno == EPERM)
        return false;
    return failure<bool>("Cannot check the rights on", dir.string(), errno);
}

SysResult<std::vector<ProcessInfo>> processes()
{
    std::vector<ProcessInfo> list;
#ifdef __linux__
    DIR* d = ::opendir("/proc");
    if (!d)
        return failure<std::vector<ProcessInfo>>("Cannot list the processes in", "/proc", errno);
    const std::int64_t self = ::getpid();
    while (const dirent* e = ::readdir(d)) {
        char* end = nullptr;
        const long long pid = std::strtoll(e->d_name, &end, 10);
        // Only names that are wholly a number are processes: "self" parses to 0, and "12x" leaves
        // end on the x.
        if (pid <= 0 || *end != '\0' || pid == self)
            continue;
        ProcessInfo p;
        p.pid = pid;
        const std::string base = std::string("/proc/") + e->d_name;
        char image[PATH_MAX];
        const ssize_t n = ::readlink((base + "/exe").c_str(), image, sizeof image - 1);
        // readlink writes no closing NUL, so the length it returns sets the end.
        if (n > 0)
            p.image = std::string(image, static_cast<size_t>(n));
        // The first word ends at the first NUL; another user's process may refuse both.
        const int fd = ::open((base + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            char word[PATH_MAX];
            const ssize_t got = ::read(fd, word, sizeof word - 1);
            ::close(fd);
            // The read may stop before a NUL, so the search is bounded by the bytes received.
            if (got > 0)
                p.commandWord.assign(word, ::strnlen(word, static_cast<size_t>(got)));
        }
        // An entry that told neither image nor command word could not be matched with anything.
        if (!p.image.empty() || !p.commandWord.empty())
            list.push_back(std::move(p));
    }
    ::closedir(d);
#endif
    return list;
}

bool sameFile(const NativePath& a, const NativePath& b)
{
    struct stat sa, sb;
    // Inode numbers are unique only within one device, so both must agree. stat follows links, so
    // a link and its target are one file; a path that cannot be looked at makes the answer false.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace korvan::platform
#endif
