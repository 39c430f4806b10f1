/*
 * Reads and writes whole files through LockedFile, whose opening, reading and writing come from
 * the system's include at the end. The free functions open one, do their work and let its
 * destructor close it. The line functions only add splitting and joining on top of the byte
 * functions.
 */
#include "platform/Files.h"

#include "platform/FaultSeam.h"
#include "platform/Paths.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Native.h"
#include "platform/detail/Resolve.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace korvan::platform {

using namespace detail;

namespace {
constexpr int kLockTries = 20; // 20 x 50 ms: a lock held longer is reported, not waited out
constexpr auto kLockPause = std::chrono::milliseconds(50);
} // namespace

LockedFile::~LockedFile()
{
    close();
}

LockedFile::LockedFile(LockedFile&& other) noexcept
{
    *this = std::move(other);
}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept
{
    if (this != &other) {
        // The file held so far is closed first, or its handle would be lost when overwritten
        // below.
        close();
        handle_ = other.handle_;
        cutAtEnd_ = other.cutAtEnd_;
        written_ = other.written_;
        path_ = std::move(other.path_);
        // Ownership has moved: without this the other object's destructor would close the handle
        // now used here. The move constructor relies on it too.
        other.handle_ = -1;
    }
    return *this;
}

bool LockedFile::isOpen() const
{
    return handle_ != -1;
}

Result<std::string> readFile(std::string_view programPath)
{
    LockedFile f;
    if (Status opened = f.open(programPath, LockedFile::Mode::Read); !opened)
        return opened;
    return f.readAll();
}

Result<std::vector<std::string>> readLines(std::string_view programPath)
{
    auto bytes = readFile(programPath);
    if (!bytes)
        return bytes.status();
    return splitLines(*bytes);
}

Status writeFile(std::string_view programPath, std::string_view bytes)
{
    LockedFile f;
    Status status = f.open(programPath, LockedFile::Mode::Write);
    // Each step runs only if the one before went well, so the status returned is that of the first
    // failure.
    if (status)
        status = f.write(bytes);
    if (status)
        status = f.flush();
    return status;
}

Status writeLines(std::string_view programPath, const std::vector<std::string>& lines)
{
    return writeFile(programPath, joinLines(lines));
}

FolderFiles::FolderFiles(std::string_view programFolder) : folder_(programFolder) {}

std::string FolderFiles::pathOf(std::string_view name) const
{
    std::string path = folder_;
    return path.append("\\").append(name);
}

} // namespace korvan::platform

#ifdef _WIN32
#include "windows/Files.inc"
#else
#include "posix/Files.inc"
#endif
