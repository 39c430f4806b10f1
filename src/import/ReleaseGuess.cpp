#include "import/ReleaseGuess.h"

#include "fs/NameList.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"

namespace korvan::importer {

namespace {

using catalogue::ReleaseKind;
using platform::asciiLower;
using platform::endsWithIgnoreCase;
using platform::equalsIgnoreCase;

std::string_view lastName(std::string_view path)
{
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string_view firstName(std::string_view path)
{
    return path.substr(0, path.find_first_of("/\\"));
}

bool isTop(std::string_view path)
{
    return path.find_first_of("/\\") == std::string_view::npos;
}

// The paths the game will see: the loose files and what each readable archive holds.
struct Contents
{
    bool totala = false;
    int topExe = 0;
    int archives = 0;
    int mapArchives = 0; // archives whose top holds "maps" and no "units"
    bool ai = false;
    bool units = false;
    bool commander = false;
    bool maps = false;
    bool onlyGamedata = true;
    int payload = 0; // files other than description files
};

void look(Contents& c, std::string_view path, bool loose)
{
    const std::string first = asciiLower(firstName(path));
    const std::string_view name = lastName(path);
    if (endsWithIgnoreCase(name, ".ai") || first == "ai" ||
        asciiLower(path).find("/ai/") != std::string::npos)
        c.ai = true;
    if (first == "units")
        c.units = true;
    if (first == "maps")
        c.maps = true;
    if (equalsIgnoreCase(name, "sidedata.tdf") ||
        (first == "units" && endsWithIgnoreCase(name, "com.fbi")))
        c.commander = true;
    if (loose && first != "gamedata")
        c.onlyGamedata = false;
}

} // namespace

bool isGameArchiveName(std::string_view name)
{
    for (const char* ext : {".hpi", ".ufo", ".ccx", ".gp3", ".gpf"})
        if (endsWithIgnoreCase(name, ext))
            return true;
    return false;
}

bool isDescriptionFileName(std::string_view name)
{
    return equalsIgnoreCase(name, "info.txt") || equalsIgnoreCase(name, "readme.txt") ||
           equalsIgnoreCase(name, "ccodes.txt");
}

KindGuess guessKind(const std::vector<GuessFile>& files)
{
    Contents c;
    for (const auto& f : files) {
        const std::string_view name = lastName(f.path);
        if (isTop(f.path) && isDescriptionFileName(name))
            continue;
        ++c.payload;
        if (isTop(f.path) && equalsIgnoreCase(name, "totala.exe"))
            c.totala = true;
        if (isTop(f.path) && endsWithIgnoreCase(name, ".exe"))
            ++c.topExe;
        look(c, f.path, true);
        if (!isGameArchiveName(name))
            continue;
        ++c.archives;
        c.onlyGamedata = false;
        if (!f.inner)
            continue;
        Contents inside;
        for (const auto& p : *f.inner)
            look(inside, p, false);
        c.ai |= inside.ai;
        c.units |= inside.units;
        c.commander |= inside.commander;
        if (inside.maps && !inside.units)
            ++c.mapArchives;
    }
    // A total conversion brings AI files, races and maps of its own: the game's program (or
    // one beside several archives) says what it is whatever else it holds.
    if (c.totala || (c.topExe > 0 && c.archives >= 2))
        return {ReleaseKind::TC, true, {ReleaseKind::TC}};
    // The likeliest first, as a player reads a download: a race or units with a few AI
    // scripts for them (or a map to try them on) are that race or those units, and a map
    // with AI files is a map; an AI release brings scripts and little else.
    std::vector<ReleaseKind> candidates;
    if (c.units)
        candidates.push_back(c.commander ? ReleaseKind::Race : ReleaseKind::Unit);
    if ((c.archives > 0 && c.mapArchives == c.archives) || (c.maps && c.archives == 0))
        candidates.push_back(ReleaseKind::Map);
    if (c.ai)
        candidates.push_back(ReleaseKind::AI);
    if (candidates.empty() && c.payload > 0 && c.onlyGamedata)
        candidates.push_back(ReleaseKind::Mod);
    if (candidates.empty())
        return {ReleaseKind::Mod, false};
    return {candidates.front(), candidates.size() == 1, candidates};
}

NameGuess guessName(const std::string& wrapFolder, const std::string& archiveFileName)
{
    std::string raw = wrapFolder;
    if (raw.empty()) {
        raw = std::string(lastName(archiveFileName));
        // Archive extensions, and a compression's before its container's.
        for (bool cut = true; cut;) {
            cut = false;
            for (const char* ext :
                 {".gz", ".bz2", ".xz", ".zst", ".lz", ".lzma", ".tgz", ".tbz2", ".txz", ".tar",
                  ".zip", ".7z", ".rar", ".hpi", ".ufo", ".ccx", ".gp3", ".gpf"}) {
                const std::string e = ext;
                if (raw.size() > e.size() && endsWithIgnoreCase(raw, e)) {
                    raw.resize(raw.size() - e.size());
                    cut = true;
                    break;
                }
            }
        }
    }
    NameGuess guess{};
    for (const auto& k : catalogue::kinds()) {
        const std::string prefix = catalogue::folderPrefix(k.kind);
        if (raw.size() > prefix.size() && platform::startsWithIgnoreCase(raw, prefix)) {
            guess.kind = k.kind;
            raw = fs::toDisplayForm(raw.substr(prefix.size()));
            break;
        }
    }
    guess.name = cleanDisplayName(raw);
    // Blanks at the ends would make a folder name Windows cannot keep.
    const size_t first = guess.name.find_first_not_of(' ');
    guess.name = first == std::string::npos
                     ? std::string()
                     : guess.name.substr(first, guess.name.find_last_not_of(' ') - first + 1);
    guess.certain = !guess.name.empty() && guess.name == raw;
    return guess;
}

} // namespace korvan::importer
