#include "platform/Files.h"

#include "platform/Paths.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Resolve.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
        close();
        handle_ = other.handle_;
        cutAtEnd_ = other.cutAtEnd_;
        written_ = other.written_;
        other.handle_ = -1;
    }
    return *this;
}

bool LockedFile::isOpen() const
{
    return handle_ != -1;
}

std::optional<std::string> readFile(std::string_view programPath)
{
    LockedFile f;
    if (!f.open(programPath, LockedFile::Mode::Read))
        return std::nullopt;
    return f.readAll();
}

std::optional<std::vector<std::string>> readLines(std::string_view programPath)
{
    auto bytes = readFile(programPath);
    if (!bytes)
        return std::nullopt;
    return splitLines(*bytes);
}

bool writeFile(std::string_view programPath, std::string_view bytes)
{
    LockedFile f;
    return f.open(programPath, LockedFile::Mode::Write) && f.write(bytes) && f.flush();
}

bool writeLines(std::string_view programPath, const std::vector<std::string>& lines)
{
    return writeFile(programPath, joinLines(lines));
}
} // namespace korvan::platform

#ifdef _WIN32
#include "windows/Files.inc"
#else
#include "posix/Files.inc"
#endif
