// Watching folders for changes made by anyone, so the resolver need not read them again.
// Only the POSIX resolver remembers folders: the Windows file system ignores letter case
// itself.
#ifndef _WIN32
#include "platform/posix/FolderCache.h"

#include <cerrno>
#include <climits>
#include <unistd.h>
#ifdef __linux__
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#endif

#include "posix/FolderWatch.inc"
#endif
