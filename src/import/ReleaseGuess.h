// What kind of release a download holds, and what to call it, judged from its file names
// alone (and the directories of the game archives it holds). Pure functions: the player
// confirms or changes what they propose.
#pragma once

#include "catalogue/ReleaseKind.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::importer {

struct GuessFile
{
    std::string path; // relative to the release, "/" between names
    // A game archive's own paths ("\" between names), when its directory could be read.
    std::optional<std::vector<std::string>> inner;
};

struct KindGuess
{
    catalogue::ReleaseKind kind;
    bool certain; // one rule said so; otherwise the player must confirm
    // Every kind whose marks the contents carry, the likeliest (`kind`) first. More than one
    // makes the guess uncertain.
    std::vector<catalogue::ReleaseKind> candidates = {};

    bool ambiguous() const { return candidates.size() > 1; }
};

// Top "totala.exe", or an .exe beside several game archives: a total conversion; ".ai" files
// or an "ai" folder: an AI; "units" with a commander (a side data file, a "...com.fbi"): a
// race; game archives holding only "maps": a map; "units": a unit; only "gamedata": a mod.
// Anything else is an uncertain mod. Marks of several kinds make an uncertain guess of the
// likeliest of them.
KindGuess guessKind(const std::vector<GuessFile>& files);

struct NameGuess
{
    std::string name; // through the display-name rule
    bool certain;     // nothing had to be dropped, nothing is empty
    // A name spelled as a release folder ("Race-Foo") also says the kind.
    std::optional<catalogue::ReleaseKind> kind;
};

// The name of the folder that wrapped everything, else the download's file name without
// its archive extensions ("Foo.tar.gz" gives "Foo", "Foo.ufo" gives "Foo").
NameGuess guessName(const std::string& wrapFolder, const std::string& archiveFileName);

// ".hpi", ".ufo", ".ccx", ".gp3", ".gpf", ignoring case.
bool isGameArchiveName(std::string_view name);
// "info.txt", "readme.txt", "ccodes.txt", ignoring case.
bool isDescriptionFileName(std::string_view name);

} // namespace korvan::importer
