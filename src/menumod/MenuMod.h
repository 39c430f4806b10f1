// The build menu modifier's entry point, run as the last step of an apply.
#pragma once

#include "catalogue/Catalogue.h"
#include "fs/FileOps.h"
#include "host/Host.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan::menumod {

// Rebuilds the build menus of the setup now in the TA directory; false (with a message,
// nothing written) when a folder it needs to create exists already. A rebuild whose files
// could not all be written (a full disk) is told with the files, takes back the folders it
// made and sets `failed`. Logs into the progress log that the apply has open. May tell.
bool applyMenuMod(const fs::FileOps& files, const catalogue::Catalogue& catalogue, bool small,
                  bool* failed = nullptr);

// The modifier's steps after the archives' "guis" and "download" folders are on disk: the
// grids and their reports, the new download files and the copied resources. Returns the
// files that could not be written, each with why. Never asks.
std::vector<Message> rebuildMenus(const fs::FileOps& files, const std::string& taDir, bool compress,
                                  bool small);

// Copies the modifier's graphics into "anims" and its layouts over the general pages and
// the download-only build pages; a copy that did not arrive whole goes to `failures`. Never
// asks.
void copyDataFiles(const fs::FileOps& files, const std::string& taDir, bool small,
                   std::vector<Message>* failures = nullptr);

// Appends a line to the progress log and lets pending events run. Never asks.
void logStep(Host& host, const Message& text);

// The record that the modifier made its folders in the TA directory (written before it makes
// them, removed by the startup once they are gone): only then does the startup remove
// "anims", "download" and "guis", so a saved check mark alone never deletes folders the
// modifier did not make.
inline std::string madeFoldersMarker(const std::string& taDir)
{
    return taDir + "\\Korvan\\KVN-Changes\\zoMenuMod.txt";
}

// The folders the record names, each a plain folder name of the TA directory ("anims",
// "download", "guis"); nothing when there is no record that can be read. The record is read
// from disk, so any other name in it is passed over.
std::optional<std::vector<std::string>> madeFolders(const std::string& taDir);

// True for a TA-directory path ("guis\\x.gui") inside one of the folders the modifier makes.
bool liesInMadeFolder(const std::string& relativePath);

// Removes the folders the record names (and the record), as the startup does. May log.
void removeMadeFolders(const fs::FileOps& files, const std::string& taDir);

// taDir\Korvan\KVN-zoXM, or its "800x600" folder for the small layout.
inline std::string resourceFolder(const std::string& taDir, bool small)
{
    return taDir + (small ? "\\Korvan\\KVN-zoXM\\800x600" : "\\Korvan\\KVN-zoXM");
}

} // namespace korvan::menumod
