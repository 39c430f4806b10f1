// Text files as lines: the game's files end lines with CR LF, add-ons with anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvan::text {

// Splits bytes into lines: CR LF, CR or LF end a line; a final line end adds no line.
std::vector<std::string> splitLines(std::string_view bytes);
// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

} // namespace korvan::text
