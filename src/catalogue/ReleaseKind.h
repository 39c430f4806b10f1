// The six release kinds and the words, prefixes and texts that go with each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvan::catalogue {

enum class ReleaseKind : std::uint8_t
{
    TC,
    AI,
    Race,
    Mod,
    Map,
    Unit
};

struct KindInfo
{
    ReleaseKind kind;
    const char* shortWord;    // "TC": also the folder prefix without its "-"
    const char* longWord;     // "Total Conversion"
    const char* tabCaption;   // "Total Conversions"
    const char* tabKey;       // "TCs"
    const char* matchPrefix;  // "tc-", compared with a folder name's start in lower case
    bool singleChoice;        // exactly one (TC, AI) or any number
    const char* looseFolder;  // "Map-Misc", or "" when the kind has none
    const char* selectedText; // summary after a change: count + this ("" for TC and AI)
    const char* enabledText;  // summary at start and after a reset: count + this
    int kindCode;             // the move plan's code: 1 Map ... 6 AI (see planCode)
    const char* messageName;  // the kind's name in messages ("Modification" for a mod)
};

// In tab order: TC, AI, Race, Mod, Map, Unit (the enum's order, so a kind indexes it).
inline constexpr std::array<KindInfo, 6> kKinds{{
    {ReleaseKind::TC, "TC", "Total Conversion", "Total Conversions", "TCs", "tc-", true, "", "", "",
     3, "Total Conversion"},
    {ReleaseKind::AI, "AI", "AI", "AIs", "AIs", "ai-", true, "", "", "", 6, "AI"},
    {ReleaseKind::Race, "Race", "Race", "Races", "Races", "race-", false, "",
     " 3rd Party Races Selected", " 3rd Party Races Enabled", 4, "Race"},
    {ReleaseKind::Mod, "Mod", "Mod", "Mods", "Mods", "mod-", false, "", " Modifications Selected",
     " Modifications Enabled", 5, "Modification"},
    {ReleaseKind::Map, "Map", "Map", "Maps", "Maps", "map-", false, "Map-Misc",
     " 3rd Party Maps Selected", " 3rd Party Maps Enabled", 1, "Map"},
    {ReleaseKind::Unit, "Unit", "Unit", "Units", "Units", "unit-", false, "Unit-Misc",
     " 3rd Party Units Selected", " 3rd Party Units Enabled", 2, "Unit"},
}};

const std::array<KindInfo, 6>& kinds();
constexpr const KindInfo& info(ReleaseKind kind)
{
    return kKinds[static_cast<size_t>(kind)];
}
std::optional<ReleaseKind> kindFromShortWord(std::string_view word); // case-sensitive
std::optional<ReleaseKind> kindFromCaption(std::string_view caption);
// Accepts a short word, a long word or a tab caption, ignoring case (the command line).
std::optional<ReleaseKind> kindFromName(std::string_view name);

// The folder prefix as the program builds it: the short word followed by "-".
std::string folderPrefix(ReleaseKind kind);

// The short word of the kind whose tab has this caption ("" for any other caption).
std::string getShortSelType(std::string_view tabCaption);
// The caption without its last character.
std::string getLongSelType(std::string_view tabCaption);

// The move plan's code of a kind (1 Map ... 6 AI; 0 for none): of two releases aiming a file
// at one place, the one of the higher code is named first, and the journal for people shows
// it.
constexpr int planCode(std::optional<ReleaseKind> kind)
{
    return kind ? info(*kind).kindCode : 0;
}
// The kind's name in messages ("Total Conversion", "Modification"; "" for none).
std::string messageNameOf(std::optional<ReleaseKind> kind);

} // namespace korvan::catalogue
