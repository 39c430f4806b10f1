#include "conflict/modHPIUtil.h"

#include "conflict/HpiArchive.h"
#include "platform/Platform.h"

#include <limits>
#include <map>
#include <memory>

namespace korvan::conflict {

namespace {

// Open archives by handle, used on the main thread only; handles are never reused while
// it runs, so a stale handle finds nothing instead of another archive.
std::map<std::int32_t, std::unique_ptr<HpiArchive>>& table()
{
    static std::map<std::int32_t, std::unique_ptr<HpiArchive>> archives;
    return archives;
}

std::int32_t nextHandle = 1;

HpiArchive* lookup(std::int32_t handle)
{
    auto it = table().find(handle);
    return it == table().end() ? nullptr : it->second.get();
}

std::int32_t nextEntry(std::int32_t handle, std::int32_t cursor, std::string& name,
                       std::int32_t& kind, std::int32_t& size)
{
    HpiArchive* archive = lookup(handle);
    if (!archive || cursor < 0 || static_cast<std::size_t>(cursor) >= archive->entryCount())
        return 0;
    // The cursor is the index of the entry to return; the next cursor the one after it.
    const auto index = static_cast<std::size_t>(cursor);
    const HpiEntry entry = archive->entry(index);
    name = entry.path;
    kind = entry.folder ? 1 : 0;
    size = static_cast<std::int32_t>(
        std::min<std::uint32_t>(entry.size, std::numeric_limits<std::int32_t>::max()));
    if (index + 1 > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return 0;
    return static_cast<std::int32_t>(index + 1);
}

std::int32_t extractEntry(std::int32_t handle, const std::string& entryPath,
                          const std::string& destination, std::string* kept)
{
    HpiArchive* archive = lookup(handle);
    if (!archive)
        return 0;
    const auto index = archive->find(entryPath);
    if (!index || archive->isFolder(*index))
        return 0;
    // A file already there is replaced, so when two archives hold one path the copy from
    // the archive opened last is kept; missing folders on the destination path are made.
    std::string error;
    return archive->extractToFile(*index, destination, error, kept) ? 1 : 0;
}

} // namespace

// Nothing thrown inside (an allocation that fails) leaves these four calls.
std::int32_t HPIOpen(const std::string& path)
{
    try {
        std::string error;
        auto archive = HpiArchive::open(path, error);
        if (!archive)
            return 0;
        if (nextHandle == std::numeric_limits<std::int32_t>::max())
            return 0;
        const std::int32_t handle = nextHandle++;
        table().emplace(handle, std::move(archive));
        return handle;
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t HPIGetFiles(std::int32_t handle, std::int32_t cursor, std::string& name,
                         std::int32_t& kind, std::int32_t& size)
{
    try {
        return nextEntry(handle, cursor, name, kind, size);
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t HPIExtractFile(std::int32_t handle, const std::string& entryPath,
                            const std::string& destination)
{
    try {
        return extractEntry(handle, entryPath, destination, nullptr);
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t HPIExtractFileKeeping(std::int32_t handle, const std::string& entryPath,
                                   const std::string& destination, std::string& bytes)
{
    bytes.clear();
    try {
        return extractEntry(handle, entryPath, destination, &bytes);
    } catch (const std::exception&) {
        bytes.clear();
        return 0;
    }
}

HpiArchive* hpiArchive(std::int32_t handle)
{
    return lookup(handle);
}

std::int32_t HPIClose(std::int32_t handle)
{
    return table().erase(handle) ? 1 : 0;
}

} // namespace korvan::conflict
