#include "platform/DiskSpace.h"

#include "platform/Platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <sys/statvfs.h>
#endif

namespace korvan::platform {

std::optional<std::uint64_t> freeSpace(std::string_view programFolder)
{
    const NativePath folder = toNative(programFolder);
#ifdef _WIN32
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    return available.QuadPart;
#else
    struct statvfs st
    {
    };
    if (::statvfs(folder.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
#endif
}

} // namespace korvan::platform
