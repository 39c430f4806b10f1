// A format's numbered places (%1 .. %9) filled with their parts: the one rule by which every
// text of the program with names, counts or reasons in it is put together.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace korvan::text {

// `format` with each %N replaced once by the N-th part (a %N inside a part stays as
// written); a %N past the parts stays too.
std::string fillPlaces(std::string_view format, std::size_t count,
                       const std::function<std::string(std::size_t)>& part);

} // namespace korvan::text
