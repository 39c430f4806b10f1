// The archives and game data made elsewhere, in the shared fixtures folder beside the
// repository (or where KORVAN_SHARED points); tests that use them skip where it is absent.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace korvan::test {

// The fixtures folder, when it is there.
inline std::optional<std::filesystem::path> sharedFixtures()
{
    std::filesystem::path base;
    if (const char* env = std::getenv("KORVAN_SHARED"))
        base = env;
    else
        base = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "shared";
    std::error_code ec;
    if (!std::filesystem::is_directory(base / "fixtures", ec))
        return std::nullopt;
    return base / "fixtures";
}

} // namespace korvan::test
