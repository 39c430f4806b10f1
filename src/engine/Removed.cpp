/*
 * Sorts what was trashed from the data directory into releases by kind and puts a chosen one back.
 * removedReleases works from each item's old path alone and keeps the trashed item inside its
 * result; restoreRelease hands that same item to the disk layer, so a listing must come first but
 * nothing else is shared.
 */
#include "engine/Removed.h"

#include "catalogue/Catalogue.h"
#include "fs/Disk.h"
#include "fs/NameList.h"
#include "platform/Platform.h"

namespace korvan::engine {

std::string removedFolder(const std::string& taDir)
{
    return taDir + "\\Korvan\\KVN-Removed";
}

Message RemovedRelease::describe() const
{
    return Message(MsgId::RemovedRelease, catalogue::info(kind).shortWord,
                   platform::printable(name), platform::printable(item.date));
}

std::vector<RemovedRelease> removedReleases(const std::string& taDir)
{
    const std::string data = taDir + "\\Korvan";
    std::vector<RemovedRelease> out;
    for (auto& item : fs::listTrashed(data, removedFolder(taDir))) {
        // Relies on the old path starting with data and a backslash. For "X\a.ufo" below it, cut
        // is 1, first is "X" and name is "a.ufo"; "X\sub\a.ufo" leaves a backslash in name and is
        // not listed.
        const std::string below = item.original.substr(data.size() + 1);
        const size_t cut = below.find('\\');
        const std::string first = below.substr(0, cut);
        for (const auto& k : catalogue::kinds()) {
            if (cut == std::string::npos && catalogue::folderIsOfKind(first, k.kind) &&
                !catalogue::folderIsMisc(first, k.kind)) {
                const size_t prefix = std::string(k.matchPrefix).size();
                out.push_back({k.kind, fs::toDisplayForm(first.substr(prefix)), item});
                break;
            }
            const std::string name = cut == std::string::npos ? "" : below.substr(cut + 1);
            // A loose file; its description file goes back with it.
            if (catalogue::folderIsMisc(first, k.kind) && !name.empty() &&
                name.find('\\') == std::string::npos &&
                !platform::endsWithIgnoreCase(name, ".txt")) {
                out.push_back({k.kind, name, item});
                break;
            }
        }
    }
    return out;
}

platform::Status restoreRelease(const std::string& taDir, const RemovedRelease& release)
{
    if (auto back = fs::restoreItem(release.item); !back)
        return back;
    const std::string& original = release.item.original;
    // The 8 is the length of "\Korvan\", so with taDir "C:\TA" the search starts at 13, the first
    // character below the data directory. No backslash from there on means a whole folder, which
    // has no separate description file.
    if (catalogue::info(release.kind).looseFolder[0] == '\0' ||
        original.find('\\', taDir.size() + 8) == std::string::npos)
        return platform::Status();
    const std::string about = catalogue::looseInfoName(release.name);
    const std::string aboutPath = original.substr(0, original.find_last_of('\\') + 1) + about;
    // Listed only after the release is back, so a refused restore leaves the description in the
    // trash too. A text already at that place is not replaced.
    for (const auto& item : fs::listTrashed(taDir + "\\Korvan", removedFolder(taDir)))
        if (platform::equalsIgnoreCase(item.original, aboutPath) && !fs::exists(aboutPath)) {
            (void)fs::restoreItem(item); // the release itself is back; its text may stay
            break;
        }
    return platform::Status();
}

} // namespace korvan::engine
