#include "catalogue/SelectionStore.h"

#include "platform/Platform.h"

namespace korvan::catalogue {

namespace {

std::string selPath(const Catalogue& c, const char* file)
{
    return c.dataDir() + "\\KVN-Sel\\" + file;
}

std::vector<std::string> linesOf(const fs::NameList& list)
{
    return list.names();
}

std::vector<std::string> readOrEmpty(const Catalogue& c, const char* file)
{
    auto lines = platform::readLines(selPath(c, file));
    return lines ? *lines : std::vector<std::string>{};
}

const char* word(bool mark)
{
    return mark ? "True" : "False";
}

} // namespace

const std::array<const char*, 7>& selectionFiles()
{
    static const std::array<const char*, 7> files{"selTC.txt",   "selAI.txt",   "selRaces.txt",
                                                  "selMods.txt", "selMaps.txt", "selUnits.txt",
                                                  "selZoXM.txt"};
    return files;
}

bool saveSels(const Catalogue& c)
{
    const auto& f = selectionFiles();
    const Selection& s = c.selection;
    const MenuModMarks& marks = s.menuMod();
    bool ok = platform::writeFileAtomic(selPath(c, f[0]), platform::joinLines({s.selTC()}));
    ok = platform::writeFileAtomic(selPath(c, f[1]), platform::joinLines({s.selAI()})) && ok;
    ok = platform::writeFileAtomic(selPath(c, f[2]), platform::joinLines(linesOf(s.selRaces()))) &&
         ok;
    ok = platform::writeFileAtomic(selPath(c, f[3]), platform::joinLines(linesOf(s.selMods()))) &&
         ok;
    ok = platform::writeFileAtomic(selPath(c, f[4]), platform::joinLines(linesOf(s.selMaps()))) &&
         ok;
    ok = platform::writeFileAtomic(selPath(c, f[5]), platform::joinLines(linesOf(s.selUnits()))) &&
         ok;
    ok = platform::writeFileAtomic(
             selPath(c, f[6]),
             platform::joinLines(
                 {word(marks.mnuMMenable), word(marks.mnuMMcompress), word(marks.mnuMMsmall)})) &&
         ok;
    return ok;
}

bool killSels(const Catalogue& c)
{
    bool ok = true;
    for (const char* file : selectionFiles()) {
        const std::string path = selPath(c, file);
        // One that holds nothing already is not written (and flushed) again.
        if (platform::readFile(path) == std::optional<std::string>("\r\n"))
            continue;
        ok = platform::writeFileAtomic(path, "\r\n") && ok;
    }
    return ok;
}

void loadSels(Catalogue& c)
{
    const auto& f = selectionFiles();
    SavedSelection saved;
    auto firstLine = [&](const char* file) {
        auto lines = readOrEmpty(c, file);
        return lines.empty() ? std::string() : lines[0];
    };
    saved.selTC = firstLine(f[0]);
    saved.selAI = firstLine(f[1]);
    saved.selRaces = readOrEmpty(c, f[2]);
    saved.selMods = readOrEmpty(c, f[3]);
    saved.selMaps = readOrEmpty(c, f[4]);
    saved.selUnits = readOrEmpty(c, f[5]);
    // Only the exact word turns a mark on: the menu items start unchecked.
    auto zo = readOrEmpty(c, f[6]);
    saved.menuMod.mnuMMenable = !zo.empty() && zo[0] == "True";
    saved.menuMod.mnuMMcompress = zo.size() > 1 && zo[1] == "True";
    saved.menuMod.mnuMMsmall = zo.size() > 2 && zo[2] == "True";
    c.selection.restore(saved);
}

} // namespace korvan::catalogue
