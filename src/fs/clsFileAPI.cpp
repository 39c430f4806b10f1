#include "fs/clsFileAPI.h"

#include "platform/Platform.h"

namespace korvan::fs {

bool clsFileAPI::SetFlags(bool useAllowUndo, bool useFilesOnly, bool useNoConfirmation,
                          bool useSilent, bool useSimpleProgress)
{
    flags_ = 0;
    if (useAllowUndo)
        flags_ |= AllowUndo;
    if (useFilesOnly)
        flags_ |= FilesOnly;
    if (useNoConfirmation)
        flags_ |= NoConfirmation;
    if (useSilent)
        flags_ |= Silent;
    if (useSimpleProgress)
        flags_ |= SimpleProgress;
    return false;
}

bool clsFileAPI::start(Operation operation, const std::string& FromFile, const std::string& ToFile)
{
    if (!FromFile.empty())
        source_ = FromFile;
    if (!ToFile.empty())
        destination_ = ToFile;
    operation_ = operation;
    run();
    return true;
}

bool clsFileAPI::CopyFile(const std::string& FromFile, const std::string& ToFile)
{
    return start(OpCopy, FromFile, ToFile);
}

bool clsFileAPI::DeleteFile(const std::string& FromFile)
{
    return start(OpDelete, FromFile, "");
}

bool clsFileAPI::MoveFile(const std::string& FromFile, const std::string& ToFile)
{
    return start(OpMove, FromFile, ToFile);
}

bool clsFileAPI::RenameFile(const std::string& FromFile, const std::string& ToFile)
{
    return start(OpRename, FromFile, ToFile);
}

bool clsFileAPI::DoesFileExist(const std::string& FromFile)
{
    if (!FromFile.empty())
        source_ = FromFile;
    return findEntry(source_, "");
}

bool clsFileAPI::DoesFolderExist(const std::string& FromFolder)
{
    if (!FromFolder.empty())
        source_ = FromFolder;
    return findEntry("", source_);
}

// File mode: is there an entry, file or folder, whose name equals the last part of the
// path ignoring case. Folder mode: can the folder be listed. Every error gives false.
bool clsFileAPI::findEntry(const std::string& filePath, const std::string& folderPath) const
{
    if (filePath.empty() && folderPath.empty())
        return false;
    if (filePath.empty())
        return platform::canListFolder(folderPath);
    const size_t cut = filePath.find_last_of('\\');
    if (cut == std::string::npos || cut + 1 == filePath.size())
        return false;
    // The resolver finds the entry ignoring case; its answer is the search's answer.
    return platform::exists(filePath);
}

void clsFileAPI::run()
{
    // Callers learn the outcome by testing afterwards, or from lastStatus().
    switch (operation_) {
    case OpMove:
    case OpRename:
        last_ = platform::moveItem(source_, destination_);
        break;
    case OpCopy:
        last_ = platform::copyPath(source_, destination_);
        break;
    case OpDelete:
        last_ = platform::removeTree(source_);
        break;
    default:
        last_ = platform::Status();
        break;
    }
    aborted_ = false;
    (void)ownerWindow_;
    (void)aborted_;
}

} // namespace korvan::fs
