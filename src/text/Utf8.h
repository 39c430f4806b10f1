// UTF-8 that arrives in pieces (a pipe's reads cut anywhere).
#pragma once

#include <cstddef>
#include <string_view>

namespace korvan::text {

// How many of the bytes come before a UTF-8 sequence cut off at their end: the bytes from
// there on wait for the next piece. Bytes that are no UTF-8 count as whole.
std::size_t wholeUtf8Length(std::string_view bytes);

} // namespace korvan::text
