// Files and folders made fresh from outside input (an archive's entries): a name that exists
// already, or a link planted where one is made, fails instead of being followed or replaced.
// Native paths, since the caller has resolved the one folder they all go below.
#pragma once

#include "platform/Paths.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvan::platform {

// Makes one folder; true also when a real folder (not a link) is there already.
bool makeNewFolder(const NativePath& path, std::string& error);

// A file that did not exist before, written front to back. Not flushed: the caller renames
// the whole tree into place once every file is written.
class NewFile
{
public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool create(const NativePath& path, std::string& error);
    bool write(const void* data, std::size_t size, std::string& error);
    // Sets the modification time (seconds since 1970) when `time` is not 0, then closes.
    bool close(std::int64_t time, std::string& error);

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace korvan::platform
