// The catalogue and selection state, held once: the main window, the command line and the
// engine all work on this object.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "fs/FileOps.h"
#include "fs/NameList.h"

#include <string>
#include <vector>

namespace korvan::catalogue {

inline constexpr const char* kDefaultTC = "Cavedog TA";
inline constexpr const char* kDefaultAI = "Cavedog AI";

struct Catalogue
{
    std::string taDir;              // the TA directory (program path)
    fs::NameList dataFolders;       // sub-folders of the data directory, read once at start
    std::string selTC = kDefaultTC; // folder form
    std::string selAI = kDefaultAI; // folder form
    fs::NameList selRaces, selMods, selMaps, selUnits; // display names
    fs::NameList tcCodes, relCodes;
    int curIndex = -1;
    bool inListUpdate = false;
    bool widcfMode = false;
    // ("dontXPSwitch" lives in FileOps, which acts on it.)

    // The three check marks of the build menu modifier's menu.
    bool mnuMMenable = false;
    bool mnuMMcompress = false;
    bool mnuMMsmall = false;
    // The modifier's two options are available while its first mark is set.
    bool mmOptionsEnabled() const { return mnuMMenable; }

    // The setup summary boxes.
    std::string txtSelTC = kDefaultTC;
    std::string txtSelAI = kDefaultAI;
    std::string txtSelRaces = "0 3rd Party Races Enabled";
    std::string txtSelMods = "0 Modifications Enabled";
    std::string txtSelMaps = "0 3rd Party Maps Enabled";
    std::string txtSelUnits = "0 3rd Party Units Enabled";

    fs::NameList& selection(ReleaseKind kind); // the list of a multi-choice kind
    const fs::NameList& selection(ReleaseKind kind) const;
    std::string& summaryBox(ReleaseKind kind);

    std::string dataDir() const { return taDir + "\\Korvan"; }
    // TA directory + "\Korvan\" + prefix + folder form of the display name.
    std::string releaseFolder(ReleaseKind kind, const std::string& displayName) const;

    // The selection back to its defaults and the summary boxes to their reset texts.
    void resetSelection();
    // The summary box of a multi-choice kind after a change: count + " ... Selected".
    void writeSelectedSummary(ReleaseKind kind);

    void mnuMMenable_Click() { mnuMMenable = !mnuMMenable; }
    void mnuMMcompress_Click() { mnuMMcompress = !mnuMMcompress; }
    void mnuMMsmall_Click() { mnuMMsmall = !mnuMMsmall; }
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
