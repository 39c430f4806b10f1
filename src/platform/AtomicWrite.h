// Files that must never be seen half written (selections, settings, the journal's copies).
#pragma once

#include "platform/Status.h"

#include <string_view>

namespace korvan::platform {

// Writes a temporary file in the same folder, flushes it and renames it over the old
// file, so a crash leaves the old or the new content whole.
Status atomicWrite(std::string_view programPath, std::string_view bytes);

} // namespace korvan::platform
