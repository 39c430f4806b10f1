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
// Copies one file's bytes over whatever file is at `to`.
Status copyFileOver(const NativePath& from, const NativePath& to);
// Copies a file's bytes, mode and times to a new file `to` (never replacing one) and flushes
// it; `written` counts the bytes that reached it.
Status copyBytes(const NativePath& from, const NativePath& to, std::uint64_t& written);

} // namespace korvan::platform::detail
