// The file operations and folder helpers every caller uses (never clsFileAPI directly).
// Messages and event pumping go through the host.
#pragma once

#include "fs/Disk.h"
#include "fs/FolderView.h"
#include "fs/NameList.h"
#include "host/Host.h"
#include "platform/Status.h"

#include <string>

namespace korvan::fs {

class FileOps
{
public:
    explicit FileOps(Host& host) : host_(host) {}

    Host& host() const { return host_; }

    // Set at startup when the data directory holds "DontXPSwitch.txt": files are then
    // deleted with the plain file delete.
    bool dontXPSwitch = false;

    // Is there an entry, file or folder, of that name (ignoring case)? Never asks.
    bool DoesFileExist(const std::string& fileToCheck) const;
    // Can the folder be listed? Never asks.
    bool DoesFolderExist(const std::string& folderToCheck) const;
    // Moves a file or folder; refuses with a message when the source is missing or the
    // target exists (nothing shown when both paths are the same), and with the system's
    // reason on any other failure. May tell.
    platform::Status MoveFile(const std::string& FromFile, const std::string& ToFile,
                              bool useConfirm = false) const;
    // Copies, replacing an existing target (with useConfirm: asks first; a No is
    // std::errc::operation_canceled). May ask.
    platform::Status CopyFile(const std::string& FromFile, const std::string& ToFile,
                              bool useConfirm = false) const;
    // Deletes a file (or folder) permanently; with doCheck only when it exists (a missing one
    // is then no failure). Never asks.
    platform::Status DeleteFile(const std::string& delFile, bool useShow = false,
                                bool doCheck = false) const;

    // The sub-folders of a folder, sorted ignoring case; false (with the list emptied, and
    // names found so far kept) when it cannot be listed. Pumps once per entry.
    bool folderArray(NameList& list, const std::string& path) const;
    // The files of a folder; false with the list left as it was when it cannot be listed.
    bool fileArray(NameList& list, const std::string& path) const;
    // The entries of a folder that are links (platform::listLinks), from the view when it
    // read them with the folder.
    std::vector<std::string> linkArray(const std::string& path) const;
    // What fileArray (the result), linkArray and (when `folders` is given) folderArray give,
    // from one read of the folder; the lists are emptied first.
    bool readFolder(const std::string& path, NameList& files, std::vector<std::string>& links,
                    NameList* folders = nullptr) const;
    // Deletes a folder with everything below it, going on past a failure and returning the
    // first; optionally logs "Removing Directory" into the progress log first.
    platform::Status totallyKillFolder(const std::string& folderToKill,
                                       bool showDelInShowReadme = false) const;

    void showWorking() const;
    void hideWorking() const;

    // While a view is set, the existence tests and listings answer from it, and every
    // change (move, copy, delete) is refused: a preview can read through the same code as
    // the apply and still change nothing (as does fs::PreviewGuard for every change).
    void setView(const FolderView* view) { view_ = view; }
    const FolderView* view() const { return view_; }

private:
    Host& host_;
    const FolderView* view_ = nullptr;
};

} // namespace korvan::fs
