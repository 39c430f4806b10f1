// Windows hands a program one command line, which the program splits into arguments by
// fixed rules; an argument must be written so that the split gives it back unchanged.
#pragma once

#include <string>
#include <string_view>

namespace korvan::text {

// One argument as the Windows command-line split reads it back: quoted when it is empty or
// holds a blank or quote; inside quotes, backslashes are doubled before a quote and at the end.
std::string quoteWindowsArgument(std::string_view arg);

} // namespace korvan::text
