// Content fingerprints of releases and of the game's own files: SHA-256 over the names (in
// lower case, as the game ignores letter case) and the bytes of every file, an HPI archive
// counted by its decoded files, so a re-packed archive (another method or key) keeps its
// fingerprint. Taken on every core, and cached by file size and time in the data directory.
#pragma once

#include "host/Message.h"
#include "platform/Digest.h"
#include "platform/SystemInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace korvan::engine {

// One file's digest: a file of a folder by its path below it ("units\arm.fbi"), a file inside
// an archive by the archive's path, ":" and its path inside ("maps.ufo:maps\x.tnt"); lower
// case, "\" separators.
struct FileDigest
{
    std::string name;
    platform::Sha256Digest digest{};
    bool operator==(const FileDigest&) const = default;
};

struct ItemPrint
{
    bool found = false;
    std::vector<FileDigest> files; // sorted by name
    platform::Sha256Digest fingerprint{};
    std::vector<Message> problems; // archives read as plain bytes, files that cannot be read
};

// The digests of whole files already taken, by program path, size and time: the file
// "KVN-Prints.txt" of the data directory.
class PrintCache
{
public:
    static std::string fileOf(const std::string& taDir);
    // A missing or damaged cache holds nothing. Never asks.
    void load(const std::string& taDir);
    // Only what was looked up or taken since load() is kept; nothing is written when nothing
    // was taken anew. Never asks.
    platform::Status save(const std::string& taDir) const;

    const std::vector<FileDigest>* find(const std::string& path,
                                        const platform::FileStamp& stamp) const;
    void put(const std::string& path, const platform::FileStamp& stamp,
             std::vector<FileDigest> digests);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry
    {
        platform::FileStamp stamp;
        std::vector<FileDigest> digests; // a plain file: one, named ""
        mutable bool used = false;
    };
    std::map<std::string, Entry> entries_;
    bool taken_ = false; // put() since load()
};

// What an item (a release folder, a loose file, a game file) is made of, its file names below
// its own place: a folder's files by their paths below it, a single file by its own name.
// `skipDescriptions` leaves out a release folder's "info.txt", "ccodes.txt" and "readme.txt",
// which never reach the game.
struct PrintItem
{
    std::string path;
    bool skipDescriptions = false;
};

// The prints of many items at once, every file on its own core; `cache` is consulted and
// filled. Never asks.
std::vector<ItemPrint> takePrints(const std::vector<PrintItem>& items, PrintCache& cache,
                                  unsigned threads);

// The fingerprint of a list of file digests (as ItemPrint::fingerprint).
platform::Sha256Digest fingerprintOf(const std::vector<FileDigest>& files);

} // namespace korvan::engine
