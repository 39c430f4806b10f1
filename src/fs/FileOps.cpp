/*
 * Gives callers one set of file operations that works on the disk or, while a view is set, only
 * reads through that view. Existence tests and listings pick their source on each call, so the
 * same calling code serves both cases. Move, copy and delete first test the view and the thread's
 * preview guard, then go to clsFileAPI or the platform. Those calls bypass the wrappers in
 * fs/Disk, so the test at the top of each method must stay. Failures come back as a Status, and
 * MoveFile also tells the user.
 */
#include "fs/FileOps.h"

#include "fs/Disk.h"
#include "fs/clsFileAPI.h"
#include "platform/Platform.h"

namespace korvan::fs {

bool FileOps::DoesFileExist(const std::string& fileToCheck) const
{
    // An empty name is answered with false before the view is asked.
    if (view_)
        return !fileToCheck.empty() && view_->exists(fileToCheck);
    clsFileAPI api;
    return !fileToCheck.empty() && api.DoesFileExist(fileToCheck);
}

bool FileOps::DoesFolderExist(const std::string& folderToCheck) const
{
    if (view_)
        return !folderToCheck.empty() && view_->isFolder(folderToCheck);
    clsFileAPI api;
    return !folderToCheck.empty() && api.DoesFolderExist(folderToCheck);
}

platform::Status FileOps::MoveFile(const std::string& FromFile, const std::string& ToFile,
                                   bool useConfirm) const
{
    // Both tests are needed: setView only stores a pointer and does not raise the guard's count.
    if (view_ || changesRefused())
        return refusedInPreview();
    // The source must be there and the target not (ignoring letter case; a change of the
    // letter case of one entry is a rename). The platform checks both as part of the move.
    clsFileAPI api;
    api.SetFlags(false, false, !useConfirm, true, false);
    api.SourceFile(FromFile);
    api.DestinationFile(ToFile);
    api.MoveFile();
    const platform::Status& result = api.lastStatus();
    // A missing source and a taken target share one message. It is left out when a path is empty
    // or both are equal, but the failure is still returned.
    if (result.is(std::errc::no_such_file_or_directory) || result.is(std::errc::file_exists)) {
        if (!ToFile.empty() && !FromFile.empty() && ToFile != FromFile)
            host_.tell(Message(MsgId::MoveFileNotFoundOrTaken, platform::shownPath(FromFile),
                               platform::shownPath(ToFile)));
    } else if (!result) {
        host_.tell(Message(MsgId::MoveFileFailed, FromFile, ToFile, result));
    }
    return result;
}

platform::Status FileOps::CopyFile(const std::string& FromFile, const std::string& ToFile,
                                   bool useConfirm) const
{
    if (view_ || changesRefused())
        return refusedInPreview();
    // The question is asked only when the target exists, and a No returns before anything is
    // copied.
    if (useConfirm && DoesFileExist(ToFile) &&
        !host_.askYesNo(Message(MsgId::CopyReplace, platform::shownPath(ToFile))))
        return platform::Status::generic(std::errc::operation_canceled, "Cannot write",
                                         platform::shownPath(ToFile));
    clsFileAPI api;
    api.SetFlags(false, false, !useConfirm, true, false);
    api.SourceFile(FromFile);
    api.DestinationFile(ToFile);
    api.CopyFile();
    // Unlike MoveFile, nothing is shown on a failure, so the caller has to report it.
    return api.lastStatus();
}

platform::Status FileOps::DeleteFile(const std::string& delFile, bool useShow, bool doCheck) const
{
    if (view_ || changesRefused())
        return refusedInPreview();
    // An empty name also ends here as a success, because DoesFileExist answers false for it.
    if (doCheck && !DoesFileExist(delFile))
        return {};
    // This path ignores useShow.
    if (dontXPSwitch)
        return platform::removeFile(delFile);
    clsFileAPI api;
    api.SetFlags(false, false, true, !useShow, false);
    api.SourceFile(delFile);
    api.DeleteFile();
    return api.lastStatus();
}

bool FileOps::folderArray(NameList& list, const std::string& path) const
{
    // Emptied before the read, so a failure leaves no old names behind; fileArray empties its list
    // only once the read has worked.
    list.clear();
    std::optional<std::vector<std::string>> names;
    if (view_) {
        names.emplace();
        // Names the view added before it failed are dropped with the reset.
        if (!view_->folders(path, *names))
            names.reset();
    } else {
        names = platform::listFolders(path).toOptional();
    }
    if (!names)
        return false;
    for (auto& name : *names) {
        host_.pump();
        list.append(std::move(name));
    }
    return true;
}

bool FileOps::fileArray(NameList& list, const std::string& path) const
{
    std::optional<std::vector<std::string>> names;
    if (view_) {
        names.emplace();
        if (!view_->files(path, *names))
            names.reset();
    } else {
        names = platform::listFiles(path).toOptional();
    }
    if (!names)
        return false;
    list.clear();
    for (auto& name : *names) {
        host_.pump();
        list.append(std::move(name));
    }
    return true;
}

std::vector<std::string> FileOps::linkArray(const std::string& path) const
{
    std::vector<std::string> names;
    // When the view answers false, whatever it put into `names` is discarded and the disk is read
    // instead.
    if (view_ && view_->links(path, names))
        return names;
    return platform::listLinks(path);
}

bool FileOps::readFolder(const std::string& path, NameList& files, std::vector<std::string>& links,
                         NameList* folders) const
{
    files.clear();
    links.clear();
    if (folders)
        folders->clear();
    if (view_) {
        // The result for the folders is ignored: if only they cannot be listed, `folders` stays
        // empty and the return value still follows the files.
        if (folders)
            (void)folderArray(*folders, path);
        links = linkArray(path);
        return fileArray(files, path);
    }
    auto listing = platform::listFolder(path);
    if (!listing)
        return false;
    auto take = [this](NameList& list, std::vector<std::string>& names) {
        for (auto& name : names) {
            host_.pump();
            list.append(std::move(name));
        }
    };
    if (folders)
        take(*folders, listing->folders);
    take(files, listing->files);
    links = std::move(listing->links);
    return true;
}

platform::Status FileOps::totallyKillFolder(const std::string& folderToKill,
                                            bool showDelInShowReadme) const
{
    if (view_ || changesRefused())
        return refusedInPreview();
    // Starts as a success and keeps the first failure only. If a file cannot be deleted and its
    // folder then cannot be removed either, the caller gets the file's reason, not the folder's.
    platform::Status first;
    auto note = [&first](platform::Status s) {
        if (first && !s)
            first = std::move(s);
    };
    // The recursive calls pass false, so the log gets one line for the top folder and none for
    // those below.
    if (showDelInShowReadme)
        host_.logAppend(
            Message(MsgId::Sequence, "\r\n", Message(MsgId::RemovingFolder, folderToKill)));
    NameList folders;
    // The result is not tested: a folder that cannot be listed gives an empty list, and the
    // removal at the end still runs and reports its own outcome.
    folderArray(folders, folderToKill);
    for (const auto& name : folders) {
        host_.pump();
        const std::string sub = folderToKill + "\\" + name;
        // A link to a folder goes as a link: what it points to is no part of this tree.
        if (platform::isLink(sub))
            note(platform::removeFile(sub));
        else
            note(totallyKillFolder(sub, false));
    }
    NameList files;
    if (fileArray(files, folderToKill)) {
        for (const auto& name : files) {
            host_.pump();
            // The name comes straight from the listing, so the existence check is turned off.
            note(DeleteFile(folderToKill + "\\" + name, true, false));
        }
    }
    // Hidden entries are not listed; the folder goes only when it is empty.
    note(platform::removeFolder(folderToKill));
    return first;
}

void FileOps::showWorking() const
{
    host_.showWorking();
    host_.pump();
}

void FileOps::hideWorking() const
{
    host_.pump();
    host_.hideWorking();
}

} // namespace korvan::fs
