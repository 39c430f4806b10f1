/*
 * Builds the whole GAF file in one string, or returns nothing if the input cannot be represented.
 * All entries are checked before any byte is written. The header and a zeroed pointer table come
 * first; each entry is then appended and its offset patched into the table, since an offset is
 * known only once the data before it is in place. Frames get their offsets the same way.
 */
#include "menumod/GafWriter.h"

#include <limits>

namespace korvan::menumod {

namespace {

void put16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Overwrites four bytes already in the string, low byte first like put32; `at` must lie at least
// four bytes before the end.
void patch32(std::string& out, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

constexpr std::uint32_t kVersion = 0x00010100;
constexpr size_t kNameBytes = 32;

} // namespace

std::optional<std::string> writeGaf(const std::vector<GafEntry>& entries)
{
    if (entries.size() > std::numeric_limits<std::uint32_t>::max() / 4)
        return std::nullopt;
    for (const GafEntry& e : entries) {
        // A name of 32 bytes is refused so that the padded field keeps at least one zero at its
        // end; the frame count must fit its 16-bit field.
        if (e.name.empty() || e.name.size() >= kNameBytes || e.frames.empty() ||
            e.frames.size() > std::numeric_limits<std::uint16_t>::max())
            return std::nullopt;
        for (const GafFrame& f : e.frames)
            if (f.pixels.size() != size_t{f.width} * f.height)
                return std::nullopt;
    }

    std::string out;
    put32(out, kVersion);
    put32(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, 0);
    const size_t pointers = out.size();
    out.append(4 * entries.size(), '\0');

    // Each entry: its header, its frame table, then each frame's header and pixels.
    for (size_t i = 0; i < entries.size(); ++i) {
        const GafEntry& e = entries[i];
        patch32(out, pointers + 4 * i, static_cast<std::uint32_t>(out.size()));
        put16(out, static_cast<std::uint16_t>(e.frames.size()));
        put16(out, 1);
        put32(out, 0);
        std::string name = e.name;
        name.resize(kNameBytes, '\0');
        out += name;
        const size_t table = out.size();
        for (const GafFrame& f : e.frames) {
            put32(out, 0);
            put32(out, f.duration);
        }
        for (size_t k = 0; k < e.frames.size(); ++k) {
            const GafFrame& f = e.frames[k];
            patch32(out, table + 8 * k, static_cast<std::uint32_t>(out.size()));
            put16(out, f.width);
            put16(out, f.height);
            put16(out, static_cast<std::uint16_t>(f.xOffset));
            put16(out, static_cast<std::uint16_t>(f.yOffset));
            out.push_back(static_cast<char>(f.transparentIndex));
            out.push_back('\0'); // uncompressed
            put16(out, 0);       // no sub-frames
            put32(out, 0);
            // The size is taken before these four bytes go in, so 8 skips this field and the next.
            // With one entry of one frame, the frame header starts at 64, this field at 80 and the
            // pixels at 88.
            put32(out, static_cast<std::uint32_t>(out.size() + 8));
            put32(out, 0);
            out.append(f.pixels.begin(), f.pixels.end());
        }
        if (out.size() > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return out;
}

} // namespace korvan::menumod
