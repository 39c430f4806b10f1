#include "text/Places.h"

namespace korvan::text {

std::string fillPlaces(std::string_view format, std::size_t count,
                       const std::function<std::string(std::size_t)>& part)
{
    std::string out;
    out.reserve(format.size());
    appendPlaces(out, format, count, [&](std::string& to, std::size_t n) { to += part(n); });
    return out;
}

} // namespace korvan::text
