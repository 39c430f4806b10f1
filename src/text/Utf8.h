// UTF-8 that arrives in pieces (a pipe's reads cut anywhere).
#pragma once

#include <cstddef>
#include <string_view>

namespace korvan::text {

// How many of the bytes come before a UTF-8 sequence cut off at their end: the bytes from
// there on wait for the next piece. Bytes that are no UTF-8 count as whole.
std::size_t wholeUtf8Length(std::string_view bytes);

// How many UTF-16 code units the text takes, the unit Windows counts its path limit in: two
// for a sign beyond the first 65536, one for each byte that is no UTF-8 (Windows puts one
// replacement sign in its place).
std::size_t utf16Length(std::string_view utf8);

} // namespace korvan::text
