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

Result<std::vector<std::string>> listEntries(std::string_view programPath, bool folders)
{
    if (programPath.empty())
        return Status::formatted(std::errc::invalid_argument, wording::kNoFolderGiven);
    const NativePath dir = toNative(programPath);
    std::vector<std::string> names;
    if (Status read = readEntries(dir, programPath, folders ? nullptr : &names,
                                  folders ? &names : nullptr, nullptr);
        !read)
        return read;
    std::sort(names.begin(), names.end(), nameLess);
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
    std::sort(listing.files.begin(), listing.files.end(), nameLess);
    std::sort(listing.folders.begin(), listing.folders.end(), nameLess);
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
