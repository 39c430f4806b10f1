// Files that must never be seen half written (selections, settings, the journal's copies).
#pragma once

#include "platform/Status.h"

#include <cstddef>
#include <string_view>

namespace korvan::platform {

// Writes a temporary file in the same folder, flushes it and renames it over the old
// file, so a crash leaves the old or the new content whole.
// The temporary is made new ("NAME.kvn-new-PID-SERIAL"), never opened over a file that is
// there.
Status atomicWrite(std::string_view programPath, std::string_view bytes);

// What a whole-file write names its temporary with, after the file's own name.
inline constexpr const char* kWriteSuffix = ".kvn-new-";
// Removes the temporaries that writers no longer running left in a folder (not below it);
// how many went. Never touches one of a running process.
size_t removeWriteLeftovers(std::string_view folderProgramPath);

} // namespace korvan::platform
