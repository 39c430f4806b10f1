#include "platform/AtomicWrite.h"

#include "platform/FaultSeam.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/detail/Disk.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Native.h"
#include "platform/detail/Resolve.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include "platform/windows/Wide.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
#include "windows/AtomicWrite.inc"
#else
#include "posix/AtomicWrite.inc"
#endif

namespace korvan::platform {

using namespace detail;

Status atomicWrite(std::string_view programPath, std::string_view bytes)
{
    if (const int injected = faults::check(faults::Step::AtomicWrite, programPath))
        return Status::fromCode(std::error_code(injected, std::generic_category()), "Cannot write",
                                programPath);
    const NativePath target = toNative(programPath);
    const NativePath temp =
        target.parent_path() /
        nativeOf(utf8Of(target.filename()) + ".kvn-new-" + std::to_string(currentProcessId()));
    LockedFile guard;
    if (Status held = holdOldFile(programPath, target, guard); !held)
        return held;
    {
        LockedFile out;
        Status written = out.open(toProgramPath(temp), LockedFile::Mode::Write);
        if (written)
            written = out.write(bytes);
        if (written)
            written = out.flush();
        if (!written) {
            std::error_code ec;
            fs::remove(temp, ec);
            noteState(temp);
            return written;
        }
    }
    return replaceWithTemp(programPath, target, temp);
}

} // namespace korvan::platform
