// Writer of version 1 HPI archives, laid out as the community's packer lays them out: the
// directory (each folder's record, its entries, then each name followed by the folder
// block or file record), the files' data in directory order, an optional plain trailer.
// The tests, the demo and `korvan-cli hpi pack` make their archives with it.
#pragma once

#include "conflict/HpiArchive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvan::conflict {

struct HpiWriteEntry
{
    // "\" between names. Names are written byte for byte as given (an empty or ".." name
    // too, so tests can make hostile archives); folders named on the way are made.
    std::string path;
    std::string bytes;
    bool folder = false; // an empty folder (bytes unused)
};

struct HpiWriteOptions
{
    HpiMethod method = HpiMethod::Zlib;
    std::uint8_t key = 0;      // the header key; 0 leaves the archive unencrypted
    bool encryptChunks = true; // the chunks' own encryption (the packer always sets it)
    std::string trailer;       // plain bytes after the data, referenced by nothing
    int zlibLevel = -1;        // zlib's default
};

// The archive's bytes; empty with the reason in `error` when two entries clash (a file
// and a folder of one name) or a name holds a NUL byte. Never asks.
std::string buildHpi(const std::vector<HpiWriteEntry>& entries, const HpiWriteOptions& options,
                     std::string* error = nullptr);

// Writes the archive to a program path, replacing a file there; false with the reason.
// Never asks.
bool writeHpi(const std::string& programPath, const std::vector<HpiWriteEntry>& entries,
              const HpiWriteOptions& options, std::string* error = nullptr);

// Every file and folder below a folder (a program path) as entries, names as on the disk,
// folders before their contents; false when something cannot be listed or read.
bool readFolderEntries(const std::string& folder, std::vector<HpiWriteEntry>& entries,
                       std::string* error = nullptr);

// Packs a folder's contents into an archive. Never asks.
bool writeHpiFromFolder(const std::string& programPath, const std::string& folder,
                        const HpiWriteOptions& options, std::string* error = nullptr);

} // namespace korvan::conflict
