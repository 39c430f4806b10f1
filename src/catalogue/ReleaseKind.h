// The six release kinds and the words, prefixes and texts that go with each.
#pragma once

#include "host/Message.h"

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
    const char* shortWord;   // "TC": also the folder prefix without its "-"
    const char* longWord;    // "Total Conversion"
    const char* tabCaption;  // "Total Conversions"
    const char* tabKey;      // "TCs"
    const char* matchPrefix; // "tc-", compared with a folder name's start in lower case
    bool singleChoice;       // exactly one (TC, AI) or any number
    const char* looseFolder; // "Map-Misc", or "" when the kind has none
    int kindCode;            // the move plan's code: 1 Map ... 6 AI (see planCode)
    const char* messageName; // the kind's name in messages ("Modification" for a mod)
    // The same words as messages, and the summary after a change (`selected`) and at the
    // start or after a reset (`enabled`), each with the count as %1 (Empty for TC and AI).
    MsgId shortMsg, longMsg, nameMsg, tabMsg, selectedMsg, enabledMsg;
};

// In tab order: TC, AI, Race, Mod, Map, Unit (the enum's order, so a kind indexes it).
inline constexpr std::array<KindInfo, 6> kKinds{{
    {ReleaseKind::TC, "TC", "Total Conversion", "Total Conversions", "TCs", "tc-", true, "", 3,
     "Total Conversion", MsgId::WordTC, MsgId::WordTotalConversion, MsgId::WordTotalConversion,
     MsgId::TabTCs, MsgId::Empty, MsgId::Empty},
    {ReleaseKind::AI, "AI", "AI", "AIs", "AIs", "ai-", true, "", 6, "AI", MsgId::WordAI,
     MsgId::WordAI, MsgId::WordAI, MsgId::TabAIs, MsgId::Empty, MsgId::Empty},
    {ReleaseKind::Race, "Race", "Race", "Races", "Races", "race-", false, "", 4, "Race",
     MsgId::WordRace, MsgId::WordRace, MsgId::WordRace, MsgId::TabRaces, MsgId::RacesSelected,
     MsgId::RacesEnabled},
    {ReleaseKind::Mod, "Mod", "Mod", "Mods", "Mods", "mod-", false, "", 5, "Modification",
     MsgId::WordMod, MsgId::WordMod, MsgId::WordModification, MsgId::TabMods, MsgId::ModsSelected,
     MsgId::ModsEnabled},
    {ReleaseKind::Map, "Map", "Map", "Maps", "Maps", "map-", false, "Map-Misc", 1, "Map",
     MsgId::WordMap, MsgId::WordMap, MsgId::WordMap, MsgId::TabMaps, MsgId::MapsSelected,
     MsgId::MapsEnabled},
    {ReleaseKind::Unit, "Unit", "Unit", "Units", "Units", "unit-", false, "Unit-Misc", 2, "Unit",
     MsgId::WordUnit, MsgId::WordUnit, MsgId::WordUnit, MsgId::TabUnits, MsgId::UnitsSelected,
     MsgId::UnitsEnabled},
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
// A short word as a message: the kind's own, or the word as data when it names no kind.
Message shortWordMessage(std::string_view word);
// The kind's name in messages, as a message (Empty for none).
Message messageNameMessageOf(std::optional<ReleaseKind> kind);

} // namespace korvan::catalogue
