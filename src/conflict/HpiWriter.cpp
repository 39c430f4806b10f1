/*
 * Turns a list of paths and bytes into one archive image in memory, then writes that image to
 * disk. The entries first become a tree of nodes, which is measured and laid out as the directory.
 * File data is then appended behind it, and each file's record is patched once its position is
 * known. Encryption runs last, because every earlier step patches plain bytes by absolute offset.
 * When packing a folder, a recursive listing supplies the entries, with all file contents held in
 * memory.
 */
#include "conflict/HpiWriter.h"

#include "conflict/Lz77.h"
#include "fs/Disk.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <zlib.h>

namespace korvan::conflict {

namespace {

constexpr std::size_t kChunkIn = 65536;
constexpr std::size_t kHeaderSize = 20;

// Stores v lowest byte first whatever the host's byte order: 0x00010000 becomes 00 00 01 00. The
// four bytes at `at` must already exist.
void put32(std::string& out, std::size_t at, std::uint32_t v)
{
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    out[at + 2] = static_cast<char>((v >> 16) & 0xFF);
    out[at + 3] = static_cast<char>(v >> 24);
}

void append32(std::string& out, std::uint32_t v)
{
    out.resize(out.size() + 4);
    put32(out, out.size() - 4, v);
}

struct Node
{
    std::string name;
    bool folder = false;
    // Borrowed from the caller's entry, which must outlive the tree; stays null for folders.
    const std::string* bytes = nullptr;
    std::vector<std::size_t> children;
    // Set by layout(); meaningless before it has run.
    std::size_t fileRecord = 0; // where the file record sits in the archive
};

// Node 0 is the root, and nodes refer to each other by index because nodes_ may reallocate while
// it grows. Add every entry first, then size the output with blockSize(), then call layout(); a
// file's fileRecord is usable only after that.
class Tree
{
public:
    Tree() { nodes_.push_back(Node{"", true, nullptr, {}, 0}); }

    bool add(const HpiWriteEntry& entry, std::string& error)
    {
        if (entry.path.empty()) {
            error = "an entry has no path";
            return false;
        }
        if (entry.path.find('\0') != std::string::npos) {
            error = "a name holds a NUL byte";
            return false;
        }
        std::size_t at = 0;
        std::size_t start = 0;
        for (;;) {
            std::size_t cut = entry.path.find('\\', start);
            const bool last = cut == std::string::npos;
            if (last)
                cut = entry.path.size();
            const std::string part = entry.path.substr(start, cut - start);
            // Every part before the last must be a folder, so "a\b" makes "a" a folder even if no
            // entry names it.
            const bool wantFolder = !last || entry.folder;
            std::size_t child = lookup(at, part);
            if (child == kNone) {
                child = nodes_.size();
                nodes_.push_back(Node{part, wantFolder, nullptr, {}, 0});
                nodes_[at].children.push_back(child);
            } else if (nodes_[child].folder != wantFolder) {
                // For example "a" added as a file and then "a\b", which needs "a" as a folder.
                error = "\"" + entry.path + "\" is both a file and a folder";
                return false;
            }
            if (last) {
                // The replaced file keeps the directory position its first entry gave it.
                if (!wantFolder)
                    nodes_[child].bytes = &entry.bytes; // a later entry of a path replaces it
                return true;
            }
            at = child;
            start = cut + 1;
        }
    }

    std::vector<Node>& nodes() { return nodes_; }

    // The folder's block: record, entries, then each name followed by its block or record.
    std::size_t blockSize(std::size_t folder) const
    {
        // A folder record takes 8 bytes (child count, entries offset) and each entry 9 (name
        // offset, block or record offset, folder flag). Names add a terminating NUL, and a file
        // adds its 9-byte record. A root holding only file "a" needs 8 + 9 + 2 + 9 = 28. This must
        // agree with layout(), which writes into a buffer of exactly this size.
        std::size_t size = 8 + 9 * nodes_[folder].children.size();
        for (std::size_t c : nodes_[folder].children)
            size += nodes_[c].name.size() + 1 + (nodes_[c].folder ? blockSize(c) : 9);
        return size;
    }

    // Writes the folder's block at `at` of `out` (already sized); returns the end.
    std::size_t layout(std::size_t folder, std::size_t at, std::string& out)
    {
        const auto& children = nodes_[folder].children;
        put32(out, at, static_cast<std::uint32_t>(children.size()));
        put32(out, at + 4, static_cast<std::uint32_t>(at + 8));
        // Names and nested blocks start behind the whole entry table. With file "a" alone and the
        // root at 20, the entry is at 28, the name at 37 and the file record at 39, ending at 48.
        std::size_t cursor = at + 8 + 9 * children.size();
        for (std::size_t i = 0; i < children.size(); ++i) {
            Node& child = nodes_[children[i]];
            const std::size_t entry = at + 8 + 9 * i;
            put32(out, entry, static_cast<std::uint32_t>(cursor));
            std::memcpy(out.data() + cursor, child.name.data(), child.name.size());
            // The skipped byte is the name's NUL, already there because the buffer was
            // zero-filled.
            cursor += child.name.size() + 1;
            put32(out, entry + 4, static_cast<std::uint32_t>(cursor));
            out[entry + 8] = child.folder ? 1 : 0;
            if (child.folder) {
                cursor = layout(children[i], cursor, out);
            } else {
                // Only the place is noted; buildHpi fills the nine bytes when it appends the
                // file's data.
                child.fileRecord = cursor;
                cursor += 9;
            }
        }
        return cursor;
    }

    // Files in directory order.
    void files(std::size_t folder, std::vector<std::size_t>& out) const
    {
        for (std::size_t c : nodes_[folder].children) {
            if (nodes_[c].folder)
                files(c, out);
            else
                out.push_back(c);
        }
    }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    // Compares names exactly, so "A" and "a" become two separate entries.
    std::size_t lookup(std::size_t folder, const std::string& name) const
    {
        for (std::size_t c : nodes_[folder].children)
            if (nodes_[c].name == name)
                return c;
        return kNone;
    }
    std::vector<Node> nodes_;
};

// Appends one chunk: a 19-byte header, then the packed bytes. Stored files do not come here, so
// anything but Lz77 means zlib.
bool appendChunk(std::string& out, const std::uint8_t* piece, std::size_t size,
                 const HpiWriteOptions& options, std::string& error)
{
    std::string packed;
    if (options.method == HpiMethod::Lz77) {
        lz77::encode(piece, size, packed);
    } else {
        // Room for the worst case; compress2 then sets length to the size really used, and the
        // buffer is cut to it.
        uLongf length = compressBound(static_cast<uLong>(size));
        packed.resize(length);
        if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length, piece,
                      static_cast<uLong>(size), options.zlibLevel) != Z_OK) {
            error = "zlib cannot compress";
            return false;
        }
        packed.resize(length);
    }
    if (options.encryptChunks) {
        for (std::size_t i = 0; i < packed.size(); ++i) {
            // The position wraps at 256. At index 3, byte 0x41 becomes (0x41 ^ 3) + 3 = 0x45; a
            // reader undoes it by subtracting first and then applying the xor.
            const auto k = static_cast<std::uint8_t>(i);
            packed[i] = static_cast<char>(
                static_cast<std::uint8_t>((static_cast<std::uint8_t>(packed[i]) ^ k) + k));
        }
    }
    std::uint32_t sum = 0;
    // The sum covers the bytes as stored, after encryption, so it can be checked before
    // decrypting. They are read as unsigned because a signed char would make 0xFF count as -1.
    for (unsigned char c : packed)
        sum += c;
    out += "SQSH";
    out += '\x02';
    out += static_cast<char>(options.method);
    out += options.encryptChunks ? '\x01' : '\x00';
    append32(out, static_cast<std::uint32_t>(packed.size()));
    append32(out, static_cast<std::uint32_t>(size));
    append32(out, sum);
    out += packed;
    return true;
}

} // namespace

std::string buildHpi(const std::vector<HpiWriteEntry>& entries, const HpiWriteOptions& options,
                     std::string* error)
{
    std::string why;
    Tree tree;
    for (const auto& entry : entries) {
        if (!tree.add(entry, why)) {
            if (error)
                *error = why;
            return {};
        }
    }
    // The directory's full size is needed up front, since file data starts right behind it and its
    // offsets are absolute.
    const std::size_t dirEnd = kHeaderSize + tree.blockSize(0);
    std::string out(dirEnd, '\0');
    out.replace(0, 4, "HAPI");
    put32(out, 4, 0x00010000);
    put32(out, 8, static_cast<std::uint32_t>(dirEnd));
    put32(out, 12, options.key);
    put32(out, 16, kHeaderSize);
    tree.layout(0, kHeaderSize, out);

    std::vector<std::size_t> files;
    tree.files(0, files);
    for (std::size_t f : files) {
        const Node& node = tree.nodes()[f];
        const std::string empty;
        const std::string& bytes = node.bytes ? *node.bytes : empty;
        // The record's size field has 32 bits.
        if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
            if (error)
                *error = "a file is too large for an archive";
            return {};
        }
        // The data begins at the current end, so this must be taken before anything is appended
        // for the file.
        put32(out, node.fileRecord, static_cast<std::uint32_t>(out.size()));
        put32(out, node.fileRecord + 4, static_cast<std::uint32_t>(bytes.size()));
        out[node.fileRecord + 8] = static_cast<char>(options.method);
        if (options.method == HpiMethod::Stored) {
            out += bytes;
            continue;
        }
        // Rounds up: 65537 bytes give two chunks, of 65536 and 1. An empty file gets no chunks and
        // no size table.
        const std::size_t chunks = (bytes.size() + kChunkIn - 1) / kChunkIn;
        const std::size_t table = out.size();
        out.resize(out.size() + 4 * chunks);
        for (std::size_t i = 0; i < chunks; ++i) {
            const std::size_t before = out.size();
            const std::size_t size = std::min(kChunkIn, bytes.size() - i * kChunkIn);
            if (!appendChunk(out,
                             reinterpret_cast<const std::uint8_t*>(bytes.data()) + i * kChunkIn,
                             size, options, why)) {
                if (error)
                    *error = why;
                return {};
            }
            // The chunk's length including its 19-byte header, known only after packing, hence the
            // table reserved beforehand.
            put32(out, table + 4 * i, static_cast<std::uint32_t>(out.size() - before));
        }
        if (out.size() > std::numeric_limits<std::uint32_t>::max()) {
            if (error)
                *error = "the archive would pass 4 GiB";
            return {};
        }
    }
    if (options.key != 0) {
        const std::uint8_t k = options.key;
        // The header key rotated left by two bits: 0x41 gives 0x05. Each byte is xored with this
        // and the low byte of its absolute position. The header stays plain, as a reader needs the
        // key from it.
        const auto key = static_cast<std::uint8_t>((k << 2) | (k >> 6));
        for (std::size_t p = kHeaderSize; p < out.size(); ++p)
            out[p] = static_cast<char>(static_cast<std::uint8_t>(out[p]) ^
                                       static_cast<std::uint8_t>(p & 0xFF) ^ key);
    }
    // Added after encryption so that it stays plain.
    out += options.trailer;
    return out;
}

bool writeHpi(const std::string& programPath, const std::vector<HpiWriteEntry>& entries,
              const HpiWriteOptions& options, std::string* error)
{
    std::string why;
    const std::string bytes = buildHpi(entries, options, &why);
    // Empty can only mean failure: even an archive without entries holds its header and root
    // record, 28 bytes.
    if (bytes.empty()) {
        if (error)
            *error = why;
        return false;
    }
    const platform::Status written = fs::writeFile(programPath, bytes);
    if (!written && error)
        *error = written.message();
    return written.ok();
}

namespace {

// Appends to `entries` depth first; after a failure, what was gathered so far stays in it.
bool collect(const std::string& folder, const std::string& prefix,
             std::vector<HpiWriteEntry>& entries, std::string& error)
{
    auto folders = fs::listFolders(folder);
    auto files = fs::listFiles(folder);
    if (!folders || !files) {
        error = "cannot list \"" + folder + "\"";
        return false;
    }
    // Folders and files mixed in one order ignoring case, as the packer lists them.
    std::vector<std::pair<std::string, bool>> names;
    for (auto& f : *folders)
        names.emplace_back(std::move(f), true);
    for (auto& f : *files)
        names.emplace_back(std::move(f), false);
    // Stable, so names that compare equal keep the order they were added in, folders before files.
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return platform::nameLess(a.first, b.first);
    });
    for (const auto& [name, isFolder] : names) {
        const std::string inArchive = prefix.empty() ? name : prefix + "\\" + name;
        const std::string onDisk = folder + "\\" + name;
        if (isFolder) {
            // The folder gets its own entry before its contents, so an empty one is kept too.
            entries.push_back(HpiWriteEntry{inArchive, {}, true});
            if (!collect(onDisk, inArchive, entries, error))
                return false;
            continue;
        }
        auto bytes = fs::readFile(onDisk);
        if (!bytes) {
            error = "cannot read \"" + onDisk + "\"";
            return false;
        }
        entries.push_back(HpiWriteEntry{inArchive, std::move(*bytes), false});
    }
    return true;
}

} // namespace

bool readFolderEntries(const std::string& folder, std::vector<HpiWriteEntry>& entries,
                       std::string* error)
{
    std::string why;
    if (!collect(folder, "", entries, why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}

// Reads the whole folder before the destination is touched, so an unreadable file leaves an
// existing archive as it was.
bool writeHpiFromFolder(const std::string& programPath, const std::string& folder,
                        const HpiWriteOptions& options, std::string* error)
{
    std::vector<HpiWriteEntry> entries;
    if (!readFolderEntries(folder, entries, error))
        return false;
    return writeHpi(programPath, entries, options, error);
}

} // namespace korvan::conflict
