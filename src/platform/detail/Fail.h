// How the platform layer records a failure for lastError(). Internal to platform/.
#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

namespace korvan::platform::detail {

bool fail(std::string text); // always false
bool failErrno(std::string_view what, std::string_view path, int err = errno);
bool failCode(std::string_view what, std::string_view path, const std::error_code& ec);

} // namespace korvan::platform::detail
