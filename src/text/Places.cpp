#include "text/Places.h"

namespace korvan::text {

std::string fillPlaces(std::string_view format, std::size_t count,
                       const std::function<std::string(std::size_t)>& part)
{
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(format[i + 1] - '0');
            if (n <= count) {
                out += part(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace korvan::text
