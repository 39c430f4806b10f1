/*
 * Lists what a folder holds, with names in a fixed order whatever order the disk gives them in.
 * The system's include reads the entries into the lists it is handed, and sortNames then orders
 * files and folders. Results go back by value, or as the status of the read that failed.
 */
#include "platform/Listings.h"

#include "platform/Paths.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Native.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

#ifdef _WIN32
#include "windows/Listings.inc"
#else
#include "posix/Listings.inc"
#endif

namespace korvan::platform {

using namespace detail;

namespace {

// In `nameLess` order. A large folder is sorted by keys of its names in lower case, laid out
// in one text and compared with memcmp, which takes about half the time of sorting the names
// themselves; the order is the same.
void sortNames(std::vector<std::string>& names)
{
    if (names.size() < 64) {
        std::sort(names.begin(), names.end(), nameLess);
        return;
    }
    std::size_t total = 0;
    for (const auto& n : names)
        total += n.size();
    std::string lower;
    lower.reserve(total);
    struct Key
    {
        std::size_t at;
        std::size_t size;
        std::size_t index;
    };
    // Each key holds an offset into the joined text, not a pointer, since the text is still being
    // built; index leads back to the original name.
    std::vector<Key> keys;
    keys.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        keys.push_back({lower.size(), names[i].size(), i});
        for (char c : names[i])
            lower += text::lowerByte(c);
    }
    // Taken only once the text is complete, as appending could move it.
    const char* base = lower.data();
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (const int c = std::memcmp(base + a.at, base + b.at, std::min(a.size, b.size)))
            return c < 0;
        // The shared length is equal here, so the shorter name comes first: "ab" before "abc".
        if (a.size != b.size)
            return a.size < b.size;
        // Names that differ only in letter case are settled by their own bytes, "A.ufo" before
        // "a.ufo", so the order never depends on how the disk listed them.
        return names[a.index] < names[b.index];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    // Names are moved out only after the sort, because the comparison still reads them.
    for (const Key& k : keys)
        sorted.push_back(std::move(names[k.index]));
    names = std::move(sorted);
}

Result<std::vector<std::string>> listEntries(std::string_view programPath, bool folders)
{
    if (programPath.empty())
        return Status::formatted(std::errc::invalid_argument, wording::kNoFolderGiven);
    const NativePath dir = toNative(programPath);
    std::vector<std::string> names;
    // Just one of the two lists is asked for; the null pointer stands for the kind not wanted.
    if (Status read = readEntries(dir, programPath, folders ? nullptr : &names,
                                  folders ? &names : nullptr, nullptr);
        !read)
        return read;
    sortNames(names);
    return names;
}

} // namespace

Result<FolderListing> listFolder(std::string_view programPath)
{
    if (programPath.empty())
        return Status::formatted(std::errc::invalid_argument, wording::kNoFolderGiven);
    FolderListing listing;
    if (Status read = readEntries(toNative(programPath), programPath, &listing.files,
                                  &listing.folders, &listing.links);
        !read)
        return read;
    // Links are not sorted here and keep the order in which they were read.
    sortNames(listing.files);
    sortNames(listing.folders);
    return listing;
}

Result<std::vector<std::string>> listFolders(std::string_view programPath)
{
    return listEntries(programPath, true);
}

Result<std::vector<std::string>> listFiles(std::string_view programPath)
{
    return listEntries(programPath, false);
}

std::vector<std::string> listLinks(std::string_view programPath)
{
    std::vector<std::string> links;
    readLinkNames(programPath, links);
    return links;
}

} // namespace korvan::platform
