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

// The order of every listing: ignoring case, names equal but for case in byte order. An
// object rather than a function, so that the sorts of large listings inline it.
struct NameLess
{
    bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto x = static_cast<unsigned char>(lowerByte(a[i]));
            const auto y = static_cast<unsigned char>(lowerByte(b[i]));
            if (x != y)
                return x < y;
        }
        if (a.size() != b.size())
            return a.size() < b.size();
        return a < b;
    }
};
inline constexpr NameLess nameLess{};

} // namespace korvan::text
