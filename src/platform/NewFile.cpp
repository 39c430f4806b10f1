#include "platform/NewFile.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32
#include "windows/NewFile.inc"
#else
#include "posix/NewFile.inc"
#endif

namespace korvan::platform {

NewFile::~NewFile()
{
    std::string ignored;
    close(0, ignored);
}

} // namespace korvan::platform
