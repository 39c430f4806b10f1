// What the TA directory cleaner leaves in the game folder's top level.
#pragma once

#include <string>
#include <string_view>

namespace korvan::engine {

// A top-level file the cleaner keeps: the game's own files and Korvan's programs, the running
// one (`selfProgram`, a program path) whatever its name.
bool cleanerKeepsFile(std::string_view name, const std::string& selfProgram);
// A top-level folder the cleaner keeps: the data directory and "CleanedFiles".
bool cleanerKeepsFolder(std::string_view name);

} // namespace korvan::engine
