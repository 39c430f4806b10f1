// Whole files read and written under an exclusive lock, so two copies of the program never
// interleave their writes to one file.
#pragma once

#include "platform/Status.h"
#include "text/Lines.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::platform {

using text::forEachLine;
using text::joinLines;
using text::splitLines;

// A file held under an exclusive whole-file lock while open. A lock held by another
// process gives a failure after a short wait, never a hang.
class LockedFile
{
public:
    enum class Mode
    {
        Read,
        Write,
        CreateNew // a new file only: fails with std::errc::file_exists when the name is taken
    };            // Write and CreateNew discard the old content
    LockedFile() = default;
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;

    Status open(std::string_view programPath, Mode mode);
    bool isOpen() const;
    Result<std::string> readAll();
    Status write(std::string_view bytes);
    Status flush(); // to the disk
    void close();

private:
    std::intptr_t handle_ = -1; // a file descriptor, or a Windows HANDLE
    // A file opened for writing keeps its old bytes until it is flushed or closed, then is
    // cut to what was written: cutting to zero first makes some file systems flush on close.
    bool cutAtEnd_ = false;
    std::uint64_t written_ = 0;
    std::string path_; // for the messages of the calls after open
    bool cut();
};

// Reads a whole file under its lock.
Result<std::string> readFile(std::string_view programPath);
Result<std::vector<std::string>> readLines(std::string_view programPath);
// Writes a whole file under its lock, replacing its content, flushed to the disk.
Status writeFile(std::string_view programPath, std::string_view bytes);
Status writeLines(std::string_view programPath, const std::vector<std::string>& lines);

// Many files of one folder that this program made and alone uses meanwhile, read and written
// one after another by name (in any letter case): the folder is resolved from what is
// remembered of it, and no lock is taken, so a file costs what its open, read or write and
// close cost. Writes replace a file's content and are not flushed to the disk.
class FolderFiles
{
public:
    explicit FolderFiles(std::string_view programFolder);
    Result<std::string> read(std::string_view name) const;
    Status write(std::string_view name, std::string_view bytes) const;

private:
    std::string folder_;
    // The changes others reported are taken in at the first file; those of this program it
    // tells the resolver itself.
    mutable bool fresh_ = true;
    std::string pathOf(std::string_view name) const;
};

// The first bytes of a regular file, up to the size of `into`, without a lock: a quick look at
// what a file holds. A folder, a device or a file that cannot be opened is a failure.
Result<std::size_t> readHead(const std::filesystem::path& native, std::span<char> into);

} // namespace korvan::platform
