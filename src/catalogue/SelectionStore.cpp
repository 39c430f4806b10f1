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

void loadList(fs::NameList& list, const std::vector<std::string>& lines)
{
    list.clear();
    for (const auto& line : lines)
        if (!line.empty())
            fs::addToArray(list, line, false);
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

platform::Status saveSels(const Catalogue& c)
{
    const auto& f = selectionFiles();
    platform::Status status;
    auto write = [&](const char* file, const std::vector<std::string>& lines) {
        platform::Status written =
            platform::atomicWrite(selPath(c, file), platform::joinLines(lines));
        if (!written && status)
            status = std::move(written);
    };
    write(f[0], {c.selTC});
    write(f[1], {c.selAI});
    write(f[2], linesOf(c.selRaces));
    write(f[3], linesOf(c.selMods));
    write(f[4], linesOf(c.selMaps));
    write(f[5], linesOf(c.selUnits));
    write(f[6], {word(c.mnuMMenable), word(c.mnuMMcompress), word(c.mnuMMsmall)});
    return status;
}

bool killSels(const Catalogue& c)
{
    bool ok = true;
    for (const char* file : selectionFiles()) {
        const std::string path = selPath(c, file);
        // One that holds nothing already is not written (and flushed) again.
        if (const auto old = platform::readFile(path); old && *old == "\r\n")
            continue;
        ok = platform::atomicWrite(path, "\r\n") && ok;
    }
    return ok;
}

void loadSels(Catalogue& c)
{
    const auto& f = selectionFiles();
    auto tc = readOrEmpty(c, f[0]);
    c.selTC = tc.empty() || tc[0].empty() ? kDefaultTC : tc[0];
    auto ai = readOrEmpty(c, f[1]);
    c.selAI = ai.empty() || ai[0].empty() ? kDefaultAI : ai[0];
    loadList(c.selRaces, readOrEmpty(c, f[2]));
    loadList(c.selMods, readOrEmpty(c, f[3]));
    loadList(c.selMaps, readOrEmpty(c, f[4]));
    loadList(c.selUnits, readOrEmpty(c, f[5]));
    // Each "True" acts as a click on its (unchecked) menu item.
    auto zo = readOrEmpty(c, f[6]);
    if (!zo.empty() && zo[0] == "True")
        c.mnuMMenable_Click();
    if (zo.size() > 1 && zo[1] == "True")
        c.mnuMMcompress_Click();
    if (zo.size() > 2 && zo[2] == "True")
        c.mnuMMsmall_Click();
    c.txtSelRaces = std::to_string(c.selRaces.count()) + " 3rd Party Races Enabled";
    c.txtSelMods = std::to_string(c.selMods.count()) + " Modifications Enabled";
    c.txtSelMaps = std::to_string(c.selMaps.count()) + " 3rd Party Maps Enabled";
    c.txtSelUnits = std::to_string(c.selUnits.count()) + " 3rd Party Units Enabled";
}

} // namespace korvan::catalogue
