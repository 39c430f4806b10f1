#include "conflict/WeaponPreview.h"

#include "conflict/HpiArchive.h"
#include "conflict/WeaponIdFinder.h"
#include "platform/Platform.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <thread>

namespace korvan::conflict {

namespace {

using platform::asciiLower;

struct Scratch
{
    std::string name;  // as the first writer spelled it
    std::string bytes; // as the last writer wrote it
    std::string release;
};

// The weapon files of one archive as the full check would write them, in entry order.
enum class Read : char
{
    Archive,
    NoArchive,   // its bytes are no archive
    NotReadable, // it could not be opened at all
};

Read readArchive(const std::filesystem::path& native,
                 std::vector<std::pair<std::string, std::string>>& out)
{
    constexpr std::string_view kFolder = "weapons";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(native, ec))
        return Read::NotReadable;
    auto file = std::make_unique<std::ifstream>(native, std::ios::binary | std::ios::in);
    if (!*file)
        return Read::NotReadable;
    std::string error, bytes;
    auto hpi = HpiArchive::open(std::move(file), error);
    if (!hpi)
        return Read::NoArchive;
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
        std::string name = path.substr(kFolder.size() + 1);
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
        out.emplace_back(std::move(name), std::move(bytes));
        bytes.clear();
    }
    return Read::Archive;
}

} // namespace

WeaponPreview previewWeaponIDs(const std::vector<WeaponArchive>& archives)
{
    // Paths resolve here, each folder once (a setup's thousands of top-level files sit in a
    // few hundred release folders, their names spelled as listed); the archives are then
    // read several at a time, since opening them is most of the time, and their files taken
    // in the listing's order below.
    std::vector<std::filesystem::path> natives;
    natives.reserve(archives.size());
    std::map<std::string, std::filesystem::path, std::less<>> folders;
    for (const auto& a : archives) {
        const size_t cut = a.path.find_last_of('\\');
        if (cut == std::string::npos) {
            natives.push_back(platform::toNative(a.path));
            continue;
        }
        const std::string_view folder(a.path.data(), cut);
        auto it = folders.find(folder);
        if (it == folders.end())
            it = folders.emplace(std::string(folder), platform::toNative(folder)).first;
        natives.push_back(it->second / a.path.substr(cut + 1));
    }
    std::vector<std::vector<std::pair<std::string, std::string>>> read(archives.size());
    std::vector<Read> opened(archives.size(), Read::NoArchive);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < natives.size();)
            opened[i] = readArchive(natives[i], read[i]);
    };
    const std::size_t threads = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), 8, archives.size() / 64 + 1});
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    // A name in another letter case than on the disk resolves the whole way, here.
    for (std::size_t i = 0; i < archives.size(); ++i)
        if (opened[i] == Read::NotReadable)
            opened[i] = readArchive(platform::toNative(archives[i].path), read[i]);

    // As the full check: an archive that cannot be read at all may hold anything.
    WeaponPreview preview;
    for (std::size_t a = 0; a < archives.size(); ++a) {
        if (opened[a] != Read::NotReadable || !isArchiveName(archives[a].name))
            continue;
        if (const auto read = platform::readFile(archives[a].path); !read)
            preview.problems.push_back("The archive \"" + archives[a].name +
                                       "\" could not be opened: " + read.message());
    }

    // The scratch folder's "weapons", by file name in lower case.
    std::map<std::string, Scratch> scratch;
    for (std::size_t a = 0; a < archives.size(); ++a) {
        for (auto& [name, bytes] : read[a]) {
            auto [it, fresh] = scratch.try_emplace(asciiLower(name));
            if (fresh)
                it->second.name = name;
            it->second.bytes = std::move(bytes);
            it->second.release = archives[a].release;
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

    preview.report = reportHead(preview.problems);
    for (int id = 0; id < 256; ++id) {
        preview.report += "ID " + std::to_string(id) + ": " + table[id] + "\r\n";
        if (uses[id].size() >= 2)
            preview.clashes.push_back({id, uses[id]});
    }
    return preview;
}

} // namespace korvan::conflict
