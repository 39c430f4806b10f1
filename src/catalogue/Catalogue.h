// The catalogue of releases in the data directory, and the rules that read it.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "catalogue/Selection.h"
#include "fs/FileOps.h"
#include "fs/NameList.h"

#include <string>
#include <vector>

namespace korvan::catalogue {

// The catalogue of one game folder: where it is, what its data directory holds, the codes
// the compatibility rule compares, and the user's selection. The window's model, the
// command line and the engine share this object; the selection changes only through the
// rules of `Selection`.
struct Catalogue
{
    std::string taDir;        // the TA directory (program path)
    fs::NameList dataFolders; // sub-folders of the data directory, read once at start
    fs::NameList tcCodes;     // the codes of the chosen total conversion
    fs::NameList relCodes;    // the codes of the release whose information is shown last
    bool widcfMode = false;
    // The command writes the selection it loaded back when it ends (korvan-cli), so the
    // startup reset leaves the saved files as they are instead of clearing them first.
    bool selectionSavedAtEnd = false;
    // ("dontXPSwitch" lives in FileOps, which acts on it.)

    Selection selection;

    std::string dataDir() const { return taDir + "\\Korvan"; }
    // TA directory + "\Korvan\" + prefix + folder form of the display name.
    std::string releaseFolder(ReleaseKind kind, const std::string& displayName) const;
};

// The display names of a kind's releases in `dataFolders` order; for maps and units the
// Misc folder contributes its loose files (".txt" files are description files).
std::vector<std::string> listReleases(const Catalogue& catalogue, const fs::FileOps& files,
                                      ReleaseKind kind);

// Is this data-directory folder name one of the kind's releases (by its matched prefix)?
bool folderIsOfKind(const std::string& folderName, ReleaseKind kind);
// Is it the kind's Misc folder (maps and units only)?
bool folderIsMisc(const std::string& folderName, ReleaseKind kind);

// Reads a description file's lines: a line ends at CR, LF or CR LF. Empty optional when
// the file cannot be read.
std::optional<std::vector<std::string>> readDescriptionLines(const std::string& path);

// The about text of a loose file of a Misc folder: the name up to and including its last
// "." followed by "txt" (a name without "." gets "txt" appended).
std::string looseInfoName(const std::string& fileName);

// Is a release with these codes listed as compatible with the total conversion's codes?
// (An empty tcCodes accepts everything.)
bool isCompatible(const fs::NameList& tcCodes, const fs::NameList& releaseCodes);

} // namespace korvan::catalogue
