// A stand-in for the disk that FileOps reads through while it is set: the folders as some
// change would leave them, answered without making the change.
#pragma once

#include <string>
#include <vector>

namespace korvan::fs {

class FolderView
{
public:
    virtual ~FolderView() = default;
    // As platform::listFolders / listFiles: sorted ignoring case; false when the folder
    // could not be listed.
    virtual bool folders(const std::string& path, std::vector<std::string>& names) const = 0;
    virtual bool files(const std::string& path, std::vector<std::string>& names) const = 0;
    // An entry, file or folder, of that name (ignoring case).
    virtual bool exists(const std::string& path) const = 0;
    virtual bool isFolder(const std::string& path) const = 0;
    // As platform::listLinks, read with the folder's listing; false when the view does not
    // know them, so they are read from the disk.
    virtual bool links(const std::string&, std::vector<std::string>&) const { return false; }
};

} // namespace korvan::fs
