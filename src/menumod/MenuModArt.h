// The modifier's own button and panel graphics ("commongui.GAF"): plain stand-ins for the
// entries its page layouts name, made with the project's GAF writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvan::menumod {

struct ArtPiece
{
    const char* name;    // the entry name, as the layouts spell the gadget
    std::uint16_t width; // as the layouts size the gadget
    std::uint16_t height;
    std::uint16_t frames; // states the game cycles through
};

// The entries of the large (1024 by 768) or small (800 by 600) graphics file.
std::vector<ArtPiece> commonGuiPieces(bool small);
// The bytes of "commongui.GAF" for the large or small layout.
std::string commonGuiGaf(bool small);

} // namespace korvan::menumod
