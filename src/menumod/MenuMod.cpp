#include "menumod/MenuMod.h"

#include "conflict/ExtractQueue.h"
#include "conflict/HpiArchive.h"
#include "conflict/WeaponIdFinder.h"
#include "fs/Disk.h"
#include "fs/NameList.h"
#include "platform/Platform.h"

#include <algorithm>
#include <vector>

namespace korvan::menumod {

namespace {

// Every "guis" and "download" entry of every archive of the TA directory, written below it
// under its archive path; later archives in the listing come later.
void extractDataFiles(const fs::FileOps& files, const std::string& taDir,
                      std::vector<Message>& failures)
{
    Host& host = files.host();
    fs::NameList names;
    files.fileArray(names, taDir);
    logStep(host, Message(MsgId::MenuExtracting));
    conflict::WorkerPool pool;
    for (const std::string& name : names) {
        host.pump();
        std::string error; // no archive: nothing of it for the game either
        if (const auto archive = conflict::HpiArchive::open(taDir + "\\" + name, error)) {
            std::vector<std::string> unwritten;
            conflict::extractHPIFolder(files, taDir, pool, *archive, "guis", "", "", false,
                                       &unwritten);
            host.pump();
            conflict::extractHPIFolder(files, taDir, pool, *archive, "download", "", "", false,
                                       &unwritten);
            for (std::string& failure : unwritten)
                failures.push_back(dataMessage(std::move(failure)));
        }
    }
}

} // namespace

namespace {
constexpr const char* kMadeFolders[] = {"anims", "download", "guis"};
} // namespace

std::optional<std::vector<std::string>> madeFolders(const std::string& taDir)
{
    auto lines = fs::readLines(madeFoldersMarker(taDir));
    if (!lines)
        return std::nullopt;
    // The folders named after the first line; a record of an older run names none: then
    // the three the modifier always makes.
    std::vector<std::string> made;
    for (auto line = lines->begin() + (lines->empty() ? 0 : 1); line != lines->end(); ++line)
        if (std::find(std::begin(kMadeFolders), std::end(kMadeFolders), *line) !=
            std::end(kMadeFolders))
            made.push_back(*line);
    if (lines->size() <= 1)
        made.assign(std::begin(kMadeFolders), std::end(kMadeFolders));
    return made;
}

bool liesInMadeFolder(const std::string& relativePath)
{
    const std::string first = relativePath.substr(0, relativePath.find('\\'));
    return std::any_of(std::begin(kMadeFolders), std::end(kMadeFolders),
                       [&](const char* f) { return platform::equalsIgnoreCase(first, f); });
}

void removeMadeFolders(const fs::FileOps& files, const std::string& taDir)
{
    const auto made = madeFolders(taDir);
    if (!made)
        return;
    for (const auto& folder : *made)
        if (files.DoesFolderExist(taDir + "\\" + folder))
            (void)files.totallyKillFolder(taDir + "\\" + folder,
                                          true); // best effort: what cannot go stays
    (void)fs::removeFile(madeFoldersMarker(taDir));
}

bool applyMenuMod(const fs::FileOps& files, const catalogue::Catalogue& catalogue, bool small,
                  bool* failed)
{
    Host& host = files.host();
    const std::string& taDir = catalogue.taDir;
    logStep(host, Message(MsgId::MenuEnabling));
    // What a killed rebuild left went at the start of the apply (its record names it): a
    // folder here now may hold the setup's files.
    logStep(host, Message(MsgId::MenuCheckingFolders));
    for (const char* folder : {"guis", "anims", "download"}) {
        if (files.DoesFolderExist(taDir + "\\" + folder)) {
            host.tell(Message(MsgId::MenuFolderInTheWay, folder));
            return false;
        }
    }
    // On the disk before the first folder is made, like the journal, so the next start
    // removes exactly these whatever the saved check mark says.
    std::string record = "zoMenuMod made anims, download and guis\r\n";
    for (const char* folder : kMadeFolders)
        record += std::string(folder) + "\r\n";
    if (const platform::Status written = fs::atomicWrite(madeFoldersMarker(taDir), record);
        !written) {
        host.tell(Message(MsgId::MenuRecordNotWritten, written));
        if (failed)
            *failed = true;
        return false;
    }
    std::vector<Message> failures;
    extractDataFiles(files, taDir, failures);
    // `small` decides every step, so layouts, graphics and download positions always agree
    // (the apply passes the menu's own check mark). Grids read from layouts that did not
    // arrive whole would be wrong: the rebuild stops there.
    if (failures.empty())
        failures = rebuildMenus(files, taDir, catalogue.selection.menuMod().mnuMMcompress, small);
    if (failures.empty())
        return true;
    // Half-written layouts would give the game empty build menus: what the modifier made
    // goes, and the setup stays without it.
    logStep(host, Message(MsgId::MenuNotWritten));
    removeMadeFolders(files, taDir);
    Message listed(MsgId::Sequence);
    for (size_t i = 0; i < failures.size() && i < 20; ++i)
        listed.add("\r\n").add(failures[i]);
    if (failures.size() > 20)
        listed.add("\r\n").add(Message(MsgId::AndMore, failures.size() - 20));
    host.tell(Message(MsgId::MenuNotActive, listed));
    if (failed)
        *failed = true;
    return false;
}

} // namespace korvan::menumod
