// ASCII letter case, as the game and Windows compare names. Other bytes are compared as
// they are (names are single-byte or UTF-8 text; only A-Z and a-z fold).
#pragma once

#include <string>
#include <string_view>

namespace korvan::text {

inline char lowerByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string asciiLower(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);

// The order of every listing: ignoring case, names equal but for case in byte order.
bool nameLess(std::string_view a, std::string_view b);

} // namespace korvan::text
