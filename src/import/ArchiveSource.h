// A download read entry by entry, whatever it is packed with: zip, 7z, rar and tar (with
// any of the usual compressions) through libarchive, or a bare HPI archive, which is one
// entry: itself. Nothing here touches the disk beyond reading the download.
#pragma once

#include "host/Message.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace korvan::importer {

enum class ArchiveEntryType
{
    File,
    Folder,
    Link, // symbolic or hard
    Device,
    Pipe,
    Socket,
    Other
};

struct ArchiveEntry
{
    std::string path; // as stored: bytes, "/" or "\" between names
    ArchiveEntryType type = ArchiveEntryType::File;
    std::uint64_t size = 0; // the extracted size when sizeKnown
    bool sizeKnown = true;
    bool encrypted = false;
    std::int64_t mtime = 0; // seconds since 1970, 0 when not stored
};

// Called before each further piece of the download is read, with the bytes read so far;
// false stops the reading (the call under way fails). Decompressing a solid archive or a
// compressed tar reads on inside a single `next`, so this is where a long read can show
// its progress and be cancelled.
using ReadHook = std::function<bool(std::uint64_t bytesRead)>;

class ArchiveSource
{
public:
    virtual ~ArchiveSource() = default;

    // Opens a download (a program path). Null with the reason when it is none of the
    // formats read. Never asks. A reason libarchive words itself is data.
    static std::unique_ptr<ArchiveSource> open(const std::string& programPath, Message& error,
                                               ReadHook onRead = {});
    // The same over bytes in memory (`name` stands for the file name of a bare HPI).
    static std::unique_ptr<ArchiveSource> openMemory(std::string bytes, const std::string& name,
                                                     Message& error);

    // The next entry; false at the end (error MsgId::Empty) or when the archive is damaged.
    virtual bool next(ArchiveEntry& entry, Message& error) = 0;
    // The current entry's bytes, piece by piece: `piece` is valid until the next call and
    // empty at the entry's end; false when the data is damaged or encrypted.
    virtual bool read(std::string_view& piece, Message& error) = 0;
    // Bytes of the download consumed so far, for progress and the compression ratio.
    virtual std::uint64_t consumed() const = 0;
    // "zip", "7-Zip", "RAR", "tar.gz", "HPI"... for messages.
    virtual std::string formatName() const = 0;
    // Is this a bare HPI archive (one entry, the download itself)?
    virtual bool bareHpi() const { return false; }
};

// Starts with the HPI marker?
bool looksLikeHpi(std::string_view firstBytes);

} // namespace korvan::importer
