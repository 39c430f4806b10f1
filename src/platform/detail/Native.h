// Program paths hold UTF-8; a native path is what the system takes (UTF-16 on Windows).
// Shared code turns one into the other only through these. Internal to platform/.
#pragma once

#include "platform/Paths.h"

#include <string>
#include <string_view>

namespace korvan::platform::detail {

NativePath nativeOf(std::string_view utf8);
std::string utf8Of(const NativePath& path);

} // namespace korvan::platform::detail
