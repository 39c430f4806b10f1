// The one way into the file system for the layers above this one: every call that reads,
// lists, writes, moves or removes a file goes through here (scripts/check-layers refuses the
// platform's file calls above fs/). While a preview is worked out (PreviewGuard) every change
// is refused, so a preview cannot change the disk by any path.
#pragma once

#include "platform/AtomicWrite.h"
#include "platform/Digest.h"
#include "platform/Files.h"
#include "platform/Listings.h"
#include "platform/Moves.h"
#include "platform/NewFile.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/Status.h"
#include "platform/SystemInfo.h"
#include "platform/Trash.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvan::fs {

// --- The preview's guard ---

// True while a preview is being worked out on this thread (or a FileOps has a view): every
// change below is then refused. Per thread, so that a job of another thread (an install)
// goes on.
bool changesRefused();
// The refusal every change returns in a preview.
platform::Status refusedInPreview();

// Held while a preview is worked out; guards nest.
class PreviewGuard
{
public:
    PreviewGuard();
    ~PreviewGuard();
    PreviewGuard(const PreviewGuard&) = delete;
    PreviewGuard& operator=(const PreviewGuard&) = delete;
};

// --- Reads: they change nothing, so they are the platform's own ---

using platform::canListFolder;
using platform::canWriteFolder;
using platform::deviceOf;
using platform::entryNames;
using platform::exists;
using platform::fileSize;
using platform::foldsCaseBeyondAscii;
using platform::forgetFolderCache;
using platform::freeBytes;
using platform::isFile;
using platform::isFolder;
using platform::isLink;
using platform::listFiles;
using platform::listFolder;
using platform::listFolders;
using platform::listLinks;
using platform::listTrashed;
using platform::MoveBatch;
using platform::readFile;
using platform::readHead;
using platform::readLines;
using platform::sameFile;
using platform::scanTree;
using platform::sha256OfFile;
using platform::sha256OfNative;
using platform::stampFolders;
using platform::stampNames;
using platform::stampOf;

// --- Changes: refused in a preview ---

platform::Status writeFile(std::string_view programPath, std::string_view bytes);
platform::Status writeLines(std::string_view programPath, const std::vector<std::string>& lines);
platform::Status atomicWrite(std::string_view programPath, std::string_view bytes);
platform::Status moveItem(std::string_view from, std::string_view to);
platform::Status moveToExactName(std::string_view from, std::string_view to);
platform::Status copyPath(std::string_view from, std::string_view to);
platform::Status removeFile(std::string_view programPath);
platform::Status removeTree(std::string_view programPath);
platform::Status makeFolder(std::string_view programPath);
platform::Status makeFolders(std::string_view programPath);
platform::Status removeFolder(std::string_view programPath);
platform::Status makeNewFolder(const platform::NativePath& path);
platform::Status syncFolder(std::string_view programPath);
platform::Status syncFolders(const std::vector<std::string>& programPaths);
platform::Status syncTree(std::string_view programPath);
platform::Status trashItem(std::string_view programPath, std::string_view ownFolder,
                           std::string& where);
platform::Status restoreItem(const platform::TrashedItem& item);
// False (nothing removed) in a preview.
bool removeCopyLeftover(std::string_view programPath);
// 0 (nothing removed) in a preview.
size_t removeWriteLeftovers(std::string_view folderProgramPath);

// A file opened whole; opening it to write is refused in a preview.
class LockedFile : public platform::LockedFile
{
public:
    using Mode = platform::LockedFile::Mode;
    platform::Status open(std::string_view programPath, Mode mode);
};

// A file made new; refused in a preview.
class FolderFiles : public platform::FolderFiles
{
public:
    using platform::FolderFiles::FolderFiles;
    platform::Status write(std::string_view name, std::string_view bytes) const;
};

class NewFile : public platform::NewFile
{
public:
    platform::Status create(const platform::NativePath& path);
};

// A lock file held for the life of a run; refused in a preview.
class ProcessLock : public platform::ProcessLock
{
public:
    platform::Status acquire(std::string_view programPath);
};

} // namespace korvan::fs
