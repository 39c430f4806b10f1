// The four archive calls the finder and the build menu modifier make, over the project's
// own HPI reader. Handles are small positive numbers; 0 means "no archive".
#pragma once

#include <cstdint>
#include <string>

namespace korvan::conflict {

class HpiArchive;

// Opens an archive (a program path); 0 when the file is no archive or cannot be opened.
std::int32_t HPIOpen(const std::string& path);
// Enumerates the archive: cursor 0 starts, each call returns the next cursor, 0 at the end.
// `name` gets the entry's path ("\" separated), `kind` 0 for a file (1 for a folder),
// `size` the file's size.
std::int32_t HPIGetFiles(std::int32_t handle, std::int32_t cursor, std::string& name,
                         std::int32_t& kind, std::int32_t& size);
// Writes an entry's bytes to a destination file (a program path); non-zero on success.
std::int32_t HPIExtractFile(std::int32_t handle, const std::string& entryPath,
                            const std::string& destination);
// HPIExtractFile, handing back a copy of the bytes written (the finder scans them without
// reading the file again).
std::int32_t HPIExtractFileKeeping(std::int32_t handle, const std::string& entryPath,
                                   const std::string& destination, std::string& bytes);
// Closes a handle; 0 is accepted and does nothing.
std::int32_t HPIClose(std::int32_t handle);

// The reader behind an open handle (null for none), for extracting on worker threads.
HpiArchive* hpiArchive(std::int32_t handle);

} // namespace korvan::conflict
