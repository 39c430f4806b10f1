#include "catalogue/SelectionStore.h"

#include "fs/Disk.h"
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
    auto lines = fs::readLines(selPath(c, file));
    return lines ? *lines : std::vector<std::string>{};
}

// loadSels compares with exactly "True", case included, so the spelling here must match it.
const char* word(bool mark)
{
    return mark ? "True" : "False";
}

} // namespace

// saveSels and loadSels address these by position, 0 for the TC up to 6 for the three marks.
// Reordering them would load one kind's names into another's list.
const std::array<const char*, 7>& selectionFiles()
{
    static const std::array<const char*, 7> files{"selTC.txt",   "selAI.txt",   "selRaces.txt",
                                                  "selMods.txt", "selMaps.txt", "selUnits.txt",
                                                  "selZoXM.txt"};
    return files;
}

platform::Status saveSels(const Catalogue& c)
{
    const auto& f = selectionFiles();
    const Selection& s = c.selection;
    const MenuModMarks& marks = s.menuMod();
    platform::Status status;
    auto write = [&](const char* file, const std::vector<std::string>& lines) {
        const std::string path = selPath(c, file);
        const std::string text = platform::joinLines(lines);
        // A file that holds this already is not written (and flushed) again.
        if (const auto old = fs::readFile(path); old && *old == text)
            return;
        platform::Status written = fs::atomicWrite(path, text);
        if (!written && status)
            status = std::move(written);
    };
    write(f[0], {s.selTC()});
    write(f[1], {s.selAI()});
    write(f[2], linesOf(s.selRaces()));
    write(f[3], linesOf(s.selMods()));
    write(f[4], linesOf(s.selMaps()));
    write(f[5], linesOf(s.selUnits()));
    write(f[6], {word(marks.mnuMMenable), word(marks.mnuMMcompress), word(marks.mnuMMsmall)});
    return status;
}

platform::Status killSels(const Catalogue& c)
{
    // Cleared now and written again at the end, a kill in between would lose the saved
    // selection: the one write at the end replaces each file whole.
    if (c.selectionSavedAtEnd)
        return {};
    platform::Status first;
    for (const char* file : selectionFiles()) {
        const std::string path = selPath(c, file);
        // One that holds nothing already is not written (and flushed) again.
        if (const auto old = fs::readFile(path); old && *old == "\r\n")
            continue;
        if (platform::Status written = fs::atomicWrite(path, "\r\n"); !written && first)
            first = std::move(written);
    }
    return first;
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
