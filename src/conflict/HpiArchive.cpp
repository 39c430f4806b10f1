/*
 * Reads version 1 HPI archives and unpacks their files. load() checks the header and decrypts the
 * directory into memory, and walk() turns it into flat node and child lists that find(), path()
 * and entry() consult. Extraction takes two steps: planChunks() works out where the 64 KiB pieces
 * lie, then decodeChunks() decodes a range of them, through readChunk() when they are packed. The
 * directory stays unchanged after load(), while the chunk buffer and zlib state sit in a Reader,
 * so threads that decode at the same time each need their own Reader.
 */
#include "conflict/HpiArchive.h"

#include "conflict/Lz77.h"
#include "fs/Disk.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <span>
#include <unordered_set>

namespace korvan::conflict {

namespace {

// Read little-endian, the first character in the file lands in the low byte ('H' is 0x48), so the
// number spells the word backwards.
constexpr std::uint32_t kMarker = 0x49504148; // "HAPI"
constexpr std::uint32_t kVersion1 = 0x00010000;
constexpr std::uint32_t kVersionBank = 0x4B4E4142; // "BANK": a saved game
constexpr std::uint32_t kVersion2 = 0x00020000;
constexpr std::uint32_t kChunkMarker = 0x48535153; // "SQSH"
// Five 32-bit words, read as stored, without decryption: marker, version, directory end, key,
// directory start.
constexpr std::size_t kHeaderSize = 20;
// Name offset (4), data offset (4), then a flag byte: 1 for a folder, 0 for a file. Offsets count
// from the start of the archive, not of the directory.
constexpr std::size_t kEntrySize = 9;
// Data offset (4), unpacked size (4), compression byte.
constexpr std::size_t kFileRecordSize = 9;
// Marker at 0, a byte at 4 that is not read, method at 5, inner key at 6, packed size at 7,
// unpacked size at 11, checksum at 15.
constexpr std::size_t kChunkHeaderSize = 19;
// Unpacked bytes per chunk. Only a file's last chunk may hold less, so chunk i's output starts at
// i * 65536 and can be decoded without the ones before it.
constexpr std::uint32_t kChunkOut = 65536;
// Deeper than any real archive, and shallow enough for the walk's recursion.
constexpr int kMaxDepth = 256;
// The longest name the file systems the game runs on allow; it also bounds a path's length.
constexpr std::size_t kMaxName = 255;
// Above any file of the game's; larger files grow as they decode.
constexpr std::uint64_t kReserveCap = std::uint64_t{64} << 20;

// Built byte by byte, so it works at unaligned offsets and on hosts of either byte order. Each
// byte is widened before its shift: 0x80 or more shifted by 24 as a signed int would run into the
// sign bit. The caller makes sure four bytes are there.
std::uint32_t le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A chunk's data in one pass: the archive's encryption off (by file position), the checksum
// summed over the bytes as stored, then the chunk's own encryption off (by index).
template <bool Outer, bool Inner>
std::uint32_t unscramble(std::uint8_t* data, std::uint32_t size, std::uint8_t first,
                         std::uint8_t key)
{
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i < size; ++i) {
        auto b = data[i];
        // Both switches are settled at compile time, so the loop tests neither per byte.
        if constexpr (Outer)
            b ^= static_cast<std::uint8_t>(static_cast<std::uint8_t>(first + i) ^ key);
        sum += b;
        if constexpr (Inner) {
            // Undoes (plain ^ i) + i in 8 bits: at index 3 a stored 0x44 gives 0x44 - 3 = 0x41,
            // then 0x41 ^ 3 = 0x42. The pattern repeats every 256 bytes.
            const auto k = static_cast<std::uint8_t>(i);
            b = static_cast<std::uint8_t>(static_cast<std::uint8_t>(b - k) ^ k);
        }
        data[i] = b;
    }
    return sum;
}

std::string damaged(const std::string& what)
{
    return "damaged archive: " + what;
}

} // namespace

// Looks at the marker alone: a saved game or a version 2 archive passes here and is refused by
// load() on its version word.
bool isArchiveHead(std::span<const char, 4> head)
{
    std::uint8_t bytes[4];
    std::memcpy(bytes, head.data(), 4);
    return le32(bytes) == kMarker;
}

const char* methodName(HpiMethod method)
{
    switch (method) {
    case HpiMethod::Stored:
        return "stored";
    case HpiMethod::Lz77:
        return "lz77";
    case HpiMethod::Zlib:
        return "zlib";
    }
    return "unknown";
}

// load() gives this Reader its stream and lock before the first readAt().
HpiArchive::HpiArchive() : own_(new Reader()) {}

HpiArchive::~HpiArchive() = default;

HpiArchive::Reader::~Reader()
{
    // inflateEnd() is only for a stream that inflateInit() set up. readChunk() does that at the
    // first zlib chunk, so a Reader that met none has nothing to free.
    if (zsReady_)
        inflateEnd(&zs_);
}

// Makes a Reader for decoding alongside others. An archive opened by path gets a second stream on
// the same file, with its own position and no lock. One opened from a stream, or whose file no
// longer opens, shares stream_ and takes turns through streamLock_; such a Reader points into the
// archive and must not be used once that is gone.
std::unique_ptr<HpiArchive::Reader> HpiArchive::reader()
{
    std::unique_ptr<Reader> r(new Reader());
    if (!native_.empty()) {
        auto file = std::make_unique<std::ifstream>(native_, std::ios::binary | std::ios::in);
        if (*file) {
            r->ownStream_ = std::move(file);
            r->stream_ = r->ownStream_.get();
            return r;
        }
    }
    r->stream_ = stream_.get();
    r->lock_ = &streamLock_;
    return r;
}

std::unique_ptr<HpiArchive> HpiArchive::open(const std::string& programPath, std::string& error)
{
    if (!fs::isFile(programPath)) {
        error = "cannot open the file";
        return nullptr;
    }
    const auto native = platform::toNative(programPath);
    auto file = std::make_unique<std::ifstream>(native, std::ios::binary | std::ios::in);
    if (!*file) {
        error = "cannot open the file";
        return nullptr;
    }
    auto archive = open(std::move(file), error);
    if (archive)
        archive->native_ = native;
    return archive;
}

std::unique_ptr<HpiArchive> HpiArchive::open(std::unique_ptr<std::istream> stream,
                                             std::string& error)
{
    std::unique_ptr<HpiArchive> archive(new HpiArchive());
    // The directory's size and entry count come from the file, so running out of memory becomes a
    // null result with a reason, and the half-loaded archive is freed on return.
    try {
        if (!stream || !archive->load(std::move(stream), error))
            return nullptr;
    } catch (const std::bad_alloc&) {
        error = "not enough memory for the archive's directory";
        return nullptr;
    }
    return archive;
}

// Reads exactly `size` bytes or returns false; after a short read part of the buffer may already
// be overwritten.
bool HpiArchive::readAt(Reader& reader, std::uint64_t position, void* buffer, std::size_t size)
{
    if (size == 0)
        return true;
    // Compared by subtraction: position + size could wrap with values from a damaged table, while
    // fileSize_ - position cannot once position is known to be within the file.
    if (position > fileSize_ || size > fileSize_ - position)
        return false;
    // Held from the seek through the read, since another Reader on the same stream could otherwise
    // move the position in between.
    std::unique_lock<std::mutex> lock;
    if (reader.lock_)
        lock = std::unique_lock(*reader.lock_);
    std::istream& in = *reader.stream_;
    // A read that ran into the end leaves the stream failed, and later reads would fail until the
    // state is cleared.
    in.clear();
    in.seekg(static_cast<std::streamoff>(position));
    in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
    return in.gcount() == static_cast<std::streamsize>(size);
}

void HpiArchive::decryptOuter(std::uint8_t* data, std::size_t size, std::uint64_t position) const
{
    // A header key of 0 means no transformation at all (not a key byte of 0).
    if (!encrypted_)
        return;
    // The pattern follows the position in the file, so a range can be decrypted without what
    // precedes it, provided `position` is where its first byte lies. From 0x1FE the bytes are
    // XORed with 0xFE ^ key_, 0xFF ^ key_, then 0x00 ^ key_: the sum wraps just as the position's
    // low byte does.
    const auto first = static_cast<std::uint8_t>(position & 0xFF);
    for (std::size_t i = 0; i < size; ++i)
        data[i] ^= static_cast<std::uint8_t>(static_cast<std::uint8_t>(first + i) ^ key_);
}

// `offset` is a file offset and is not checked here: the caller has made sure that four bytes from
// it lie before dirEnd_.
std::uint32_t HpiArchive::u32(std::uint32_t offset) const
{
    return le32(dir_.data() + offset);
}

// A view into dir_, not a copy: it must not outlive the archive.
std::string_view HpiArchive::name(const Node& node) const
{
    return {reinterpret_cast<const char*>(dir_.data()) + node.nameOffset, node.nameLength};
}

bool HpiArchive::load(std::unique_ptr<std::istream> stream, std::string& error)
{
    stream_ = std::move(stream);
    own_->stream_ = stream_.get();
    own_->lock_ = &streamLock_;
    // The size found here is the bound readAt() holds reads to.
    stream_->seekg(0, std::ios::end);
    const std::streamoff end = stream_->tellg();
    if (!*stream_ || end < 0) {
        error = "cannot read the file";
        return false;
    }
    fileSize_ = static_cast<std::uint64_t>(end);

    std::uint8_t header[kHeaderSize];
    if (fileSize_ < kHeaderSize || !readAt(*own_, 0, header, kHeaderSize) ||
        le32(header) != kMarker) {
        error = "not an HPI archive";
        return false;
    }
    const std::uint32_t version = le32(header + 4);
    if (version == kVersionBank) {
        error = "saved game, not an add-on archive";
        return false;
    }
    if (version == kVersion2) {
        error = "archive of the later game (version 2)";
        return false;
    }
    if (version != kVersion1) {
        char text[64];
        std::snprintf(text, sizeof text, "unknown HPI version 0x%08X", version);
        error = text;
        return false;
    }
    dirEnd_ = le32(header + 8);
    headerKey_ = le32(header + 12);
    start_ = le32(header + 16);
    // The root's folder record alone takes 8 bytes. Summed in 64 bits, as a start near 4 GiB would
    // wrap in 32 and pass.
    if (start_ < kHeaderSize || std::uint64_t{start_} + 8 > dirEnd_) {
        error = damaged("the directory's bounds in the header are wrong");
        return false;
    }
    // This also bounds the allocation of dir_ below by the file's real size.
    if (dirEnd_ > fileSize_) {
        error = damaged("the directory runs past the end of the file (cut short?)");
        return false;
    }
    // The game reads only the key's low byte.
    const std::uint8_t k = headerKey_ & 0xFF;
    encrypted_ = k != 0;
    // The low byte rotated left by two bits: 0x41 becomes 0x04 | 0x01 = 0x05.
    key_ = static_cast<std::uint8_t>((k << 2) | (k >> 6));
    if (headerKey_ > 0xFF) {
        char text[96];
        std::snprintf(text, sizeof text, "header key 0x%X is above 255: only its low byte is used",
                      headerKey_);
        warnings_.push_back(text);
    }

    // Held at its file offsets, so the offsets stored in it index it directly.
    dir_.assign(dirEnd_, 0);
    // The bytes below start_ stay zero and are not used, as walk() refuses offsets that point
    // there.
    if (!readAt(*own_, start_, dir_.data() + start_, dirEnd_ - start_)) {
        error = damaged("cannot read the directory");
        return false;
    }
    decryptOuter(dir_.data() + start_, dirEnd_ - start_, start_);

    std::vector<bool> seen(dirEnd_, false);
    if (!walk(start_, kNoParent, 0, seen, error))
        return false;

    // Only the topmost unsafe name of a branch is reported; what lies below it is marked unsafe
    // without a warning of its own.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (!platform::isSafeName(name(nodes_[i])) &&
            (nodes_[i].parent == kNoParent || nodes_[nodes_[i].parent].safe))
            warnings_.push_back("a name is unsafe as a path on the disk: \"" + path(i) + "\"");
    }
    return true;
}

// Adds one folder's entries to nodes_ and goes down into each subfolder as it is met, so a
// parent's index is lower than its children's. A folder record holds the entry count and the
// offset of the entry list. Every offset is checked against the directory before it is followed,
// and the first bad one ends the whole load.
bool HpiArchive::walk(std::uint32_t record, std::uint32_t parent, int depth,
                      std::vector<bool>& seen, std::string& error)
{
    if (depth > kMaxDepth) {
        error = damaged("folders nested more than 256 deep");
        return false;
    }
    // Must come before the look into `seen`, which has just dirEnd_ elements.
    if (record < start_ || std::uint64_t{record} + 8 > dirEnd_) {
        error = damaged("a folder record lies outside the directory");
        return false;
    }
    // A record met twice means a folder that holds itself or a folder above it: the walk
    // would never end.
    if (seen[record]) {
        error = damaged("a folder refers back to itself or to a folder above it");
        return false;
    }
    // The mark is not taken back on return, so two sibling folders naming the same record are
    // refused as well.
    seen[record] = true;
    const std::uint32_t count = u32(record);
    const std::uint32_t list = u32(record + 4);
    // The product needs 64 bits: a count of 0x20000000 times 9 is 0x120000000, which in 32 bits
    // would shrink to 0x20000000.
    if (list < start_ || std::uint64_t{list} + std::uint64_t{kEntrySize} * count > dirEnd_) {
        error = damaged("a folder's entry list lies outside the directory");
        return false;
    }
    // Each real entry has 9 bytes of its own; more than that means entry lists are shared.
    if (nodes_.size() + count > (dirEnd_ - start_) / kEntrySize) {
        error = damaged("more entries than the directory can hold");
        return false;
    }
    // The slots for all of this folder's children are taken before going deeper: subfolders append
    // their own, and find() needs each folder's children side by side, from firstChild for
    // childCount.
    const auto first = static_cast<std::uint32_t>(children_.size());
    children_.resize(children_.size() + count);
    if (parent == kNoParent) {
        rootFirst_ = first;
        rootCount_ = count;
    } else {
        nodes_[parent].firstChild = first;
        nodes_[parent].childCount = count;
    }
    const bool parentSafe = parent == kNoParent || nodes_[parent].safe;

    // Names equal but for case, exact repeats included, still load and only bring a warning; on a
    // disk that ignores case they would land on the same path.
    std::unordered_set<std::string> lowered;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t e = list + static_cast<std::uint32_t>(kEntrySize) * i;
        const std::uint32_t nameOffset = u32(e);
        const std::uint32_t data = u32(e + 4);
        const std::uint8_t flag = dir_[e + 8];
        if (flag > 1) {
            error = damaged("an entry is marked neither file nor folder");
            return false;
        }
        if (nameOffset < start_ || nameOffset >= dirEnd_) {
            error = damaged("a name lies outside the directory");
            return false;
        }
        // The search stops at the directory's end, so an unterminated name cannot lead it outside
        // dir_.
        const void* nul = std::memchr(dir_.data() + nameOffset, 0, dirEnd_ - nameOffset);
        if (!nul) {
            error = damaged("a name runs past the end of the directory");
            return false;
        }
        const auto nameLength =
            static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(nul) - dir_.data()) -
            nameOffset;
        if (nameLength > kMaxName) {
            error = damaged("a name is longer than 255 bytes");
            return false;
        }
        Node node{};
        node.parent = parent;
        node.nameOffset = nameOffset;
        node.nameLength = nameLength;
        node.folder = flag == 1;
        // One unsafe folder name makes every path below it unsafe, however harmless the names
        // there.
        node.safe = parentSafe && platform::isSafeName(name(node));
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        children_[first + i] = index;
        nodes_.push_back(node);
        if (!lowered.insert(platform::asciiLower(name(node))).second)
            warnings_.push_back("two entries of one folder differ only in letter case: \"" +
                                path(index) + "\"");
        if (node.folder) {
            if (!walk(data, index, depth + 1, seen, error))
                return false;
            continue;
        }
        if (data < start_ || std::uint64_t{data} + kFileRecordSize > dirEnd_) {
            error = damaged("a file record lies outside the directory");
            return false;
        }
        // nodes_ holds a copy of `node`, so the file's fields have to be set there and not in the
        // local.
        Node& file = nodes_[index];
        file.dataOffset = u32(data);
        file.size = u32(data + 4);
        file.method = dir_[data + 8];
        if (file.method > 2) {
            error = damaged("a file has an unknown compression");
            return false;
        }
    }
    return true;
}

// Throws std::out_of_range for an index past the last node. A folder reports size 0 and method
// value 0.
HpiEntry HpiArchive::entry(std::size_t index) const
{
    const Node& node = nodes_.at(index);
    HpiEntry e;
    e.path = path(index);
    e.folder = node.folder;
    e.size = node.folder ? 0 : node.size;
    e.method = static_cast<HpiMethod>(node.folder ? 0 : node.method);
    e.safePath = node.safe;
    return e;
}

// Climbs from the entry to the root, then joins the names in reverse.
std::string HpiArchive::path(std::size_t index) const
{
    std::vector<std::string_view> parts;
    for (auto i = static_cast<std::uint32_t>(index); i != kNoParent; i = nodes_.at(i).parent)
        parts.push_back(name(nodes_[i]));
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        // The test on the iterator keeps the separator after a topmost name that is empty: ""
        // holding "a" gives "\a".
        if (!out.empty() || it != parts.rbegin())
            out += '\\';
        out += *it;
    }
    return out;
}

// Follows the path one part at a time and may return a folder, as only the parts before the last
// must be folders. For "units\a.txt" the first cut is at 5, the part is "units", and the next part
// starts at 6. There is no going back: once a folder is chosen, another whose name differs in case
// is not tried.
std::optional<std::size_t> HpiArchive::find(std::string_view wanted) const
{
    if (wanted.empty())
        return std::nullopt;
    std::uint32_t first = rootFirst_;
    std::uint32_t count = rootCount_;
    std::size_t start = 0;
    for (;;) {
        std::size_t cut = wanted.find('\\', start);
        const bool last = cut == std::string_view::npos;
        if (last)
            cut = wanted.size();
        const std::string_view part = wanted.substr(start, cut - start);
        std::optional<std::uint32_t> found;
        // An exact match anywhere in the folder wins over an earlier one that differs in case;
        // within a pass the first entry wins.
        for (int pass = 0; pass < 2 && !found; ++pass) {
            for (std::uint32_t i = 0; i < count; ++i) {
                const std::uint32_t child = children_[first + i];
                const Node& node = nodes_[child];
                if (!last && !node.folder)
                    continue;
                const std::string_view n = name(node);
                if (pass == 0 ? n == part : platform::equalsIgnoreCase(n, part)) {
                    found = child;
                    break;
                }
            }
        }
        if (!found)
            return std::nullopt;
        if (last)
            return *found;
        first = nodes_[*found].firstChild;
        count = nodes_[*found].childCount;
        start = cut + 1;
    }
}

// Uses the archive's own Reader, whose buffer and zlib state no lock guards, so two calls on one
// archive must not overlap. On failure `out` is left empty.
bool HpiArchive::extract(std::size_t index, std::string& out, std::string& error)
{
    try {
        if (extractInto(index, out, error))
            return true;
    } catch (const std::bad_alloc&) {
        error = "not enough memory for the file";
    }
    out.clear();
    return false;
}

bool HpiArchive::extractInto(std::size_t index, std::string& out, std::string& error)
{
    out.clear();
    ChunkPlan plan;
    if (!planChunks(*own_, index, plan, error))
        return false;
    // The output grows piece by piece: a file size no chunk backs costs only what decodes
    // before the first bad chunk. Reserving spares copies; beyond the cap a real file pays
    // a few copies and a damaged one claims no more.
    out.reserve(std::min<std::uint64_t>(nodes_[index].size, kReserveCap));
    std::uint64_t failed = 0;
    if (!decodeChunks(*own_, plan, 0, plan.chunks, out, failed, error)) {
        out.clear();
        return false;
    }
    return true;
}

// Finds where each chunk of a file lies, without decoding any. For a packed file `at` gets chunks
// + 1 positions, chunk i running from at[i] to at[i + 1]. For a stored file it stays empty, since
// positions follow from the data offset. The positions are only sums here; decodeChunks() checks
// them against the file.
bool HpiArchive::planChunks(Reader& reader, std::size_t index, ChunkPlan& plan, std::string& error)
{
    if (index >= nodes_.size() || nodes_[index].folder) {
        error = "not a file of the archive";
        return false;
    }
    const Node& node = nodes_[index];
    const std::uint64_t size = node.size;
    plan.index = index;
    // Rounded up: 150000 bytes make 3 chunks, the last of 150000 - 131072 = 18928 bytes. An empty
    // file has none.
    plan.chunks = (size + kChunkOut - 1) / kChunkOut;
    plan.at.clear();
    if (node.method == 0) {
        if (node.dataOffset > fileSize_ || size > fileSize_ - node.dataOffset) {
            error = damaged("a file's data runs past the end of the archive");
            return false;
        }
        return true;
    }
    // Chunked: one size table entry and one chunk per 64 KiB of output.
    const std::uint64_t chunks = plan.chunks;
    const std::uint64_t tableAt = node.dataOffset;
    // Check before allocating anything that the table and the chunk headers can be there.
    if (tableAt > fileSize_ || chunks * (4 + kChunkHeaderSize) > fileSize_ - tableAt) {
        error = damaged("a file's data runs past the end of the archive");
        return false;
    }
    std::vector<std::uint8_t> table(chunks * 4);
    if (!readAt(reader, tableAt, table.data(), table.size())) {
        error = "cannot read the archive";
        return false;
    }
    decryptOuter(table.data(), table.size(), tableAt);
    // A running sum of the chunk lengths, headers included: with a table at 1000 and 2 chunks of
    // 500 and 600 bytes, the positions are 1008, 1508 and 2108.
    plan.at.resize(chunks + 1);
    plan.at[0] = tableAt + table.size();
    for (std::uint64_t i = 0; i < chunks; ++i)
        plan.at[i + 1] = plan.at[i] + le32(table.data() + 4 * i);
    return true;
}

// Appends chunks `first` up to but not including `last` to `out`, so separate ranges can be
// decoded by different Readers into buffers of their own. `last` must not pass plan.chunks, or the
// size left would wrap. On failure `out` keeps what was appended so far, for the caller to drop.
bool HpiArchive::decodeChunks(Reader& reader, const ChunkPlan& plan, std::uint64_t first,
                              std::uint64_t last, std::string& out, std::uint64_t& failed,
                              std::string& error)
{
    const Node& node = nodes_[plan.index];
    const std::uint64_t size = node.size;
    for (std::uint64_t i = first; i < last; ++i) {
        // Set before each attempt, so it names the bad chunk after a failure and means nothing
        // after success.
        failed = i;
        const auto expected =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(kChunkOut, size - i * kChunkOut));
        const std::size_t had = out.size();
        if (node.method == 0) {
            out.resize(had + expected);
            const std::uint64_t from = node.dataOffset + i * kChunkOut;
            if (!readAt(reader, from, out.data() + had, expected)) {
                error = "cannot read the archive";
                return false;
            }
            decryptOuter(reinterpret_cast<std::uint8_t*>(out.data()) + had, expected, from);
            continue;
        }
        const std::uint64_t position = plan.at[i];
        // The difference is one 32-bit table entry, so the cast to 32 bits further down loses
        // nothing. Less than a header's size must be refused here, as readChunk() subtracts the
        // header from it.
        const std::uint64_t length = plan.at[i + 1] - position;
        if (length < kChunkHeaderSize) {
            error = damaged("the size table disagrees with the chunk headers");
            return false;
        }
        if (position > fileSize_ || length > fileSize_ - position) {
            error = damaged("a chunk runs past the end of the archive");
            return false;
        }
        out.resize(had + expected);
        auto* dst = reinterpret_cast<std::uint8_t*>(out.data()) + had;
        if (!readChunk(reader, position, static_cast<std::uint32_t>(length), expected, dst, error))
            return false;
    }
    return true;
}

// Shares fileBuffer_ and the archive's own Reader between calls, so it is for one thread at a
// time.
bool HpiArchive::extractToFile(std::size_t index, const std::string& destination,
                               std::string& error, std::string* kept)
{
    // One buffer for every entry: it grows to the largest entry and stays, so extracting
    // many files of varied sizes does not leave the allocator holding several of them.
    std::string& bytes = fileBuffer_;
    if (!extract(index, bytes, error))
        return false;
    if (!writeExtracted(destination, {&bytes, 1}, error))
        return false;
    // A copy, because the next call reuses the buffer; made only once the file is written.
    if (kept)
        *kept = bytes;
    return true;
}

// Writes the pieces one after another as a single file. It makes missing folders, so a worker
// thread, which must not make any, has to know beforehand that the folder is there.
bool writeExtracted(const std::string& destination, std::span<const std::string> pieces,
                    std::string& error)
{
    // No flush to the disk: extracted files are working copies, and a flush per file would
    // make extracting thousands of them slow.
    fs::LockedFile out;
    if (platform::Status opened = out.open(destination, fs::LockedFile::Mode::Write); !opened) {
        // Most files go to a folder that is there already; the rest need their folders.
        const std::size_t cut = destination.find_last_of("\\/");
        // Without a folder part, or with just a leading separator, there is nothing to make and
        // the first open's error stands. Otherwise the error reported is that of the last step
        // tried.
        if (cut != std::string::npos && cut != 0) {
            opened = fs::makeFolders(destination.substr(0, cut));
            if (opened)
                opened = out.open(destination, fs::LockedFile::Mode::Write);
        }
        if (!opened) {
            error = opened.message();
            return false;
        }
    }
    for (const std::string& piece : pieces) {
        if (const platform::Status written = out.write(piece); !written) {
            error = written.message();
            return false;
        }
    }
    out.close();
    return true;
}

// Checks and unpacks one chunk into `out`, which must have room for `expectedOut` bytes. `length`
// includes the header and must be at least its size. The checks run from cheap to costly: marker,
// sizes, checksum, and only then the decoder.
bool HpiArchive::readChunk(Reader& reader, std::uint64_t position, std::uint32_t length,
                           std::uint32_t expectedOut, std::uint8_t* out, std::string& error)
{
    std::vector<std::uint8_t>& chunk = reader.chunk_;
    z_stream& zs = reader.zs_;
    // The buffer belongs to the Reader and keeps its capacity, so later chunks seldom allocate.
    chunk.resize(length);
    if (!readAt(reader, position, chunk.data(), length)) {
        error = "cannot read the archive";
        return false;
    }
    // The header first: nothing of the data is trusted before it is checked.
    decryptOuter(chunk.data(), kChunkHeaderSize, position);
    const std::uint8_t* c = chunk.data();
    if (le32(c) != kChunkMarker) {
        error = damaged("a chunk lacks its SQSH marker");
        return false;
    }
    // The chunk's own method decides how it is decoded; the file record's only tells stored files
    // from chunked ones.
    const std::uint8_t method = c[5];
    // Only zero or not matters: the value itself takes no part in the decryption.
    const std::uint8_t innerKey = c[6];
    const std::uint32_t packed = le32(c + 7);
    const std::uint32_t unpacked = le32(c + 11);
    const std::uint32_t checksum = le32(c + 15);
    if (packed != length - kChunkHeaderSize) {
        error = damaged("the size table disagrees with the chunk headers");
        return false;
    }
    // Covers every chunk but the last holding exactly 64 KiB, and the total.
    if (unpacked != expectedOut) {
        error = damaged("a chunk's size disagrees with the file's size");
        return false;
    }
    std::uint8_t* data = chunk.data() + kChunkHeaderSize;
    // Carries the position's pattern on past the header: for a chunk at 1000 the data begins at
    // 1019, whose low byte is 251.
    const auto first = static_cast<std::uint8_t>((position + kChunkHeaderSize) & 0xFF);
    std::uint32_t sum = 0;
    if (encrypted_)
        sum = innerKey ? unscramble<true, true>(data, packed, first, key_)
                       : unscramble<true, false>(data, packed, first, key_);
    else
        sum = innerKey ? unscramble<false, true>(data, packed, first, key_)
                       : unscramble<false, false>(data, packed, first, key_);
    // Tested before decoding, so a decoder gets only data whose sum matches.
    if (sum != checksum) {
        error = damaged("a chunk's checksum is wrong");
        return false;
    }
    switch (method) {
    case 0:
        // The copy takes `packed` bytes while `out` has room for `unpacked`, so the two must
        // agree.
        if (packed != unpacked) {
            error = damaged("a stored chunk's sizes disagree");
            return false;
        }
        std::memcpy(out, data, packed);
        return true;
    case 1:
        if (!lz77::decode(data, packed, out, unpacked)) {
            error = damaged("an LZ77 chunk does not decode to its size");
            return false;
        }
        return true;
    case 2: {
        // Set up once per Reader and reset for later chunks, which spares zlib's allocations; the
        // reset also sets total_out back to 0 for the test below.
        if (!reader.zsReady_) {
            if (inflateInit(&zs) != Z_OK) {
                error = "cannot start zlib";
                return false;
            }
            reader.zsReady_ = true;
        } else {
            inflateReset(&zs);
        }
        zs.next_in = data;
        zs.avail_in = packed;
        zs.next_out = out;
        zs.avail_out = unpacked;
        // The whole chunk must inflate in one call. A stream that needs more room or input does
        // not reach Z_STREAM_END, and one that ends early fails on total_out.
        const int rc = inflate(&zs, Z_FINISH);
        if (rc != Z_STREAM_END || zs.total_out != unpacked) {
            error = damaged("a zlib chunk does not inflate to its size");
            return false;
        }
        return true;
    }
    default:
        error = damaged("a chunk has an unknown compression");
        return false;
    }
}

} // namespace korvan::conflict
