// Downloads made in code with libarchive's writer: zip, 7z and tar.gz, with hostile entries
// (links, devices, any path) when a test needs them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvan::test {

enum class PackFormat
{
    Zip,
    SevenZip,
    TarGz
};

const char* packFormatName(PackFormat format); // "zip", "7z", "tar.gz"
// Test tables name their cases by it.
inline void PrintTo(PackFormat format, std::ostream* os)
{
    *os << packFormatName(format);
}

struct PackItem
{
    enum Kind
    {
        File,
        Folder,
        Symlink,
        Hardlink,
        Fifo,
        CharDevice
    };
    std::string path = {}; // written as given
    std::string bytes = {};
    Kind kind = File;
    std::string linkTarget = {};
};

// Bytes no compressor shrinks (always the same ones), for a download as large as what it holds.
std::string incompressibleBytes(std::size_t size);

// The archive's bytes.
std::string packArchive(PackFormat format, const std::vector<PackItem>& items);
// Writes it to a file (missing folders made).
void writeArchive(const std::filesystem::path& file, PackFormat format,
                  const std::vector<PackItem>& items);

// A stored zip written byte by byte: names exactly as given, the UTF-8 flag set or not, as
// Windows' own zipper writes its names in the OEM code page.
std::string rawNameZip(const std::vector<PackItem>& files, bool utf8Flag);

} // namespace korvan::test
