/*
 * Both functions measure UTF-8 by its lead bytes and take malformed bytes as single ones instead
 * of failing.
 */
#include "text/Utf8.h"

namespace korvan::text {

std::size_t wholeUtf8Length(std::string_view bytes)
{
    const std::size_t n = bytes.size();
    // A cut sequence has at most three of its four bytes here, so looking further back is
    // pointless.
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto b = static_cast<unsigned char>(bytes[n - back]);
        if ((b & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        // With E2 82 at the end, back is 2 and length 3, so the result is n - 2; once a third byte
        // has come, it is n.
        return length > back ? n - back : n;
    }
    return n;
}

std::size_t utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = b >= 0xF0 && b <= 0xF4   ? 4
                                   : b >= 0xE0 && b <= 0xEF ? 3
                                   : b >= 0xC2 && b <= 0xDF ? 2
                                                            : 1;
        bool whole = length <= utf8.size() - i;
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (whole && length > 1) {
            units += length == 4 ? 2 : 1;
            i += length;
        } else {
            units += 1;
            // Only one byte is skipped, so a valid sequence right after a broken one is still
            // found.
            i += 1;
        }
    }
    return units;
}

} // namespace korvan::text
