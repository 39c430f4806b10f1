#include "platform/Processes.h"

#include "platform/Paths.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Native.h"
#include "text/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace korvan::platform {
using namespace detail;
} // namespace korvan::platform

#ifdef _WIN32
#include "windows/Processes.inc"
#else
#include "posix/Processes.inc"
#endif

namespace korvan::platform {

std::optional<std::string> findOnPath(std::string_view name)
{
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return isFile(name) ? std::optional<std::string>(std::string(name)) : std::nullopt;
    auto path = environment("PATH");
    if (!path)
        return std::nullopt;
    size_t start = 0;
    while (start <= path->size()) {
        size_t end = path->find(kPathSeparator, start);
        if (end == std::string::npos)
            end = path->size();
        std::string dir = path->substr(start, end - start);
        if (!dir.empty()) {
            NativePath candidate = nativeOf(dir) / nativeOf(name);
            if (isRunnable(candidate))
                return utf8Of(candidate);
        }
        start = end + 1;
    }
    return std::nullopt;
}

ProcessLock::~ProcessLock()
{
    release();
}

bool ProcessLock::held() const
{
    return handle_ != -1;
}

} // namespace korvan::platform
