/*
 * Holds one constant table with a row per release kind and answers lookups over it. info goes from
 * kind to row by index, while the other table lookups scan for a matching word, caption or code
 * and report a miss as an empty optional, an empty string or 0. A new kind therefore needs an
 * enumerator and a row at the same position, plus a larger array size.
 */
#include "catalogue/ReleaseKind.h"

#include "platform/Platform.h"

namespace korvan::catalogue {

// Built on the first call and never changed, so the returned reference and the strings in it stay
// valid for the rest of the run.
const std::array<KindInfo, 6>& kinds()
{
    static const std::array<KindInfo, 6> table{{
        {ReleaseKind::TC, "TC", "Total Conversion", "Total Conversions", "TCs", "tc-", true, "", "",
         "", 3, "Total Conversion"},
        {ReleaseKind::AI, "AI", "AI", "AIs", "AIs", "ai-", true, "", "", "", 6, "AI"},
        {ReleaseKind::Race, "Race", "Race", "Races", "Races", "race-", false, "",
         " 3rd Party Races Selected", " 3rd Party Races Enabled", 4, "Race"},
        {ReleaseKind::Mod, "Mod", "Mod", "Mods", "Mods", "mod-", false, "",
         " Modifications Selected", " Modifications Enabled", 5, "Modification"},
        {ReleaseKind::Map, "Map", "Map", "Maps", "Maps", "map-", false, "Map-Misc",
         " 3rd Party Maps Selected", " 3rd Party Maps Enabled", 1, "Map"},
        {ReleaseKind::Unit, "Unit", "Unit", "Units", "Units", "unit-", false, "Unit-Misc",
         " 3rd Party Units Selected", " 3rd Party Units Enabled", 2, "Unit"},
    }};
    return table;
}

// The enumerator's value is the row number, so the table must keep the enum's order; a swapped row
// would silently give one kind another's texts.
const KindInfo& info(ReleaseKind kind)
{
    return kinds()[static_cast<size_t>(kind)];
}

std::optional<ReleaseKind> kindFromShortWord(std::string_view word)
{
    for (const auto& k : kinds())
        if (word == k.shortWord)
            return k.kind;
    return std::nullopt;
}

std::optional<ReleaseKind> kindFromCaption(std::string_view caption)
{
    for (const auto& k : kinds())
        if (caption == k.tabCaption)
            return k.kind;
    return std::nullopt;
}

// The tab key is not tried: "tc" and "total conversions" are found, "TCs" is not.
std::optional<ReleaseKind> kindFromName(std::string_view name)
{
    for (const auto& k : kinds())
        if (platform::equalsIgnoreCase(name, k.shortWord) ||
            platform::equalsIgnoreCase(name, k.longWord) ||
            platform::equalsIgnoreCase(name, k.tabCaption))
            return k.kind;
    return std::nullopt;
}

// Keeps the short word's capitals, giving "TC-" where matchPrefix holds "tc-"; use this one to
// build names and the other to compare.
std::string folderPrefix(ReleaseKind kind)
{
    return std::string(info(kind).shortWord) + "-";
}

std::string getShortSelType(std::string_view tabCaption)
{
    auto kind = kindFromCaption(tabCaption);
    return kind ? info(*kind).shortWord : "";
}

// Works on the text alone, without the table: "Races" becomes "Race", and an unknown caption loses
// its last character too.
std::string getLongSelType(std::string_view tabCaption)
{
    if (tabCaption.empty())
        return {};
    return std::string(tabCaption.substr(0, tabCaption.size() - 1));
}

int kindCodeOf(std::string_view kindWord)
{
    for (const auto& k : kinds())
        if (kindWord == k.shortWord)
            return k.kindCode;
    return 0;
}

// Searches instead of indexing because the codes do not follow the enum: code 1 is Map, which
// stands fifth in the table.
std::string messageNameOf(int kindCode)
{
    for (const auto& k : kinds())
        if (k.kindCode == kindCode)
            return k.messageName;
    return {};
}

} // namespace korvan::catalogue
