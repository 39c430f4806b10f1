#include "ArchiveMaker.h"

#include <archive.h>
#include <archive_entry.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/sysmacros.h>
#else
// A device number as the archive stores it: the entry is refused before it means anything.
#define makedev(major, minor) (((major) << 8) | (minor))
#endif

namespace korvan::test {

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

std::string incompressibleBytes(std::size_t size)
{
    std::string bytes(size, '\0');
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
    if (archive_write_open_memory(a, out.data(), out.size(), &used) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    for (const auto& item : items) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, item.path.c_str());
        archive_entry_set_mtime(e, 1000000000, 0);
        switch (item.kind) {
        case PackItem::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0644);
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
        if (archive_write_header(a, e) != ARCHIVE_OK)
            throw std::runtime_error(std::string("header: ") + archive_error_string(a));
        if (item.kind == PackItem::File && !item.bytes.empty() &&
            archive_write_data(a, item.bytes.data(), item.bytes.size()) < 0)
            throw std::runtime_error(std::string("data: ") + archive_error_string(a));
        archive_entry_free(e);
    }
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

} // namespace korvan::test
