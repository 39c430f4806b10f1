// Disk steps shared by moves, copies and atomic writes. Internal to platform/.
#pragma once

#include "platform/Paths.h"
#include "platform/Status.h"

#include <cstdint>

namespace korvan::platform::detail {

bool syncFile(const NativePath& path); // a file or folder, flushed to the disk
// Renames without replacing what is at `to`; `err` an errno value on failure (EXDEV
// across file systems, EEXIST when the target is there).
bool renameNoReplace(const NativePath& from, const NativePath& to, int& err);
// Removes one file or empty folder; a read-only file loses that mark first (Windows refuses
// to delete it otherwise) and gets it back when it stays. False with `ec` set when it stays.
bool removeEntry(const NativePath& path, std::error_code& ec);
// Removes a file or a folder with all below it, read-only files included.
void removeAllOf(const NativePath& path, std::error_code& ec);
// Copies one file's bytes over whatever file is at `to`.
Status copyFileOver(const NativePath& from, const NativePath& to);
// Copies a file's bytes, mode and times to a new file `to` (never replacing one) and flushes
// it; `written` counts the bytes that reached it.
Status copyBytes(const NativePath& from, const NativePath& to, std::uint64_t& written);
// Flushes every file and folder below a folder, one by one: where the system has no flush of
// a whole file system.
Status syncEachBelow(std::string_view programPath);

} // namespace korvan::platform::detail
