#include "conflict/WeaponPreview.h"

#include "conflict/HpiArchive.h"
#include "conflict/WeaponIdFinder.h"
#include "platform/Platform.h"

#include <algorithm>
#include <map>
#include <new>

namespace korvan::conflict {

namespace {

using platform::asciiLower;

struct Scratch
{
    std::string name;  // as the first writer spelled it
    std::string bytes; // as the last writer wrote it
    std::string release;
};

} // namespace

WeaponPreview previewWeaponIDs(const std::vector<WeaponArchive>& archives)
{
    constexpr std::string_view kFolder = "weapons";
    // The scratch folder's "weapons", by file name in lower case.
    std::map<std::string, Scratch> scratch;
    std::string bytes, error;
    for (const auto& archive : archives) {
        auto hpi = HpiArchive::open(archive.path, error);
        if (!hpi)
            continue;
        for (std::size_t i = 0; i < hpi->entryCount(); ++i) {
            if (hpi->isFolder(i))
                continue;
            const std::string path = hpi->path(i);
            // The finder's test: inside "weapons", ending in "tdf", safe on the disk.
            if (!platform::startsWithIgnoreCase(path, kFolder) ||
                !platform::endsWithIgnoreCase(path, "tdf") || path.size() <= kFolder.size() ||
                (path[kFolder.size()] != '\\' && path[kFolder.size()] != '/') ||
                !platform::isSafeRelativePath(path))
                continue;
            const std::string name = path.substr(kFolder.size() + 1);
            // Deeper files are written but never read; hidden names are not listed.
            if (name.find_first_of("\\/") != std::string::npos || name.rfind('.', 0) == 0)
                continue;
            // The finder extracts the entry the path finds, as the game would look it up.
            const auto found = hpi->find(path);
            if (!found || hpi->isFolder(*found))
                continue;
            try {
                if (!hpi->extract(*found, bytes, error))
                    continue; // a damaged entry writes nothing: an earlier copy stays
            } catch (const std::bad_alloc&) {
                continue;
            }
            auto [it, fresh] = scratch.try_emplace(asciiLower(name));
            if (fresh)
                it->second.name = name;
            it->second.bytes = std::move(bytes);
            it->second.release = archive.release;
            bytes.clear();
        }
    }

    // The listing's order: ignoring case, ties in byte order.
    std::vector<const Scratch*> order;
    for (const auto& [key, file] : scratch)
        order.push_back(&file);
    std::sort(order.begin(), order.end(), [](const Scratch* a, const Scratch* b) {
        const std::string la = asciiLower(a->name), lb = asciiLower(b->name);
        return la != lb ? la < lb : a->name < b->name;
    });

    std::vector<std::string> table(257, "Unused");
    std::vector<std::vector<WeaponUse>> uses(257);
    std::string currentName;
    for (const Scratch* file : order) {
        scanWeaponFile(file->bytes, currentName, [&](int id, const std::string& name) {
            std::string& entry = table[static_cast<std::size_t>(id)];
            auto& list = uses[static_cast<std::size_t>(id)];
            // A weapon called "Unused" leaves its ID looking free, as in the report.
            if (entry == "Unused") {
                entry = name;
                list.assign(1, {name, file->release});
            } else {
                entry += " *CONFLICT* " + name;
                list.push_back({name, file->release});
            }
        });
    }

    WeaponPreview preview;
    for (int id = 0; id < 256; ++id) {
        preview.report += "ID " + std::to_string(id) + ": " + table[id] + "\r\n";
        if (uses[id].size() >= 2)
            preview.clashes.push_back({id, uses[id]});
    }
    return preview;
}

} // namespace korvan::conflict
