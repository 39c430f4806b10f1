#include "platform/NewFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvan::platform {

namespace {

#ifndef _WIN32
bool failWith(std::string& error, const char* what, const NativePath& path, int err)
{
    error = std::string(what) + " \"" + path.string() + "\": " + std::strerror(err);
    return false;
}
#else
bool failWith(std::string& error, const char* what, const NativePath& path, DWORD code)
{
    error = std::string(what) + " \"" + path.u8string() + "\" (error " + std::to_string(code) + ")";
    return false;
}
#endif

} // namespace

bool makeNewFolder(const NativePath& path, std::string& error)
{
#ifdef _WIN32
    if (CreateDirectoryW(path.c_str(), nullptr))
        return true;
    const DWORD code = GetLastError();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (code == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
    return failWith(error, "Cannot make the folder", path, code);
#else
    if (::mkdir(path.c_str(), 0755) == 0)
        return true;
    const int err = errno;
    struct stat st
    {
    };
    if (err == EEXIST && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    return failWith(error, "Cannot make the folder", path, err);
#endif
}

NewFile::~NewFile()
{
    std::string ignored;
    close(0, ignored);
}

bool NewFile::create(const NativePath& path, std::string& error)
{
#ifdef _WIN32
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return failWith(error, "Cannot create", path, GetLastError());
    handle_ = h;
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return failWith(error, "Cannot create", path, errno);
    fd_ = fd;
#endif
    return true;
}

bool NewFile::write(const void* data, std::size_t size, std::string& error)
{
    const char* p = static_cast<const char*>(data);
#ifdef _WIN32
    while (size > 0) {
        const DWORD part = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(static_cast<HANDLE>(handle_), p, part, &written, nullptr))
            return failWith(error, "Cannot write", NativePath(), GetLastError());
        p += written;
        size -= written;
    }
#else
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = std::string("Cannot write: ") + std::strerror(errno);
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
#endif
    return true;
}

bool NewFile::close(std::int64_t time, std::string& error)
{
    bool ok = true;
#ifdef _WIN32
    if (!handle_)
        return true;
    if (time != 0) {
        // Seconds since 1970 to 100 ns units since 1601.
        const ULONGLONG ticks = static_cast<ULONGLONG>(time) * 10000000ULL + 116444736000000000ULL;
        FILETIME ft{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
        SetFileTime(static_cast<HANDLE>(handle_), nullptr, nullptr, &ft);
    }
    if (!CloseHandle(static_cast<HANDLE>(handle_)))
        ok = failWith(error, "Cannot close", NativePath(), GetLastError());
    handle_ = nullptr;
#else
    if (fd_ < 0)
        return true;
    if (time != 0) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(time), 0}};
        ::futimens(fd_, times);
    }
    if (::close(fd_) != 0) {
        error = std::string("Cannot close: ") + std::strerror(errno);
        ok = false;
    }
    fd_ = -1;
#endif
    return ok;
}

} // namespace korvan::platform
