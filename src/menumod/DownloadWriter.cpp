#include "menumod/DownloadWriter.h"

#include "fs/Disk.h"
#include "menumod/MenuMod.h"
#include "platform/Platform.h"

namespace korvan::menumod {

int DownloadTable::append(const std::string& unitName)
{
    records_.emplace_back();
    records_.back().unitName = unitName;
    const int index = count();
    firstByName_.try_emplace(unitName, index);
    return index;
}

int DownloadTable::indexOf(const std::string& unitName) const
{
    const auto it = firstByName_.find(unitName);
    return it == firstByName_.end() ? -1 : it->second;
}

int findDownloadFile(const DownloadTable& table, const std::string& unitName)
{
    const int hit = table.indexOf(unitName);
    if (hit < 1 || table[hit].unitName == unitName)
        return hit;
    // A hit is stale only when a caller renamed a record against the rule; scan then.
    for (int i = 1; i <= table.count(); ++i)
        if (table[i].unitName == unitName)
            return i;
    return -1;
}

void addMenuEntry(DownloadTable& table, const std::string& unitName, const std::string& builder,
                  int page, int button, bool small)
{
    int index = findDownloadFile(table, unitName);
    if (index < 1)
        index = table.append(unitName);
    if (!small && button < kButtonsPerPage) {
        if (page % 2 != 0)
            button += kButtonsPerPage;
        page = (page - kFirstPage) / 2 + kFirstPage;
    }
    table[index].entries.push_back(MenuEntry{page, button, builder});
}

DownloadTable convertMenus(const fs::FileOps& files, const BuildMenuTable& menus, bool small)
{
    logStep(files.host(), Message(MsgId::MenuConverting));
    DownloadTable table;
    for (int i = 1; i <= menus.count(); ++i) {
        files.host().pump();
        const BuildMenu& menu = menus[i];
        for (int p = kFirstPage; p <= kLastPage; ++p)
            for (int b = 0; b < kButtonsPerPage; ++b) {
                const std::string& unit = menu.slot(p, b);
                if (!unit.empty() && !isPlaceholder(unit))
                    addMenuEntry(table, unit, menu.unitMenu, p, b, small);
            }
    }
    return table;
}

std::string downloadFileText(const DownloadFile& file)
{
    std::string out;
    for (int i = 1; i <= file.count(); ++i) {
        const MenuEntry& e = file.entries[static_cast<size_t>(i)];
        if (e.unitMenu.empty())
            continue;
        // Numbers need not be unique: on the large layout two grid positions can share one.
        const int n = (e.menu - kFirstPage) * kButtonsPerPage + e.button + 1;
        out += "[MENUENTRY" + std::to_string(n) + "] {\r\n";
        out += "\tUNITMENU=" + e.unitMenu + ";\r\n";
        out += "\tMENU=" + std::to_string(e.menu) + ";\r\n";
        out += "\tBUTTON=" + std::to_string(e.button) + ";\r\n";
        out += "\tUNITNAME=" + file.unitName + ";\r\n";
        out += "}\r\n\r\n";
    }
    return out;
}

bool isPlainFileName(const std::string& name)
{
    if (name.find_first_of("\\/") != std::string::npos)
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    return platform::isSafeRelativePath(name);
}

std::set<std::string> writeDownloadFiles(const fs::FileOps& files, const std::string& taDir,
                                         const DownloadTable& table, std::vector<Message>* failures)
{
    std::set<std::string> written;
    logStep(files.host(), Message(MsgId::MenuWritingDownloads));
    const std::string folder = taDir + "\\download";
    if (table.count() > 0)
        (void)fs::makeFolder(folder); // no archive may have brought one
    const fs::FolderFiles downloads(folder);
    for (int i = 1; i <= table.count(); ++i) {
        const DownloadFile& file = table[i];
        // A unit name read from a data file becomes a file name: it must not reach past
        // "download" (nor hold bytes that would cut the path short).
        if (!isPlainFileName(file.unitName + ".tdf")) {
            logStep(files.host(), Message(MsgId::MenuUnitNameNoFile, file.unitName));
            continue;
        }
        // Written without a flush to the disk: the files are rebuilt at every apply.
        const std::string name = file.unitName + ".tdf";
        const platform::Status done = downloads.write(name, downloadFileText(file));
        if (done)
            written.insert(platform::asciiLower(name));
        else if (failures)
            failures->push_back(Message(MsgId::Sequence, done));
    }
    return written;
}

} // namespace korvan::menumod
