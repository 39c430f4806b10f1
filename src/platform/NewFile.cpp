/*
 * Picks the system's NewFile code and closes a file still open at destruction.
 */
#include "platform/NewFile.h"

#include "platform/FaultSeam.h"

#include <cstring>

#ifdef _WIN32
#include "windows/NewFile.inc"
#else
#include "posix/NewFile.inc"
#endif

namespace korvan::platform {

NewFile::~NewFile()
{
    (void)close(0);
}

} // namespace korvan::platform
