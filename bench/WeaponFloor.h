// The weapon check's unavoidable work, written with zlib and the standard library alone, for
// the benchmarks' floors: weapon files packed in 64 KiB pieces, inflated, scanned for section
// names and IDs, the names booked under their IDs and the 256 report lines built.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <fcntl.h>
#include <numeric>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace korvan::bench {

struct PackedFile
{
    std::vector<std::string> chunks;
    std::vector<std::uint32_t> sizes;
};

inline PackedFile pack(const std::string& bytes)
{
    PackedFile out;
    for (std::size_t at = 0; at < bytes.size(); at += 65536) {
        const std::size_t n = std::min<std::size_t>(65536, bytes.size() - at);
        uLongf size = compressBound(static_cast<uLong>(n));
        std::string chunk(size, '\0');
        compress2(reinterpret_cast<Bytef*>(chunk.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uLong>(n),
                  Z_DEFAULT_COMPRESSION);
        chunk.resize(size);
        out.chunks.push_back(std::move(chunk));
        out.sizes.push_back(static_cast<std::uint32_t>(n));
    }
    return out;
}

// A file's bytes, read whole into `bytes` with one pread; false when it cannot be opened.
inline bool readWhole(const std::string& path, std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    bool read = ::fstat(fd, &st) == 0;
    if (read) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        read = ::pread(fd, bytes.data(), bytes.size(), 0) == st.st_size;
    }
    ::close(fd);
    return read;
}

// `zs` made with inflateInit.
inline void inflateInto(z_stream& zs, const PackedFile& f, std::string& text)
{
    text.resize(std::accumulate(f.sizes.begin(), f.sizes.end(), std::size_t{0}));
    auto* out = reinterpret_cast<Bytef*>(text.data());
    for (std::size_t c = 0; c < f.chunks.size(); ++c) {
        inflateReset(&zs);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(f.chunks[c].data()));
        zs.avail_in = static_cast<uInt>(f.chunks[c].size());
        zs.next_out = out;
        zs.avail_out = f.sizes[c];
        inflate(&zs, Z_FINISH);
        out += f.sizes[c];
    }
}

// The names under each ID, booked as the lines come: "[NAME]" opens a section, "ID=n" books
// it.
using Booking = std::array<std::string, 256>;

inline void scanInto(std::string_view text, Booking& ids, std::string& section)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            continue;
        line.remove_prefix(first);
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            if (close != std::string_view::npos)
                section.assign(line.substr(1, close - 1));
        } else if (line.size() > 3 && (line[0] == 'I' || line[0] == 'i') &&
                   (line[1] == 'D' || line[1] == 'd') && line[2] == '=') {
            unsigned id = 0;
            for (std::size_t i = 3; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
                id = id * 10 + static_cast<unsigned>(line[i] - '0');
            if (id < 256) {
                std::string& names = ids[id];
                if (!names.empty())
                    names += " *CONFLICT* ";
                names += section;
            }
        }
    }
}

// The bookings merged in order, as 256 report lines.
inline std::string reportOf(const std::vector<Booking>& bookings)
{
    Booking merged;
    for (const Booking& b : bookings)
        for (std::size_t id = 0; id < 256; ++id)
            if (!b[id].empty()) {
                if (!merged[id].empty())
                    merged[id] += " *CONFLICT* ";
                merged[id] += b[id];
            }
    std::string report;
    report.reserve(std::size_t{1} << 20);
    for (std::size_t id = 0; id < 256; ++id)
        report.append("ID ")
            .append(std::to_string(id))
            .append(": ")
            .append(merged[id].empty() ? "Unused" : merged[id])
            .append("\r\n");
    return report;
}

} // namespace korvan::bench
