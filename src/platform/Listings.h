// Folder listings as the program sees them: visible names a program path can name.
#pragma once

#include "platform/Status.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvan::platform {

// Names of the sub-folders (or files) sorted ignoring case; hidden entries (dot names; on
// Windows the hidden and system attributes) are left out, and so are names holding "\".
Result<std::vector<std::string>> listFolders(std::string_view programPath);
Result<std::vector<std::string>> listFiles(std::string_view programPath);
// Names of the entries that are symbolic links, to files or folders, in no order; empty when
// there are none or the folder cannot be listed.
std::vector<std::string> listLinks(std::string_view programPath);

// One read of a folder: what listFiles, listFolders and listLinks would give.
struct FolderListing
{
    std::vector<std::string> files, folders, links;
};
Result<FolderListing> listFolder(std::string_view programPath);

} // namespace korvan::platform
