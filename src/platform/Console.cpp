#include "platform/Console.h"

#ifdef _WIN32
#include <atomic>
#include <cstdio>
#include <windows.h>
#endif

#ifdef _WIN32
#include "windows/Console.inc"
#else
#include "posix/Console.inc"
#endif

namespace korvan::platform {

bool Utf8Console::switched() const
{
    return previous_ != 0;
}

} // namespace korvan::platform
