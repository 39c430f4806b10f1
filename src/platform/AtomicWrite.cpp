/*
 * Replaces a file's content whole by writing a temporary beside it and then swapping that in, and
 * clears away temporaries whose writer is dead. A write takes hold of the old file, makes and
 * flushes the temporary, closes it and hands it to the replacing step; a failure on the way
 * returns its status. The two halves share the name form built from kWriteSuffix, process number
 * and serial: the cleaner reads the process number back out of it, so a change to one must be made
 * in the other.
 */
#include "platform/AtomicWrite.h"

#include "platform/FaultSeam.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/detail/Disk.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Native.h"
#include "platform/detail/Resolve.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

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
    // Declared at function level so that it lives until the return, past the replacement below.
    LockedFile guard;
    if (Status held = holdOldFile(programPath, target, guard); !held)
        return held;
    NativePath temp;
    {
        // The inner block closes the temporary through this object's destructor before the
        // replacement starts.
        LockedFile out;
        // A name of this process and this write alone, made new: never a file another writer
        // holds or a link someone put there. One left by a dead process of the same number
        // is passed over.
        static std::atomic<unsigned> serial{0};
        Status written;
        for (int tries = 0; tries < 100; ++tries) {
            temp = target.parent_path() /
                   nativeOf(utf8Of(target.filename()) + kWriteSuffix +
                            std::to_string(currentProcessId()) + "-" +
                            std::to_string(serial.fetch_add(1, std::memory_order_relaxed)));
            written = out.open(toProgramPath(temp), LockedFile::Mode::CreateNew);
            // Only a taken name is worth another serial; any other error, such as a missing
            // folder, would come again, so it ends the loop at once.
            if (written || !written.is(std::errc::file_exists))
                break;
        }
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
    // By now the temporary is complete and closed, so a fault here stands for a failed rename: the
    // new content goes and the target has not been touched.
    if (const int injected = faults::check(faults::Step::Replace, programPath)) {
        std::error_code ec;
        fs::remove(temp, ec);
        noteState(temp);
        return Status::fromCode(std::error_code(injected, std::generic_category()),
                                "Cannot replace", programPath);
    }
    return replaceWithTemp(programPath, target, temp);
}

size_t removeWriteLeftovers(std::string_view folderProgramPath)
{
    const NativePath folder = toNative(folderProgramPath);
    const std::string suffix = kWriteSuffix;
    size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = utf8Of(it->path().filename());
        // The last suffix counts, as the file's own name may contain one too. At position 0 there
        // is no file name before it, so it is no temporary of ours.
        const size_t at = name.rfind(suffix);
        if (at == std::string::npos || at == 0)
            continue;
        // NAME.kvn-new-PID-SERIAL (or NAME.kvn-new-PID from older versions).
        const std::string rest = name.substr(at + suffix.size());
        const size_t dash = rest.find('-');
        const std::string pidText = rest.substr(0, dash);
        // For "a.txt.kvn-new-12-3" the rest is "12-3" and the process number "12". "12-" and
        // "12-3-4" are passed over: after the first dash there must be digits and nothing else.
        if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string::npos ||
            (dash != std::string::npos &&
             (dash + 1 == rest.size() ||
              rest.find_first_not_of("0123456789", dash + 1) != std::string::npos)))
            continue;
        // Eighteen digits always fit 64 bits, so a longer run of digits in a name cannot make
        // stoll throw.
        const std::int64_t pid = std::stoll(pidText.substr(0, 18));
        // A writer still running (this one among them) is never disturbed.
        if (pid == currentProcessId() || isProcessAlive(pid))
            continue;
        std::error_code st;
        // symlink_status looks at the entry itself, so a link with such a name is passed over, as
        // a folder is.
        if (!fs::is_regular_file(fs::symlink_status(it->path(), st)))
            continue;
        std::error_code gone;
        if (removeEntry(it->path(), gone)) {
            noteState(it->path());
            ++removed;
        }
    }
    return removed;
}

} // namespace korvan::platform
