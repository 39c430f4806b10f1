#include "menumod/BuildMenu.h"
#include "menumod/DownloadWriter.h"
#include "menumod/MenuMod.h"
#include "platform/Platform.h"

namespace korvan::menumod {

void logStep(Host& host, const std::string& text)
{
    host.logLine(text);
    host.pump();
}

void rebuildMenus(const fs::FileOps& files, const std::string& taDir, bool compress, bool small)
{
    BuildMenuTable menus;
    // The download files read are neutralised only after the new ones are written, and
    // only where no new one took their place: the end is the same, with each file written
    // once.
    std::vector<std::string> readDownloads;
    buildMenuGrids(files, taDir, menus, compress, small, &readDownloads);
    const DownloadTable downloads = convertMenus(files, menus, small);
    const std::set<std::string> written = writeDownloadFiles(files, taDir, downloads);
    neutraliseDownloadFiles(taDir, readDownloads, written);
    copyDataFiles(files, taDir, small);
}

void copyDataFiles(const fs::FileOps& files, const std::string& taDir, bool small)
{
    logStep(files.host(), "Copying Data Files");
    (void)platform::makeFolder(taDir + "\\anims");
    const std::string from = resourceFolder(taDir, small);
    // The Core's general page takes the same layout as the Arm's: there is one source.
    files.CopyFile(from + "\\commongui.GAF", taDir + "\\anims\\commongui.gaf");
    files.CopyFile(from + "\\ARMGEN.GUI", taDir + "\\guis\\ARMGEN.GUI");
    files.CopyFile(from + "\\ARMGEN.GUI", taDir + "\\guis\\CORGEN.GUI");
    files.CopyFile(from + "\\BUILDM.GUI", taDir + "\\guis\\ARMDL.GUI");
    files.CopyFile(from + "\\BUILDM.GUI", taDir + "\\guis\\CORDL.GUI");
}

} // namespace korvan::menumod
