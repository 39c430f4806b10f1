/*
 * Builds test archives as byte strings in memory, by two separate routes. One drives libarchive's
 * writer: the format is chosen, each item becomes a header and perhaps data, and closing the
 * writer settles the length; its reported failures are thrown as std::runtime_error. The other
 * lays out a stored zip by hand with small little-endian helpers and its own checksum, so no
 * library touches the names. Only the libarchive route also has a form that writes to disk.
 */
#include "ArchiveMaker.h"

#include <archive.h>
#include <archive_entry.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#ifndef _WIN32
#include <locale.h>
#include <sys/sysmacros.h>
#else
#include <windows.h>
// A device number as the archive stores it: the entry is refused before it means anything.
#define makedev(major, minor) (((major) << 8) | (minor))
#endif

namespace korvan::test {

// The "?" is reached only by a value outside the enumeration. The switch has no default, so a
// compiler can warn when a new format is not handled.
const char* packFormatName(PackFormat format)
{
    switch (format) {
    case PackFormat::Zip:
        return "zip";
    case PackFormat::SevenZip:
        return "7z";
    case PackFormat::TarGz:
        return "tar.gz";
    }
    return "?";
}

namespace {
// 7z keeps names in UTF-16: the given bytes are taken as UTF-8 then, whatever the locale.
// Other formats keep them as given.
void setName(archive_entry* e, const std::string& path, bool unicode)
{
    if (!unicode) {
        archive_entry_set_pathname(e, path.c_str());
        return;
    }
#ifdef _WIN32
    // One unit per byte is always room enough: UTF-8 never needs fewer bytes than UTF-16 needs
    // units ("é" is two bytes and one unit). The extra unit keeps the buffer non-empty for an
    // empty path. As the length is passed explicitly, the returned count holds no terminator.
    std::wstring wide(path.size() + 1, L'\0');
    wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, path.data(),
                                                        static_cast<int>(path.size()), wide.data(),
                                                        static_cast<int>(wide.size()))));
    archive_entry_copy_pathname_w(e, wide.c_str());
#else
    // libarchive converts from the locale's character set, named once per archive.
    archive_entry_set_pathname(e, path.c_str());
#endif
}

#ifndef _WIN32
// Switches the calling thread alone to a UTF-8 character set for as long as the object lives. If
// the locale can't be made, both members stay null and nothing is switched or restored.
struct Utf8Locale
{
    explicit Utf8Locale(bool on) : made(on ? newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr) : nullptr)
    {
    }
    locale_t made;
    // Must stay declared after made: members are initialised in declaration order, and this one
    // reads it.
    locale_t before = made ? uselocale(made) : nullptr;
    ~Utf8Locale()
    {
        // Put back first, because a locale must not be freed while the thread still uses it.
        if (before)
            uselocale(before);
        if (made)
            freelocale(made);
    }
};
#else
// Nothing to switch here, since 7z names are handed over as UTF-16; it lets packArchive read the
// same on both systems.
struct Utf8Locale
{
    explicit Utf8Locale(bool) {}
};
#endif
} // namespace

std::string incompressibleBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    // The seed is fixed, so a shorter result is a prefix of a longer one. It must not be zero: the
    // shifts and XORs would then yield zero for ever.
    std::uint64_t x = 0x9E3779B97F4A7C15ull; // xorshift64
    for (auto& b : bytes) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        b = static_cast<char>(x >> 56);
    }
    return bytes;
}

std::string packArchive(PackFormat format, const std::vector<PackItem>& items)
{
    // Held until the function returns, so it covers the headers and the close alike.
    const Utf8Locale utf8(format == PackFormat::SevenZip); // the others keep names as given
    archive* a = archive_write_new();
    switch (format) {
    case PackFormat::Zip:
        archive_write_set_format_zip(a);
        break;
    case PackFormat::SevenZip:
        archive_write_set_format_7zip(a);
        break;
    case PackFormat::TarGz:
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_gzip(a);
        break;
    }
    // Large enough for every test archive; the writer says when it is not.
    std::string out(size_t(64) << 20, '\0');
    size_t used = 0;
    // The format and filter have to be chosen before the writer is opened.
    if (archive_write_open_memory(a, out.data(), out.size(), &used) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    for (const auto& item : items) {
        archive_entry* e = archive_entry_new();
        setName(e, item.path, format == PackFormat::SevenZip);
        archive_entry_set_mtime(e, 1000000000, 0);
        switch (item.kind) {
        case PackItem::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0644);
            // The size goes into the header, so it must be known before any data is written.
            archive_entry_set_size(e, static_cast<la_int64_t>(item.bytes.size()));
            break;
        case PackItem::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            archive_entry_set_perm(e, 0755);
            break;
        case PackItem::Symlink:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_perm(e, 0777);
            archive_entry_set_symlink(e, item.linkTarget.c_str());
            break;
        // A hard link is a regular entry that names its target; its bytes are not written, nor are
        // those of any kind but File.
        case PackItem::Hardlink:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0644);
            archive_entry_set_hardlink(e, item.linkTarget.c_str());
            break;
        case PackItem::Fifo:
            archive_entry_set_filetype(e, AE_IFIFO);
            archive_entry_set_perm(e, 0644);
            break;
        case PackItem::CharDevice:
            archive_entry_set_filetype(e, AE_IFCHR);
            archive_entry_set_perm(e, 0644);
            archive_entry_set_rdev(e, makedev(1, 3));
            break;
        }
        // Warnings throw too, not just fatal errors, so a test never goes on with an entry
        // libarchive had to alter.
        if (archive_write_header(a, e) != ARCHIVE_OK)
            throw std::runtime_error(std::string("header: ") + archive_error_string(a));
        if (item.kind == PackItem::File && !item.bytes.empty() &&
            archive_write_data(a, item.bytes.data(), item.bytes.size()) < 0)
            throw std::runtime_error(std::string("data: ") + archive_error_string(a));
        archive_entry_free(e);
    }
    // Closing writes what the format keeps for the end and brings used to its final value, so the
    // buffer may be cut only afterwards.
    if (archive_write_close(a) != ARCHIVE_OK)
        throw std::runtime_error(std::string("close: ") + archive_error_string(a));
    archive_write_free(a);
    out.resize(used);
    return out;
}

void writeArchive(const std::filesystem::path& file, PackFormat format,
                  const std::vector<PackItem>& items)
{
    std::filesystem::create_directories(file.parent_path());
    const std::string bytes = packArchive(format, items);
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {
// The CRC-32 that zip uses, worked bit by bit from the low end. Subtracting the low bit from zero
// gives all ones or all zeros, which applies the polynomial without a branch. "123456789" gives
// 0xCBF43926, and empty input gives 0.
std::uint32_t crc32Of(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
// Low byte first, as zip stores numbers: 0x0800 becomes 00 08.
void put16(std::string& out, unsigned v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
} // namespace

// Local entries and the central directory grow side by side in one pass, then are joined. Kind
// affects only the directory's attributes, so links come out as plain files, and no slash is added
// to a folder's path.
std::string rawNameZip(const std::vector<PackItem>& files, bool utf8Flag)
{
    const unsigned flags = utf8Flag ? 0x0800 : 0;
    // Years count from 1980 in the top bits, then month and day: 40 << 9 | 1 << 5 | 1 is 0x5021,
    // the first of January 2020.
    const unsigned dosTime = 0, dosDate = (2020 - 1980) << 9 | 1 << 5 | 1;
    std::string out, central;
    for (const auto& f : files) {
        // Taken before the local header is added, because the directory entry must point at that
        // header's first byte.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const auto crc = crc32Of(f.bytes);
        const auto size = static_cast<std::uint32_t>(f.bytes.size());
        // The run of fields both headers share, in the same order. What only the directory has
        // goes before and after it.
        auto common = [&](std::string& h) {
            put16(h, 10); // version needed
            put16(h, flags);
            put16(h, 0); // stored
            put16(h, dosTime);
            put16(h, dosDate);
            put32(h, crc);
            put32(h, size);
            // Packed and unpacked size are equal because the data is stored.
            put32(h, size);
            put16(h, static_cast<unsigned>(f.path.size()));
            put16(h, 0); // extra
        };
        put32(out, 0x04034b50);
        common(out);
        out += f.path + f.bytes;
        put32(central, 0x02014b50);
        put16(central, 20); // made by: MS-DOS
        common(central);
        put16(central, 0); // comment
        put16(central, 0); // disk
        put16(central, 0); // internal attributes
        put32(central, f.kind == PackItem::Folder ? 0x10 : 0x20);
        put32(central, offset);
        central += f.path;
    }
    // Where the directory starts, so it is read before the directory is appended. One file "a"
    // holding "x" takes 30 + 1 + 1 bytes, so this is 32; the directory adds 47 and the end record
    // 22, 101 in all.
    const auto at = static_cast<std::uint32_t>(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The count is written twice: entries on this disk, then entries in all.
    put16(out, static_cast<unsigned>(files.size()));
    put16(out, static_cast<unsigned>(files.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, at);
    put16(out, 0);
    return out;
}

} // namespace korvan::test
