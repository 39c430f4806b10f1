// Disk steps shared by moves, copies and atomic writes. Internal to platform/.
#pragma once

#include "platform/Paths.h"

namespace korvan::platform::detail {

bool syncFile(const NativePath& path); // a file or folder, flushed to the disk
// Renames without replacing what is at `to`; `err` an errno value on failure (EXDEV
// across file systems, EEXIST when the target is there).
bool renameNoReplace(const NativePath& from, const NativePath& to, int& err);

} // namespace korvan::platform::detail
