/*
 * Puts a gate in front of the platform's file changes: a change goes through only while no preview
 * is open on the calling thread. PreviewGuard raises and lowers a per-thread count, and
 * changesRefused() reads it at the start of each change. Most changes hand their platform call to
 * unlessPreview as a lambda; those with another result type, or that extend a platform class, make
 * the test themselves. A new change function needs the same test, as nothing below this layer is
 * told of the preview here.
 */
#include "fs/Disk.h"

#include "host/Message.h"

namespace korvan::fs {

namespace {
// A count and not a flag, so that guards can nest. A thread starts at 0 whatever other threads
// hold, so a guard must end on the thread that made it.
thread_local int previewsOpen = 0;
} // namespace

bool changesRefused()
{
    return previewsOpen > 0;
}

platform::Status refusedInPreview()
{
    return failure(Message(MsgId::NothingMovedInPreview), std::errc::operation_not_permitted);
}

PreviewGuard::PreviewGuard()
{
    // With two nested guards the count goes 0, 1, 2; the end of the inner one leaves 1, so changes
    // stay refused until the outer one ends too.
    ++previewsOpen;
}

PreviewGuard::~PreviewGuard()
{
    --previewsOpen;
}

// The change `call` makes, unless a preview is open.
template <class Call> platform::Status unlessPreview(Call&& call)
{
    // The lambda runs here or not at all, before the wrapper returns, so its captures by reference
    // stay valid.
    return changesRefused() ? refusedInPreview() : call();
}

platform::Status writeFile(std::string_view programPath, std::string_view bytes)
{
    return unlessPreview([&] { return platform::writeFile(programPath, bytes); });
}

platform::Status writeLines(std::string_view programPath, const std::vector<std::string>& lines)
{
    return unlessPreview([&] { return platform::writeLines(programPath, lines); });
}

platform::Status atomicWrite(std::string_view programPath, std::string_view bytes)
{
    return unlessPreview([&] { return platform::atomicWrite(programPath, bytes); });
}

platform::Status moveItem(std::string_view from, std::string_view to)
{
    return unlessPreview([&] { return platform::moveItem(from, to); });
}

platform::Status moveToExactName(std::string_view from, std::string_view to)
{
    return unlessPreview([&] { return platform::moveToExactName(from, to); });
}

platform::Status copyPath(std::string_view from, std::string_view to)
{
    return unlessPreview([&] { return platform::copyPath(from, to); });
}

platform::Status removeFile(std::string_view programPath)
{
    return unlessPreview([&] { return platform::removeFile(programPath); });
}

platform::Status removeTree(std::string_view programPath)
{
    return unlessPreview([&] { return platform::removeTree(programPath); });
}

platform::Status makeFolder(std::string_view programPath)
{
    return unlessPreview([&] { return platform::makeFolder(programPath); });
}

platform::Status makeFolders(std::string_view programPath)
{
    return unlessPreview([&] { return platform::makeFolders(programPath); });
}

platform::Status removeFolder(std::string_view programPath)
{
    return unlessPreview([&] { return platform::removeFolder(programPath); });
}

platform::Status makeNewFolder(const platform::NativePath& path)
{
    return unlessPreview([&] { return platform::makeNewFolder(path); });
}

platform::Status syncFolder(std::string_view programPath)
{
    return unlessPreview([&] { return platform::syncFolder(programPath); });
}

platform::Status syncFolders(const std::vector<std::string>& programPaths)
{
    return unlessPreview([&] { return platform::syncFolders(programPaths); });
}

platform::Status syncTree(std::string_view programPath)
{
    return unlessPreview([&] { return platform::syncTree(programPath); });
}

platform::Status trashItem(std::string_view programPath, std::string_view ownFolder,
                           std::string& where)
{
    // On a refusal `where` is left as the caller passed it.
    return unlessPreview([&] { return platform::trashItem(programPath, ownFolder, where); });
}

platform::Status restoreItem(const platform::TrashedItem& item)
{
    return unlessPreview([&] { return platform::restoreItem(item); });
}

bool removeCopyLeftover(std::string_view programPath)
{
    // The test comes first, so the platform call is not reached in a preview.
    return !changesRefused() && platform::removeCopyLeftover(programPath);
}

size_t removeWriteLeftovers(std::string_view folderProgramPath)
{
    return changesRefused() ? 0 : platform::removeWriteLeftovers(folderProgramPath);
}

platform::Status LockedFile::open(std::string_view programPath, Mode mode)
{
    // Any mode other than Read counts as a change.
    if (mode != Mode::Read && changesRefused())
        return refusedInPreview();
    // The base class must be named: a plain open() would find this same method and call itself
    // without end.
    return platform::LockedFile::open(programPath, mode);
}

platform::Status FolderFiles::write(std::string_view name, std::string_view bytes) const
{
    if (changesRefused())
        return refusedInPreview();
    return platform::FolderFiles::write(name, bytes);
}

platform::Status NewFile::create(const platform::NativePath& path)
{
    if (changesRefused())
        return refusedInPreview();
    return platform::NewFile::create(path);
}

platform::Status ProcessLock::acquire(std::string_view programPath)
{
    if (changesRefused())
        return refusedInPreview();
    return platform::ProcessLock::acquire(programPath);
}

} // namespace korvan::fs
