// Windows hands a program one command line, which the program splits into arguments by
// fixed rules; an argument must be written so that the split gives it back unchanged.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::text {

// One argument as the Windows command-line split reads it back: quoted when it is empty or
// holds a blank or quote; inside quotes, backslashes are doubled before a quote and at the end.
std::string quoteWindowsArgument(std::string_view arg);

// The arguments a library (Qt) left in argv after taking its own out, each in its form in
// `all` (the program's arguments after its name, as the system split them): `given` is
// argv as main() got it, `left` as it is now, the same strings in the same order, fewer.
// When `all` does not match `given` argument for argument, `left` is taken as it stands.
std::vector<std::string> argumentsLeft(const std::vector<std::string>& all,
                                       std::span<char* const> given, std::span<char* const> left);

} // namespace korvan::text
