// Text files as lines: the game's files end lines with CR LF, add-ons with anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvan::text {

// Splits bytes into lines: CR LF, CR or LF end a line; a final line end adds no line.
std::vector<std::string> splitLines(std::string_view bytes);
// Calls `f` with each line splitLines would give, without copying them.
template <typename F> void forEachLine(std::string_view bytes, F&& f)
{
    std::size_t start = 0;
    const std::size_t n = bytes.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        f(bytes.substr(start, end - start));
        start = end + (end + 1 < n && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    }
}
// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

} // namespace korvan::text
