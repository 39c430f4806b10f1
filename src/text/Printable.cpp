/*
 * Makes control characters in a name visible as \xNN, with a quick path for names that hold no
 * suspect byte and a byte-by-byte walk for the rest.
 */
#include "text/Printable.h"

#include <algorithm>

namespace korvan::text {

std::string printable(std::string_view name)
{
    static const char hex[] = "0123456789ABCDEF";
    // Nearly every name has nothing to escape: it is copied whole (a log line per moved file).
    const auto plain = [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        // 0xC2 may lead a C1 control, so such a name goes to the loop, which looks at the byte
        // after it.
        return c >= 0x20 && c != 0x7F && c != 0xC2;
    };
    if (std::all_of(name.begin(), name.end(), plain))
        return std::string(name);
    std::string out;
    out.reserve(name.size());
    auto escape = [&](unsigned char b) { out += {'\\', 'x', hex[b >> 4], hex[b & 15]}; };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const auto after = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        // C2 9B becomes the eight characters \xC2\x9B, while C2 A9 is an ordinary sign and is
        // copied.
        if (c == 0xC2 && after >= 0x80 && after <= 0x9F) {
            escape(c);
            escape(after);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            escape(c);
        } else {
            out += name[i];
        }
    }
    return out;
}

} // namespace korvan::text
