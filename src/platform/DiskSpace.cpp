#include "platform/DiskSpace.h"

#include "platform/Paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/statvfs.h>
#endif

#ifdef _WIN32
#include "windows/DiskSpace.inc"
#else
#include "posix/DiskSpace.inc"
#endif
