#include "platform/Listings.h"

#include "platform/Paths.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Native.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include "platform/windows/Wide.h"

#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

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
        return failure("No folder given", std::errc::invalid_argument);
    const NativePath dir = toNative(programPath);
    std::vector<std::string> names;
    if (Status read = readNames(dir, programPath, folders, names); !read)
        return read;
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

} // namespace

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
    // The listing's own entry types: no look at each entry on its own.
    std::vector<std::string> links;
#ifndef _WIN32
    DIR* d = ::opendir(toNative(programPath).c_str());
    if (!d)
        return links;
    const int fd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        bool link = e->d_type == DT_LNK;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st
            {
            };
            link = ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
        }
        if (link)
            links.emplace_back(name);
    }
    ::closedir(d);
#else
    std::wstring pattern = toNative(programPath).wstring();
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return links;
    do {
        if (detail::isLinkEntry(found))
            links.push_back(narrow(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
#endif
    return links;
}

} // namespace korvan::platform
