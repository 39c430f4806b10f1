// Names from outside (release files, archive entries, folders) as a message shows them.
#pragma once

#include <string>
#include <string_view>

namespace korvan::text {

// The bytes with every control character (C0, DEL, and the C1 controls UTF-8 can spell) as
// "\xNN", so a hostile name can neither break a message's line nor drive the terminal it is
// printed on. Everything else, UTF-8 letters among it, stays as it is.
std::string printable(std::string_view name);

} // namespace korvan::text
