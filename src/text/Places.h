// A format's numbered places (%1 .. %9) filled with their parts: the one rule by which every
// text of the program with names, counts or reasons in it is put together.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace korvan::text {

// `format` appended to `out` with each %N replaced by `append(out, N - 1)` for N up to
// `count` (what a part appends is never read as a format); a %N past the parts stays as
// written. In place, with no text for each part: many lines are built this way in a row.
template <class AppendPart>
void appendPlaces(std::string& out, std::string_view format, std::size_t count, AppendPart&& append)
{
    std::size_t copied = 0; // the literal runs go whole
    for (std::size_t i = format.find('%'); i != std::string_view::npos && i + 1 < format.size();
         i = format.find('%', i + 1)) {
        const char digit = format[i + 1];
        const auto n = static_cast<std::size_t>(digit - '0');
        if (digit < '1' || digit > '9' || n > count)
            continue;
        out.append(format.substr(copied, i - copied));
        append(out, n - 1);
        copied = i + 2;
        ++i;
    }
    out.append(format.substr(copied));
}

// `format` with each %N replaced once by the N-th part (a %N inside a part stays as
// written); a %N past the parts stays too.
std::string fillPlaces(std::string_view format, std::size_t count,
                       const std::function<std::string(std::size_t)>& part);

} // namespace korvan::text
