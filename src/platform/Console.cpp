/*
 * Brings in the system's console code and tells whether a forwarder exists.
 */
#include "platform/Console.h"

#ifdef _WIN32
#include "windows/Console.inc"
#else
#include "posix/Console.inc"
#endif

namespace korvan::platform {

bool Utf8Console::forwarding() const
{
    return forwarder_ != nullptr;
}

} // namespace korvan::platform
