/*
 * Draws the modifier's graphics as flat bordered rectangles instead of loading any art. A fixed
 * table gives each piece's name, size and frame count; commonGuiGaf turns every row into a GAF
 * entry and hands them all to writeGaf, which accepts or refuses the file as a whole.
 */
#include "menumod/MenuModArt.h"

#include "menumod/GafWriter.h"

namespace korvan::menumod {

namespace {

// Palette indices: 15 and 0 are the light and dark colours the game's own layouts use for
// text and background; 9 is the transparent index of the game's art.
constexpr std::uint8_t kLight = 15;
constexpr std::uint8_t kDark = 0;
constexpr std::uint8_t kClear = 9;

// Fills the picture, then recolours its outermost pixels: at 44 by 16, 116 of the 704 become
// border. Offsets and transparent index keep the GafFrame defaults.
GafFrame framedRectangle(std::uint16_t width, std::uint16_t height, std::uint8_t border,
                         std::uint8_t fill)
{
    GafFrame f;
    f.width = width;
    f.height = height;
    f.duration = 10; // the value the game's GUI art carries
    f.pixels.assign(size_t{width} * height, fill);
    for (std::uint16_t y = 0; y < height; ++y)
        for (std::uint16_t x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x + 1 == width || y + 1 == height)
                f.pixels[size_t{y} * width + x] = border;
    return f;
}

} // namespace

// Only the height of ARMPAN depends on the layout. A row with zero frames or a name over 31 bytes
// would make writeGaf refuse the whole file.
std::vector<ArtPiece> commonGuiPieces(bool small)
{
    return {
        {"ARMPAN", 128, static_cast<std::uint16_t>(small ? 352 : 640), 1},
        {"IGPATCH", 64, 64, 1},
        {"ARMPREV", 44, 16, 2},
        {"ARMNEXT", 44, 16, 2},
        {"ARMORDERS", 59, 19, 2},
        {"ARMBUILD", 59, 19, 2},
        {"ARMMOVE", 55, 31, 2},
        {"ARMSTOP", 55, 31, 2},
        {"ARMPATROL", 55, 31, 2},
        {"ARMATTACK", 55, 31, 2},
        {"ARMDEFEND", 55, 31, 2},
        {"ARMBLAST", 55, 31, 2},
        {"ARMCAPTURE", 55, 31, 2},
        {"ARMRECLAIM", 55, 31, 2},
        {"ARMREPAIR", 55, 31, 2},
        {"ARMLOAD", 55, 31, 2},
        {"ARMUNLOAD", 55, 31, 2},
        // Buttons that step through three settings, plus the pressed look.
        {"ARMFIREORD", 113, 20, 4},
        {"ARMMOVEORD", 113, 20, 4},
        {"ARMONOFF", 113, 20, 4},
        {"ARMCLOAK", 113, 20, 4},
    };
}

std::string commonGuiGaf(bool small)
{
    std::vector<GafEntry> entries;
    for (const ArtPiece& piece : commonGuiPieces(small)) {
        GafEntry e;
        e.name = piece.name;
        if (piece.frames == 1) {
            const bool slot = e.name == "IGPATCH";
            e.frames.push_back(
                framedRectangle(piece.width, piece.height, kLight, slot ? kClear : kDark));
        } else {
            for (std::uint16_t k = 0; k < piece.frames; ++k) {
                // The last frame is the pressed look, with the two colours swapped: of four
                // frames, 0 to 2 are identical and 3 is inverted.
                const bool pressed = k + 1 == piece.frames;
                e.frames.push_back(framedRectangle(
                    piece.width, piece.height, pressed ? kDark : kLight, pressed ? kLight : kDark));
            }
        }
        entries.push_back(std::move(e));
    }
    // A refusal by writeGaf becomes an empty string, so callers must treat empty as failure.
    return writeGaf(entries).value_or(std::string());
}

} // namespace korvan::menumod
