// The six release kinds and the words, prefixes and texts that go with each.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvan::catalogue {

enum class ReleaseKind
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
    int kindCode;             // the move plan's code: 1 Map ... 6 AI
    const char* messageName;  // the kind's name in messages ("Modification" for a mod)
};

// In tab order: TC, AI, Race, Mod, Map, Unit.
const std::array<KindInfo, 6>& kinds();
const KindInfo& info(ReleaseKind kind);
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

// Plan kind codes from kind words ("Map" 1 ... "AI" 6, any other word 0) and their names
// in messages ("Total Conversion" for 3, "Modification" for 5; "" for 0).
int kindCodeOf(std::string_view kindWord);
std::string messageNameOf(int kindCode);

} // namespace korvan::catalogue
