#include "platform/Console.h"

#ifdef _WIN32
#include "platform/windows/Wide.h"
#include "text/Utf8.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <thread>
#include <windows.h>
#endif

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
