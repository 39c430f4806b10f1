// A small writer of GAF graphics files (the game's animation and button art), enough for
// the modifier's own graphics: uncompressed frames without sub-frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvan::menumod {

struct GafFrame
{
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    std::uint8_t transparentIndex = 9;
    std::uint32_t duration = 0;
    std::vector<std::uint8_t> pixels; // width x height palette indices, rows top first
};

struct GafEntry
{
    std::string name; // at most 31 bytes
    std::vector<GafFrame> frames;
};

// The bytes of a GAF file holding these entries; empty when a name is too long or empty, an
// entry has no frame or too many, or a frame's pixels do not fill its size.
std::optional<std::string> writeGaf(const std::vector<GafEntry>& entries);

} // namespace korvan::menumod
