// Reader of the game's HPI archives (version 1: stored, LZ77 and zlib files, the header key
// and the chunks' own encryption). It checks every offset, flag and checksum before it
// trusts it, reads the archive piece by piece and never holds more of it than the
// directory and one chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace korvan::conflict {

// How a file is kept in an archive (the file record's compression byte).
enum class HpiMethod : std::uint8_t
{
    Stored = 0,
    Lz77 = 1,
    Zlib = 2
};

const char* methodName(HpiMethod method); // "stored", "lz77", "zlib"

// Whether a file's first four bytes are the marker every archive `HpiArchive` opens begins
// with: a file without it is no archive, and needs no stream to say so.
bool isArchiveHead(std::span<const char, 4> head);

struct HpiEntry
{
    std::string path; // from the archive's root, "\" between names, bytes as stored
    bool folder = false;
    std::uint32_t size = 0; // a file's extracted size
    HpiMethod method = HpiMethod::Stored;
    // False when a name on the path is empty, "." or "..", or holds "\", "/", ":" or a
    // control byte: such an entry must never be used as a path on the disk.
    bool safePath = true;
};

class HpiArchive
{
public:
    // Opens and checks an archive (a program path); null with the reason in `error` when the
    // file is no version 1 archive or its header or directory is damaged. Never asks.
    static std::unique_ptr<HpiArchive> open(const std::string& programPath, std::string& error);
    // The same over any seekable stream (archives in memory). Never asks.
    static std::unique_ptr<HpiArchive> open(std::unique_ptr<std::istream> stream,
                                            std::string& error);

    ~HpiArchive();
    HpiArchive(const HpiArchive&) = delete;
    HpiArchive& operator=(const HpiArchive&) = delete;

    // Every folder and file, each folder before what it holds, in the archive's own order.
    std::size_t entryCount() const { return nodes_.size(); }
    HpiEntry entry(std::size_t index) const;
    std::string path(std::size_t index) const;
    bool isFolder(std::size_t index) const { return nodes_.at(index).folder; }
    std::uint32_t fileSizeOf(std::size_t index) const { return nodes_.at(index).size; }

    // The entry of a "\" separated path: at each level the name as spelled, else the first
    // that matches ignoring ASCII case (as the game looks names up).
    std::optional<std::size_t> find(std::string_view wanted) const;

    // A file's bytes, every chunk checked (marker, sizes, size table, checksum, exact
    // output); false with the reason when the entry is damaged. `out` is replaced.
    bool extract(std::size_t index, std::string& out, std::string& error);
    // Extracts a file to a destination file (a program path): decoded and checked whole
    // before the destination is touched, missing folders made, a file there replaced.
    // With `kept`, it gets a copy of the bytes written.
    bool extractToFile(std::size_t index, const std::string& destination, std::string& error,
                       std::string* kept = nullptr);

    // A decoding context of its own (stream, chunk buffer, inflater), so that several threads
    // can decode files of one archive at once, each with its own. Made on any thread.
    class Reader;
    std::unique_ptr<Reader> reader();

    // A file's bytes in 64 KiB pieces (its chunks; a stored file is cut the same way), so the
    // pieces of one large file can be decoded on several threads.
    static constexpr std::uint32_t kChunkBytes = 65536;
    struct ChunkPlan
    {
        std::size_t index = 0;
        std::uint64_t chunks = 0;
        std::vector<std::uint64_t> at; // chunked files: where each chunk starts, and the end
    };
    // Reads and checks what locates the pieces of a file (the size table); false with the
    // reason, the same as extract() gives.
    bool planChunks(Reader& reader, std::size_t index, ChunkPlan& plan, std::string& error);
    // Appends pieces [first, last) of a planned file to `out`, each checked whole. False with
    // the first failing piece and its reason; extract() would have given the same reason.
    bool decodeChunks(Reader& reader, const ChunkPlan& plan, std::uint64_t first,
                      std::uint64_t last, std::string& out, std::uint64_t& failed,
                      std::string& error);

    // Oddities that do not stop reading: names that differ only in letter case, a header key
    // above 255, names unsafe on the disk.
    const std::vector<std::string>& warnings() const { return warnings_; }
    std::uint32_t headerKey() const { return headerKey_; }
    std::uint64_t fileSize() const { return fileSize_; }

private:
    struct Node
    {
        std::uint32_t parent;     // kNoParent at the root
        std::uint32_t nameOffset; // into the directory block (absolute)
        std::uint32_t nameLength;
        bool folder;
        bool safe; // this name and every name above it
        std::uint8_t method;
        std::uint32_t dataOffset; // files
        std::uint32_t size;       // files
        std::uint32_t firstChild; // folders: into children_
        std::uint32_t childCount;
    };
    static constexpr std::uint32_t kNoParent = 0xFFFFFFFFu;

    HpiArchive();
    bool load(std::unique_ptr<std::istream> stream, std::string& error);
    bool extractInto(std::size_t index, std::string& out, std::string& error);
    bool walk(std::uint32_t record, std::uint32_t parent, int depth, std::vector<bool>& seen,
              std::string& error);
    bool readAt(Reader& reader, std::uint64_t position, void* buffer, std::size_t size);
    void decryptOuter(std::uint8_t* data, std::size_t size, std::uint64_t position) const;
    bool readChunk(Reader& reader, std::uint64_t position, std::uint32_t length,
                   std::uint32_t expectedOut, std::uint8_t* out, std::string& error);
    std::string_view name(const Node& node) const;
    std::uint32_t u32(std::uint32_t offset) const;

    std::unique_ptr<std::istream> stream_;
    std::mutex streamLock_;        // stream_ is shared by the readers that cannot open their own
    std::filesystem::path native_; // the file, when opened from one: readers open it again
    std::unique_ptr<Reader> own_;  // extract()'s
    std::uint64_t fileSize_ = 0;
    std::uint32_t headerKey_ = 0;
    std::uint8_t key_ = 0; // the per-byte key; used only when the header key's low byte is set
    bool encrypted_ = false;
    std::uint32_t start_ = 0;
    std::uint32_t dirEnd_ = 0;
    std::vector<std::uint8_t> dir_; // bytes [0, dirEnd_), decrypted; the header part unused
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> children_;
    std::uint32_t rootFirst_ = 0;
    std::uint32_t rootCount_ = 0;
    std::vector<std::string> warnings_;
    std::string fileBuffer_; // extractToFile's output
};

class HpiArchive::Reader
{
public:
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

private:
    friend class HpiArchive;
    Reader() = default;
    std::unique_ptr<std::istream> ownStream_;
    std::istream* stream_ = nullptr;
    std::mutex* lock_ = nullptr;      // set when the stream is shared
    std::vector<std::uint8_t> chunk_; // the one chunk held while decoding
    z_stream zs_{};
    bool zsReady_ = false;
};

// Writes decoded bytes (in pieces, in order) to a destination file (a program path): missing
// folders made, a file there replaced. False with the reason. Main thread: it resolves paths.
bool writeExtracted(const std::string& destination, std::span<const std::string> pieces,
                    std::string& error);

} // namespace korvan::conflict
