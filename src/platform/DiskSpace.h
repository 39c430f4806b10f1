// Room left on the disk that holds a folder, asked before a large write so that a full
// disk refuses the work before its first byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvan::platform {

// Bytes an unprivileged program may still write on the file system of an existing folder (a
// program path); empty optional with lastError() when it cannot be told.
std::optional<std::uint64_t> freeSpace(std::string_view programFolder);

} // namespace korvan::platform
