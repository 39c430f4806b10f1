// Texts the main window's model and its release commands both build.
#pragma once

#include "catalogue/Catalogue.h"
#include "engine/MainModel.h"

#include <string>
#include <vector>

namespace korvan::engine {

inline bool isCavedogEntry(const std::string& text)
{
    return isGameEntry(text);
}

// Each line followed by a CR LF pair, as the panel and the viewer show a text file.
inline std::string linesWithBreaks(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace korvan::engine
