/*
 * Keeps named selections as text files, one per profile, in a folder below the game directory.
 * Saving writes a head line and then lines of a word, a tab and a value; loading sorts those lines
 * by their word into a SavedSelection, restores it into the catalogue's selection and then weeds
 * out releases that are no longer listed. The functions share no state in memory: each looks at
 * the disk again, and fileOf turns a name into its path for all that work on one profile. It does
 * not check the name, so a typed one must go through profileName first.
 */
#include "engine/Profiles.h"

#include "engine/Removed.h"
#include "engine/SetupFile.h"
#include "fs/Disk.h"
#include "import/WizardRules.h"
#include "platform/Platform.h"

#include <algorithm>

namespace korvan::engine {

namespace {

using catalogue::ReleaseKind;

// The first line of a profile must equal this exactly, or loadProfile refuses the file.
constexpr const char* kHead = "Korvan profile 1";
constexpr const char* kEnd = ".txt";

std::string folderOf(const std::string& taDir)
{
    return taDir + "\\Korvan\\KVN-Sel\\Profiles";
}

std::string fileOf(const std::string& taDir, const std::string& name)
{
    return folderOf(taDir) + "\\" + fs::toFolderForm(name) + kEnd;
}

Message noSuch(const std::string& name)
{
    return Message(MsgId::ProfileNoSuch, name);
}

} // namespace

// The limit of 100 counts bytes after trimming, not characters. An empty name is refused too,
// since none_of is true for an empty range.
Outcome<std::string> profileName(const std::string& typed)
{
    std::string name = importer::cleanDisplayName(typed);
    while (!name.empty() && name.front() == ' ')
        name.erase(0, 1);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // Only letters and digits make a name: "..", "/" or blanks alone are none.
    if (std::none_of(name.begin(), name.end(),
                     [](char c) {
                         return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                (c >= 'a' && c <= 'z');
                     }) ||
        name.size() > 100)
        return Message(MsgId::ProfileBadName, platform::printable(typed));
    return name;
}

// A folder that cannot be listed gives an empty list, not an error. The size test skips a file
// called just ".txt", and the 4 is the length of kEnd, so the two must change together.
std::vector<std::string> listProfiles(const std::string& taDir)
{
    std::vector<std::string> names;
    if (auto files = fs::listFiles(folderOf(taDir)))
        for (const auto& f : files.value())
            if (platform::endsWithIgnoreCase(f, kEnd) && f.size() > 4)
                names.push_back(fs::toDisplayForm(f.substr(0, f.size() - 4)));
    return names;
}

bool profileExists(const std::string& taDir, const std::string& name)
{
    return fs::isFile(fileOf(taDir, name));
}

platform::Status saveProfile(const std::string& taDir, const std::string& name,
                             const catalogue::Selection& s)
{
    std::vector<std::string> lines{kHead, std::string("TC\t") + s.selTC(),
                                   std::string("AI\t") + s.selAI()};
    for (ReleaseKind kind :
         {ReleaseKind::Race, ReleaseKind::Mod, ReleaseKind::Map, ReleaseKind::Unit})
        for (const auto& n : s.chosen(kind))
            lines.push_back(std::string(catalogue::info(kind).shortWord) + "\t" + n);
    const auto& m = s.menuMod();
    // The three marks share one word, so only their order tells them apart; loadProfile reads them
    // back by position.
    for (bool mark : {m.mnuMMenable, m.mnuMMcompress, m.mnuMMsmall})
        lines.push_back(std::string("zoXM\t") + (mark ? "True" : "False"));
    if (auto made = fs::makeFolders(folderOf(taDir)); !made)
        return made;
    return fs::atomicWrite(fileOf(taDir, name), platform::joinLines(lines));
}

Outcome<std::vector<Message>> loadProfile(catalogue::Catalogue& cat, const fs::FileOps& files,
                                          const std::string& name)
{
    if (!profileExists(cat.taDir, name))
        return noSuch(name);
    auto lines = fs::readLines(fileOf(cat.taDir, name));
    if (!lines)
        return lines.status();
    // Every failure returns before the selection is touched, so a refused profile leaves the
    // current choices as they were.
    if (lines.value().empty() || lines.value()[0] != kHead)
        return Message(MsgId::ProfileNotOne, name);
    catalogue::SavedSelection saved;
    std::vector<std::string> zo;
    for (const auto& line : lines.value()) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        // Only the first tab splits the line, so a value may hold further tabs.
        const std::string word = line.substr(0, tab), value = line.substr(tab + 1);
        const std::optional<ReleaseKind> kind = catalogue::kindFromShortWord(word);
        if (word == "zoXM")
            zo.push_back(value);
        else if (kind == ReleaseKind::TC)
            saved.selTC = value;
        else if (kind == ReleaseKind::AI)
            saved.selAI = value;
        else if (auto* list = kind && !value.empty() ? saved.listOf(*kind) : nullptr)
            list->push_back(value);
    }
    // A missing mark counts as off: with only "True" and "False" read, the marks become on, off,
    // off.
    saved.menuMod = {!zo.empty() && zo[0] == "True", zo.size() > 1 && zo[1] == "True",
                     zo.size() > 2 && zo[2] == "True"};
    catalogue::Selection& sel = cat.selection;
    sel.restore(saved);
    std::vector<Message> missing;
    // These two kinds always need a choice, so a missing one is reported and replaced by the
    // default rather than dropped.
    for (ReleaseKind kind : {ReleaseKind::TC, ReleaseKind::AI}) {
        const std::string chosen =
            fs::toDisplayForm(kind == ReleaseKind::TC ? sel.selTC() : sel.selAI());
        const auto listed = catalogue::listReleases(cat, files, kind);
        if (std::find(listed.begin(), listed.end(), chosen) != listed.end())
            sel.choose(kind, chosen);
        else {
            missing.push_back(namedRelease(kind, chosen));
            sel.choose(kind,
                       kind == ReleaseKind::TC ? catalogue::kDefaultTC : catalogue::kDefaultAI);
        }
    }
    for (ReleaseKind kind :
         {ReleaseKind::Race, ReleaseKind::Mod, ReleaseKind::Map, ReleaseKind::Unit})
        for (const auto& gone : sel.dropUnlisted(kind, catalogue::listReleases(cat, files, kind)))
            missing.push_back(namedRelease(kind, gone));
    return missing;
}

Outcome<void> renameProfile(const std::string& taDir, const std::string& oldName,
                            const std::string& newName)
{
    if (!profileExists(taDir, oldName))
        return noSuch(oldName);
    // A change of letter case only skips this test, because where the file system ignores case the
    // profile would be found as its own rival.
    if (!platform::equalsIgnoreCase(oldName, newName) && profileExists(taDir, newName))
        return Message(MsgId::ProfileExists, newName);
    return fs::moveItem(fileOf(taDir, oldName), fileOf(taDir, newName));
}

Outcome<void> deleteProfile(const std::string& taDir, const std::string& name)
{
    if (!profileExists(taDir, name))
        return noSuch(name);
    std::string where;
    return fs::trashItem(fileOf(taDir, name), removedFolder(taDir), where);
}

} // namespace korvan::engine
