// How the platform layer words a failure as a Status. Internal to platform/.
#pragma once

#include "platform/Paths.h"
#include "platform/Status.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

namespace korvan::platform::detail {

// A failed call with its errno value; the path as the person knows it.
inline Status errnoFailure(std::string_view what, std::string_view path, int err = errno)
{
    return Status::fromCode(std::error_code(err, std::generic_category()), what, shownPath(path));
}

inline Status codeFailure(std::string_view what, std::string_view path, const std::error_code& ec)
{
    return Status::fromCode(ec, what, shownPath(path));
}

} // namespace korvan::platform::detail
