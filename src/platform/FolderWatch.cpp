// Watching folders for changes made by anyone, so the resolver need not read them again.
// Only the POSIX resolver remembers folders: the Windows file system ignores letter case
// itself.
#ifndef _WIN32
#include "posix/FolderWatch.inc"
#endif
