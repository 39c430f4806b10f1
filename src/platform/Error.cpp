#include "platform/Error.h"

#include "platform/Paths.h"
#include "platform/detail/Fail.h"

#include <cstring>

namespace korvan::platform {

namespace {
thread_local std::string gLastError;
} // namespace

const std::string& lastError()
{
    return gLastError;
}

namespace detail {

bool fail(std::string text)
{
    gLastError = std::move(text);
    return false;
}

// The texts are for messages: the path in the system's own form.
bool failErrno(std::string_view what, std::string_view path, int err)
{
    return fail(std::string(what) + " \"" + shownPath(path) + "\": " + std::strerror(err));
}

bool failCode(std::string_view what, std::string_view path, const std::error_code& ec)
{
    return fail(std::string(what) + " \"" + shownPath(path) + "\": " + ec.message());
}

} // namespace detail
} // namespace korvan::platform
