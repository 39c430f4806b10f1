#include "fs/Disk.h"
#include "menumod/BuildMenu.h"
#include "menumod/DownloadWriter.h"
#include "menumod/MenuMod.h"
#include "platform/Platform.h"

namespace korvan::menumod {

void logStep(Host& host, const Message& text)
{
    host.logLine(text);
    host.pump();
}

std::vector<Message> rebuildMenus(const fs::FileOps& files, const std::string& taDir, bool compress,
                                  bool small)
{
    std::vector<Message> failures;
    BuildMenuTable menus;
    // The download files read are neutralised only after the new ones are written, and
    // only where no new one took their place: the end is the same, with each file written
    // once.
    std::vector<std::string> readDownloads;
    buildMenuGrids(files, taDir, menus, compress, small, &readDownloads, &failures);
    const DownloadTable downloads = convertMenus(files, menus, small);
    const std::set<std::string> written = writeDownloadFiles(files, taDir, downloads, &failures);
    neutraliseDownloadFiles(taDir, readDownloads, written, &failures);
    copyDataFiles(files, taDir, small, &failures);
    return failures;
}

void copyDataFiles(const fs::FileOps& files, const std::string& taDir, bool small,
                   std::vector<Message>* failures)
{
    logStep(files.host(), Message(MsgId::MenuCopying));
    (void)fs::makeFolder(taDir + "\\anims");
    const std::string from = resourceFolder(taDir, small);
    // The Core's general page takes the same layout as the Arm's: there is one source.
    const std::pair<const char*, const char*> copies[] = {{"commongui.GAF", "anims\\commongui.gaf"},
                                                          {"ARMGEN.GUI", "guis\\ARMGEN.GUI"},
                                                          {"ARMGEN.GUI", "guis\\CORGEN.GUI"},
                                                          {"BUILDM.GUI", "guis\\ARMDL.GUI"},
                                                          {"BUILDM.GUI", "guis\\CORDL.GUI"}};
    for (const auto& [source, target] : copies) {
        const std::string to = taDir + "\\" + target;
        const platform::Status copied = files.CopyFile(from + "\\" + source, to);
        // What arrived is compared with the source as well: a copy cut short by the disk.
        const auto want = fs::fileSize(from + "\\" + source);
        if (failures && want && (!copied || fs::fileSize(to) != want))
            failures->push_back(Message(MsgId::CopyNotWhole, platform::shownPath(to)));
    }
}

} // namespace korvan::menumod
