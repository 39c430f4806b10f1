#include "menumod/MenuMod.h"

#include "conflict/ExtractQueue.h"
#include "conflict/WeaponIdFinder.h"
#include "conflict/modHPIUtil.h"
#include "fs/NameList.h"
#include "platform/Platform.h"

namespace korvan::menumod {

namespace {

// Every "guis" and "download" entry of every archive of the TA directory, written below it
// under its archive path; later archives in the listing come later.
void extractDataFiles(const fs::FileOps& files, const std::string& taDir)
{
    Host& host = files.host();
    fs::NameList names;
    files.fileArray(names, taDir);
    logStep(host, "Extracting Data Files");
    conflict::WorkerPool pool;
    for (const std::string& name : names) {
        host.pump();
        const std::int32_t handle = conflict::HPIOpen(taDir + "\\" + name);
        if (handle != 0) {
            conflict::extractHPIFolder(files, taDir, pool, handle, "guis", "", "", false);
            host.pump();
            conflict::extractHPIFolder(files, taDir, pool, handle, "download", "", "", false);
        }
        conflict::HPIClose(handle);
    }
}

} // namespace

bool applyMenuMod(const fs::FileOps& files, const catalogue::Catalogue& catalogue, bool small)
{
    Host& host = files.host();
    const std::string& taDir = catalogue.taDir;
    logStep(host, "Enabling zoMenuMod...");
    logStep(host, "Checking Folders");
    for (const char* folder : {"guis", "anims", "download"}) {
        if (files.DoesFolderExist(taDir + "\\" + folder)) {
            host.tell(std::string("One of the conversions you have enabled includes a \"") +
                      folder +
                      "\" folder.\r\n\r\nThe zoMenuMod requires that this folder NOT EXIST in "
                      "order to work, and therefore is NOT being activated.");
            return false;
        }
    }
    // On the disk before the first folder is made, like the journal.
    platform::writeFileAtomic(madeFoldersMarker(taDir),
                              "zoMenuMod made anims, download and guis\r\n");
    extractDataFiles(files, taDir);
    // `small` decides every step, so layouts, graphics and download positions always agree
    // (the apply passes the menu's own check mark).
    rebuildMenus(files, taDir, catalogue.mnuMMcompress, small);
    return true;
}

} // namespace korvan::menumod
