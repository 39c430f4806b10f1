/*
 * Turns a download into a run of entries and their bytes, through libarchive for packed formats
 * and straight from the stream for a bare HPI. The first four bytes decide which of the two
 * readers is built. A caller then takes an entry with `next` and its bytes with `read` until the
 * piece is empty; pieces are views into buffers that later calls reuse. Opening with libarchive
 * already reads the first header, since only that settles the format, and keeps it for the first
 * `next`. The read hook is asked before each block is fetched, so a cancel surfaces as a failure
 * of the call under way.
 */
#include "import/ArchiveSource.h"

#include "fs/Disk.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace korvan::importer {

namespace {

// The read buffer of a bare HPI, and the most zeros handed out at once for a hole.
constexpr std::size_t kBlock = 1 << 20;
// Small enough that even a bomb's decompression passes the read hook often.
constexpr std::size_t kFileBlock = 256 << 10;

// Only the formats releases come in: "all" would also take mtree, whose lines may name
// files elsewhere on the disk as an entry's contents.
archive* newReader()
{
    // A format or filter not enabled here is not recognised when the first header is read. The
    // filters undo a compression around the container, as in "Foo.tar.gz"; zip, 7z and rar
    // compress inside the format itself.
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    archive_read_support_format_7zip(a);
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    archive_read_support_format_tar(a);
    archive_read_support_filter_gzip(a);
    archive_read_support_filter_bzip2(a);
    archive_read_support_filter_xz(a);
    archive_read_support_filter_lzma(a);
    archive_read_support_filter_zstd(a);
    archive_read_support_filter_lzip(a);
    // A zip entry without the UTF-8 flag is named in the OEM code page of the system that
    // made it, as Windows' own zipper writes; libarchive's guess would be this system's
    // locale, so the same download would give other names on Windows and on Linux.
    const std::string charset = "zip:hdrcharset=" + platform::oemCodePage();
    archive_read_set_options(a, charset.c_str());
    return a;
}

// Wraps one libarchive reader, opened once by either openFile or openBytes. The reader keeps raw
// pointers to this object, block_ and bytes_, so the object must not move and those members must
// outlive a_.
class LibArchiveSource final : public ArchiveSource
{
public:
    LibArchiveSource()
    {
        const platform::Utf8Names utf8;
        a_ = newReader();
    }
    // The body runs before the members are destroyed, so the stream and buffers the reader points
    // to still exist while it shuts down.
    ~LibArchiveSource() override { archive_read_free(a_); }

    // Read through callbacks of our own, not libarchive's file reader, so that each piece
    // read passes the hook.
    bool openFile(const std::string& programPath, ReadHook onRead, Message& error)
    {
        const platform::Utf8Names utf8;
        onRead_ = std::move(onRead);
        file_.open(platform::toNative(programPath), std::ios::binary);
        // Nothing has been read yet, so ARCHIVE_FATAL is passed by hand to take the common failure
        // path, whose fallback is ArchiveFileUnreadable.
        if (!file_)
            return opened(ARCHIVE_FATAL, error);
        block_.resize(kFileBlock);
        archive_read_set_callback_data(a_, this);
        archive_read_set_read_callback(a_, &LibArchiveSource::readFile);
        // Zip and 7z keep their directory at the end of the file, so the reader has to be able to
        // jump. The callbacks must be in place before archive_read_open1, which starts using them.
        archive_read_set_seek_callback(a_, &LibArchiveSource::seekFile);
        return opened(archive_read_open1(a_), error);
    }
    bool openBytes(std::string bytes, Message& error)
    {
        const platform::Utf8Names utf8;
        // Moved into the member first, because libarchive reads from the memory it is given and
        // takes no copy.
        bytes_ = std::move(bytes);
        return opened(archive_read_open_memory(a_, bytes_.data(), bytes_.size()), error);
    }

    bool next(ArchiveEntry& entry, Message& error) override
    {
        const platform::Utf8Names utf8;
        error = Message(MsgId::Empty);
        archive_entry* e = nullptr;
        // The first header is read at open to tell the format; hand it out first.
        const int r = pending_ ? ARCHIVE_OK : archive_read_next_header(a_, &e);
        // The kept header is used up once. Its data can still be read, because no later header has
        // been asked for.
        if (pending_) {
            e = pending_;
            pending_ = nullptr;
        } else if (r == ARCHIVE_EOF) {
            return false;
        }
        // libarchive's codes fall as they get worse. ARCHIVE_WARN still carries a usable entry;
        // ARCHIVE_FAILED and ARCHIVE_FATAL end the walk here.
        if (r < ARCHIVE_WARN) {
            error = failure(MsgId::ArchiveDamaged);
            return false;
        }
        // UTF-8 first (Windows would hand out the ANSI code page); a name that cannot be
        // converted comes as it stands, or not at all (then it is empty, and refused).
        const char* path = archive_entry_pathname_utf8(e);
        if (!path)
            path = archive_entry_pathname(e);
        entry.path = path ? path : "";
        // A header may leave the size out: size is then 0, and sizeKnown tells that apart from an
        // empty file. A negative size becomes 0 too, rather than wrapping to a huge unsigned
        // number.
        entry.sizeKnown = archive_entry_size_is_set(e) != 0;
        entry.size = entry.sizeKnown && archive_entry_size(e) > 0
                         ? static_cast<std::uint64_t>(archive_entry_size(e))
                         : 0;
        entry.mtime = archive_entry_mtime_is_set(e) ? archive_entry_mtime(e) : 0;
        entry.encrypted = archive_entry_is_encrypted(e) != 0;
        // Asked before the file type, because a hard link can be typed as a regular file and would
        // otherwise pass as one.
        if (archive_entry_hardlink(e) || archive_entry_symlink(e)) {
            entry.type = ArchiveEntryType::Link;
        } else {
            switch (archive_entry_filetype(e)) {
            case AE_IFREG:
                entry.type = ArchiveEntryType::File;
                break;
            case AE_IFDIR:
                entry.type = ArchiveEntryType::Folder;
                break;
            case AE_IFLNK:
                entry.type = ArchiveEntryType::Link;
                break;
            case AE_IFCHR:
            case AE_IFBLK:
                entry.type = ArchiveEntryType::Device;
                break;
            case AE_IFIFO:
                entry.type = ArchiveEntryType::Pipe;
                break;
            case AE_IFSOCK:
                entry.type = ArchiveEntryType::Socket;
                break;
            default:
                entry.type = ArchiveEntryType::Other;
            }
        }
        if (entry.type != ArchiveEntryType::File)
            entry.size = 0;
        // Hole tracking belongs to one entry. A caller may leave an entry half read, and its
        // leftover zeros or block must not show up in the next one.
        handed_ = gap_ = 0;
        pendingBlock_ = {};
        return true;
    }

    bool read(std::string_view& piece, Message& error) override
    {
        // A sparse entry's holes come as offsets past what was handed out: zeros first,
        // then the block that followed the hole.
        if (gap_ > 0) {
            // Cut to kBlock so that a huge hole does not need as much memory. If an entry's first
            // block lies at offset 2.5 MiB, `read` gives zeros of 1, 1 and 0.5 MiB and then that
            // block.
            const auto n = static_cast<std::size_t>(gap_ < kBlock ? gap_ : kBlock);
            zeros_.assign(n, '\0');
            gap_ -= n;
            piece = zeros_;
            return true;
        }
        if (!pendingBlock_.empty()) {
            // The view is still valid: libarchive keeps a block until its next data call, and none
            // is made while the gap is being filled.
            piece = pendingBlock_;
            pendingBlock_ = {};
            return true;
        }
        for (;;) {
            const void* buffer = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int r = archive_read_data_block(a_, &buffer, &size, &offset);
            if (r == ARCHIVE_EOF) {
                piece = {};
                return true;
            }
            if (r < ARCHIVE_WARN) {
                error = failure(MsgId::ArchiveDataDamaged);
                return false;
            }
            // An empty piece means the end of the entry to the caller, so a block without bytes
            // must not be handed out.
            if (size == 0)
                continue;
            const std::string_view block(static_cast<const char*>(buffer), size);
            const auto at = offset > 0 ? static_cast<std::uint64_t>(offset) : 0;
            if (at > handed_) {
                // handed_ jumps to the end of the block although neither zeros nor block have gone
                // out; gap_ and pendingBlock_ hold what is still owed. The nested `read` takes the
                // gap branch at once, so it goes one level deep.
                gap_ = at - handed_;
                handed_ = at + size;
                pendingBlock_ = block;
                return read(piece, error);
            }
            handed_ += size;
            piece = block;
            return true;
        }
    }

    std::uint64_t consumed() const override
    {
        // Filter -1 is the one nearest the file, so this counts packed bytes and not what the
        // decompressor yields.
        const la_int64_t n = archive_filter_bytes(a_, -1);
        return n > 0 ? static_cast<std::uint64_t>(n) : 0;
    }

    std::string formatName() const override
    {
        const char* format = archive_format_name(a_);
        std::string name = format ? format : "archive";
        // libarchive counts the raw input as a filter too, so only more than one means a
        // compression. The result then reads like "GNU tar format (gzip)".
        const char* filter = archive_filter_count(a_) > 1 ? archive_filter_name(a_, 0) : nullptr;
        if (filter && *filter)
            name += std::string(" (") + filter + ")";
        return name;
    }

private:
    // libarchive's read callback: a positive result is the number of bytes in the buffer, 0 the
    // end of the file, ARCHIVE_FATAL an error.
    static la_ssize_t readFile(archive* a, void* data, const void** buffer)
    {
        auto* self = static_cast<LibArchiveSource*>(data);
        // The text set here is what `failure` picks up, so a cancel reaches the caller as the
        // error of the call under way.
        if (self->onRead_ && !self->onRead_(self->fileRead_)) {
            archive_set_error(a, ECANCELED, "Reading was cancelled");
            return ARCHIVE_FATAL;
        }
        self->file_.read(self->block_.data(), static_cast<std::streamsize>(self->block_.size()));
        const std::streamsize n = self->file_.gcount();
        // Reaching the end sets eof and fail but not bad, which means the stream itself broke. The
        // flag lets `failure` blame the file instead of the archive's contents.
        if (n == 0 && self->file_.bad()) {
            self->fileUnreadable_ = true;
            archive_set_error(a, EIO, "The file cannot be read");
            return ARCHIVE_FATAL;
        }
        // Counts bytes delivered. A seek does not take it back, so a part read twice counts twice.
        self->fileRead_ += static_cast<std::uint64_t>(n);
        *buffer = self->block_.data();
        return n;
    }
    // Returns the new position from the start of the file, as libarchive expects, or
    // ARCHIVE_FATAL.
    static la_int64_t seekFile(archive*, void* data, la_int64_t offset, int whence)
    {
        auto* self = static_cast<LibArchiveSource*>(data);
        self->file_.clear(); // past the end is no failure for the next read
        self->file_.seekg(offset, whence == SEEK_SET   ? std::ios::beg
                                  : whence == SEEK_CUR ? std::ios::cur
                                                       : std::ios::end);
        const auto at = self->file_.tellg();
        return self->file_ && at >= 0 ? static_cast<la_int64_t>(at) : ARCHIVE_FATAL;
    }

    bool opened(int r, Message& error)
    {
        if (r != ARCHIVE_OK) {
            error = failure(MsgId::ArchiveFileUnreadable);
            return false;
        }
        // Reading the first header tells whether the format is one of ours.
        archive_entry* e = nullptr;
        const int h = archive_read_next_header(a_, &e);
        // An archive without entries counts as opened; pending_ stays null.
        if (h == ARCHIVE_EOF)
            return true;
        if (h < ARCHIVE_WARN) {
            error = failure(MsgId::ArchiveUnknownFormat);
            return false;
        }
        // The entry belongs to the reader and lasts until the next header is read, which `next`
        // does not do before handing this one out.
        pending_ = e;
        return true;
    }

    // Why libarchive failed: in its own words (data), else `fallback`.
    Message failure(MsgId fallback) const
    {
        if (fileUnreadable_)
            return Message(MsgId::ArchiveFileUnreadable);
        const char* text = archive_error_string(a_);
        return text && *text ? dataMessage(text) : Message(fallback);
    }

    archive* a_ = nullptr;
    bool fileUnreadable_ = false; // the download itself, not its content
    std::ifstream file_;
    std::vector<char> block_;
    ReadHook onRead_;
    std::uint64_t fileRead_ = 0;
    std::string bytes_;
    archive_entry* pending_ = nullptr;
    std::uint64_t handed_ = 0; // of the current entry
    std::uint64_t gap_ = 0;
    std::string zeros_;
    std::string_view pendingBlock_;
};

// A bare HPI archive: one entry, the download's own bytes.
class HpiFileSource final : public ArchiveSource
{
public:
    // The stream must stand at its first byte. The size is only reported by `next`; it does not
    // bound the reading.
    HpiFileSource(std::unique_ptr<std::istream> in, std::string name, std::uint64_t size,
                  ReadHook onRead = {})
        : in_(std::move(in)), name_(std::move(name)), size_(size), buffer_(kBlock, '\0'),
          onRead_(std::move(onRead))
    {
    }

    bool next(ArchiveEntry& entry, Message& error) override
    {
        error = Message(MsgId::Empty);
        if (done_)
            return false;
        done_ = true;
        entry = ArchiveEntry{};
        entry.path = name_;
        entry.size = size_;
        return true;
    }
    bool read(std::string_view& piece, Message& error) override
    {
        if (onRead_ && !onRead_(consumed_)) {
            error = Message(MsgId::ArchiveUnreadable);
            return false;
        }
        in_->read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        const auto n = static_cast<std::size_t>(in_->gcount());
        // At the end n is 0 with eof set, which yields the empty piece that closes the entry; 0
        // without eof is a real error. A file of 1.5 MiB gives pieces of 1 and 0.5 MiB, then the
        // empty one.
        if (n == 0 && !in_->eof()) {
            error = Message(MsgId::ArchiveUnreadable);
            return false;
        }
        consumed_ += n;
        piece = std::string_view(buffer_.data(), n);
        return true;
    }
    std::uint64_t consumed() const override { return consumed_; }
    std::string formatName() const override { return "HPI"; }
    bool bareHpi() const override { return true; }

private:
    std::unique_ptr<std::istream> in_;
    std::string name_;
    std::uint64_t size_;
    std::string buffer_;
    ReadHook onRead_;
    std::uint64_t consumed_ = 0;
    bool done_ = false;
};

std::string fileNameOf(const std::string& programPath)
{
    const size_t cut = programPath.find_last_of("\\/");
    return cut == std::string::npos ? programPath : programPath.substr(cut + 1);
}

} // namespace

bool looksLikeHpi(std::string_view firstBytes)
{
    // substr cuts to what there is, so input shorter than four bytes simply does not match.
    return firstBytes.substr(0, 4) == "HAPI";
}

std::unique_ptr<ArchiveSource> ArchiveSource::open(const std::string& programPath, Message& error,
                                                   ReadHook onRead)
{
    const auto native = platform::toNative(programPath);
    auto in = std::make_unique<std::ifstream>(native, std::ios::binary);
    char head[4] = {};
    // A file shorter than four bytes fails this read as well; it goes on to libarchive, which
    // judges it. Only when no file is found at the path is the error given here; one that exists
    // but cannot be opened fails later, in openFile.
    if (!*in || !in->read(head, 4)) {
        if (!*in && !fs::isFile(programPath)) {
            error = Message(MsgId::ArchiveFileNotOpened, platform::shownPath(programPath));
            return nullptr;
        }
    }
    if (looksLikeHpi(std::string_view(head, 4))) {
        const auto size = fs::fileSize(programPath);
        // The marker just read is part of the entry, so the stream is rewound before it is handed
        // over.
        in->clear();
        in->seekg(0);
        return std::make_unique<HpiFileSource>(std::move(in), fileNameOf(programPath),
                                               size.value_or(0), std::move(onRead));
    }
    // Closes the probe's handle before openFile opens the file again.
    in.reset();
    auto source = std::make_unique<LibArchiveSource>();
    if (!source->openFile(programPath, std::move(onRead), error))
        return nullptr;
    return source;
}

std::unique_ptr<ArchiveSource> ArchiveSource::openMemory(std::string bytes, const std::string& name,
                                                         Message& error)
{
    if (looksLikeHpi(bytes)) {
        // Taken before `bytes` is moved from below.
        const std::uint64_t size = bytes.size();
        return std::make_unique<HpiFileSource>(
            std::make_unique<std::istringstream>(std::move(bytes)), name, size);
    }
    auto source = std::make_unique<LibArchiveSource>();
    if (!source->openBytes(std::move(bytes), error))
        return nullptr;
    return source;
}

} // namespace korvan::importer
