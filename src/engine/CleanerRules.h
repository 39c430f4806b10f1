// What the TA directory cleaner leaves in the game folder's top level.
#pragma once

#include "catalogue/OwnFiles.h"

#include <string_view>

namespace korvan::engine {

// A top-level file the cleaner keeps: the game's own files and Korvan's (`own`).
bool cleanerKeepsFile(std::string_view name, const catalogue::OwnFiles& own);
// A top-level folder the cleaner keeps: "CleanedFiles" and Korvan's (the data directory, the
// folders the installation brought).
bool cleanerKeepsFolder(std::string_view name, const catalogue::OwnFiles& own);

} // namespace korvan::engine
