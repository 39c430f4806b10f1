// Files and folders made fresh from outside input (an archive's entries): a name that exists
// already, or a link planted where one is made, fails instead of being followed or replaced.
// Native paths, since the caller has resolved the one folder they all go below.
#pragma once

#include "platform/Paths.h"
#include "platform/Status.h"

#include <cstddef>
#include <cstdint>

namespace korvan::platform {

// Makes one folder; success also when a real folder (not a link) is there already.
Status makeNewFolder(const NativePath& path);

// A file that did not exist before, written front to back. Not flushed: the caller renames
// the whole tree into place once every file is written.
class NewFile
{
public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    Status create(const NativePath& path);
    Status write(const void* data, std::size_t size);
    // Sets the modification time (seconds since 1970) when `time` is not 0, then closes.
    Status close(std::int64_t time);

private:
    std::intptr_t handle_ = -1; // a file descriptor, or a Windows HANDLE
};

} // namespace korvan::platform
