/*
 * Moves, copies, deletes and makes files and folders named by program paths, keeping the
 * resolver's memory of folders in step. A move tries the system's quick way first, then resolves
 * both ends and renames without replacing; only a rename refused with EXDEV goes on to moveAcross,
 * which copies and then deletes. After a change, noteState, noteChange or forgetBelow must be told
 * of it, because later lookups may answer from what is remembered. Failures travel back as a
 * Status, which afterMoveLine can shorten for a message that names both ends already.
 */
#include "platform/Moves.h"

#include "platform/FaultSeam.h"
#include "platform/Files.h"
#include "platform/detail/Disk.h"
#include "platform/detail/Fail.h"
#include "platform/detail/Native.h"
#include "platform/detail/Resolve.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

#ifdef _WIN32
#include "windows/Moves.inc"
#else
#include "posix/Moves.inc"
#endif

namespace korvan::platform {

using namespace detail;

namespace {

// Copies a file's bytes, permissions and times, and flushes the copy.
Status copyOneFile(const NativePath& from, const NativePath& to)
{
    if (Status copied = copyFileOver(from, to); !copied)
        return copied;
    // Times and the flush are best effort: only a failure to copy the bytes is reported.
    std::error_code ec;
    auto t = fs::last_write_time(from, ec);
    if (!ec)
        fs::last_write_time(to, t, ec);
    syncFile(to);
    return Status();
}

// Copies all it can; the status is the last failure.
Status copyTree(const NativePath& from, const NativePath& to)
{
    std::error_code ec;
    // is_directory follows links, so a link to a folder is copied as a folder with its contents.
    if (!fs::is_directory(from, ec))
        return copyOneFile(from, to);
    fs::create_directories(to, ec);
    if (ec)
        return codeFailure("Cannot make the folder", utf8Of(to), ec);
    Status status;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        if (Status copied = copyTree(it->path(), to / it->path().filename()); !copied)
            status = std::move(copied);
    // A listing error ends the loop early and is returned in place of any entry's failure.
    if (ec)
        return codeFailure("Cannot list", utf8Of(from), ec);
    return status;
}

// Makes the missing folders of `folder`, telling the resolver about each.
bool makeParents(const NativePath& folder, std::error_code* why = nullptr)
{
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec))
        return true;
    // Climbs to the highest missing folder: with only "/g" there and "/g/a/b" wanted, `top` ends
    // as "/g/a". That is the one new entry in a folder that existed before, so it is the one the
    // resolver hears of.
    NativePath top = folder;
    while (top.has_parent_path() && top.parent_path() != top && !fs::exists(top.parent_path(), ec))
        top = top.parent_path();
    std::error_code made;
    // A non-zero injected value is an errno that stands in for the call's own failure.
    if (const int injected = faults::check(faults::Step::MakeFolder, utf8Of(folder)))
        made = std::error_code(injected, std::generic_category());
    else
        fs::create_directories(folder, made);
    noteState(top);
    // What is there now decides, not `made`: the folder may have come from another program
    // meanwhile.
    if (fs::is_directory(folder, ec))
        return true;
    // A name in the way is no error of the call itself: it is there already.
    if (why)
        *why = made ? made : std::make_error_code(std::errc::file_exists);
    return false;
}

} // namespace

namespace {

Status sourceMissing(std::string_view from)
{
    return Status::formatted(std::errc::no_such_file_or_directory, wording::kSourceMissing,
                             {shownPath(from)});
}

Status targetExists(std::string_view to)
{
    return Status::formatted(std::errc::file_exists, wording::kTargetExists, {shownPath(to)});
}

// Another file system: copy beside the target under a temporary name, flush, check the
// size, rename into place without replacing, flush the folder, and only then remove the
// source. Every failure removes the temporary and keeps the source, so a kill leaves one
// whole copy and at most a temporary that the next start removes.
Status moveAcross(const NativePath& src, bool isDir, const NativePath& dst, std::string_view from,
                  std::string_view to)
{
    // The temporary stands in the target's own folder, so the final rename stays within one file
    // system: "a.bsp" is copied as "a.bsp.kvn-part".
    const NativePath temp = dst.parent_path() / nativeOf(utf8Of(dst.filename()) + kCopySuffix);
    std::error_code ec;
    // A leftover of a killed move must go first, or copyTree would merge the new files into the
    // old ones.
    removeAllOf(temp, ec);
    auto dropTemp = [&] {
        std::error_code ignored;
        removeAllOf(temp, ignored);
        forgetBelow(temp);
        noteState(temp);
    };
    Status copied;
    if (isDir) {
        copied = copyTree(src, temp);
    } else {
        std::uint64_t written = 0;
        copied = copyBytes(src, temp, written);
        // The source's size is read after the copy, so a file that grew meanwhile fails too. Bytes
        // written, source size and temporary size must all agree: 60 written of 100 gives
        // kCopyShort with both numbers. A size that cannot be read counts as a failure.
        const auto expected = fs::file_size(src, ec);
        if (copied && (ec || written != expected || fs::file_size(temp, ec) != expected))
            copied = Status::formatted(
                std::errc::io_error, wording::kCopyShort,
                {shownPath(from), std::to_string(written), std::to_string(expected)});
    }
    if (!copied) {
        dropTemp();
        return Status::formatted(wording::kCannotMoveBecause, {shownPath(from)}, copied);
    }
    int err = 0;
    // A name that appeared at the target during the copy stops this rename; the copy is then
    // dropped and the source is still whole.
    if (!renameNoReplace(temp, dst, err)) {
        dropTemp();
        if (err == EEXIST || err == ENOTEMPTY)
            return targetExists(to);
        return errnoFailure("Cannot move", from, err);
    }
    noteState(temp);
    noteState(dst);
    // The rename has to reach the disk before the source is removed, or a power cut could keep the
    // removal and lose the new name.
    syncFile(dst.parent_path());
    (void)faults::check(faults::Step::CopyCommitted, to);
    if (isDir) {
        removeAllOf(src, ec);
    } else if (const int injected = faults::check(faults::Step::Remove, from)) {
        ec = std::error_code(injected, std::generic_category());
    } else {
        removeEntry(src, ec);
    }
    forgetBelow(src);
    noteState(src);
    // A file that could not be removed is still whole at its source, so the target's copy can go.
    // A folder may be partly removed by now, so its copy at the target stays and the failure says
    // that the move itself was done.
    if (ec && !isDir) {
        // Two copies would be one too many: the one at the target goes again.
        std::error_code ignored;
        removeEntry(dst, ignored);
        noteState(dst);
        syncFile(dst.parent_path());
        return codeFailure("Cannot remove the moved file", from, ec);
    }
    if (ec)
        return codeFailure("Moved, but cannot remove all of", from, ec);
    syncFile(src.parent_path());
    return Status();
}

} // namespace

Status moveItem(std::string_view from, std::string_view to)
{
    // The common case, where the system has a quick way for it.
    if (const auto done = fastMove(from, to)) {
        // A result here is final, even a failure; only an empty one leads on to the general way
        // below.
        return *done;
    }
    const Resolved src = resolve(from, true, true);
    // The source is checked before the target, so a missing source is what gets reported when both
    // are wrong.
    if (from.empty() || !src.exists)
        return sourceMissing(from);
    if (to.empty())
        return Status::formatted(std::errc::invalid_argument, wording::kNoTargetGiven);
    const Resolved dstInfo = resolve(to, false);
    NativePath srcPath = nativeOf(src.native);
    NativePath dst = nativeOf(dstInfo.native);
    std::error_code ec;
    if (dstInfo.exists) {
        // The same entry named in other letter case: a rename of its spelling.
        auto lastName = [](std::string_view path) {
            const size_t cut = path.find_last_of("\\/");
            return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
        };
        const std::string givenName = lastName(to);
        // A respelling needs the same entry on both sides and a last name that differs both from
        // the one on disk and from the one in `from`. With "maps" on disk, "maps" to "Maps" goes
        // on; "MAPS" to "MAPS" is refused as a target that exists.
        if (!fs::equivalent(srcPath, dst, ec) || utf8Of(srcPath.filename()) == givenName ||
            lastName(from) == givenName)
            return targetExists(to);
        dst = dst.parent_path() / nativeOf(givenName);
        // Two renames by way of "Maps.kvn-case": where the file system ignores case, "Maps"
        // already exists as "maps", and a rename that never replaces could refuse the direct step.
        const NativePath step = dst.parent_path() / nativeOf(utf8Of(dst.filename()) + ".kvn-case");
        int err = 0;
        if (src.isDir)
            forgetBelow(srcPath);
        const bool ok = renameNoReplace(srcPath, step, err) && renameNoReplace(step, dst, err);
        // Either rename can fail, so each of the three names is reported by what is there now, not
        // by an assumed outcome.
        noteState(srcPath);
        noteState(step);
        noteState(dst);
        if (ok)
            return Status();
        return errnoFailure("Cannot rename", from, err);
    }
    if (std::error_code why; !dstInfo.parentKnown && !makeParents(dst.parent_path(), &why))
        return codeFailure("Cannot make the folder for", to, why);
    // What is remembered under the old path would otherwise go on answering for a folder that has
    // moved away.
    if (src.isDir)
        forgetBelow(srcPath);
    int err = 0;
    if (renameNoReplace(srcPath, dst, err)) {
        noteChange(srcPath, false);
        noteChange(dst, true, src.isDir ? 1 : 0);
        return Status();
    }
    if (err == EEXIST || err == ENOTEMPTY)
        return targetExists(to);
    // EXDEV alone means that the two ends lie on different file systems; any other error is final.
    if (err != EXDEV)
        return errnoFailure("Cannot move", from, err);
    return moveAcross(srcPath, src.isDir, dst, from, to);
}

MoveBatchState& detail::moveBatch()
{
    // One state for each thread, so a batch held on one thread leaves the moves of others alone.
    thread_local MoveBatchState state;
    return state;
}

MoveBatch::MoveBatch()
{
    MoveBatchState& batch = moveBatch();
    // Only the outermost batch takes a new serial: depth 0 to 1 raises it, a nested 1 to 2 does
    // not. The destructor lowers the depth but keeps the serial, so the next outermost batch gets
    // a number of its own.
    if (batch.depth++ == 0)
        ++batch.serial;
}

MoveBatch::~MoveBatch()
{
    --moveBatch().depth;
}

Status moveToExactName(std::string_view from, std::string_view to)
{
    const std::optional<NativePath> exact = freeExactName(to);
    // Without a free exact name moveItem decides, with its own check that ignores letter case.
    if (!exact)
        return moveItem(from, to);
    const Resolved src = resolve(from, true, true);
    if (!src.exists)
        return sourceMissing(from);
    if (src.isDir)
        forgetBelow(src.native);
    int err = 0;
    if (renameNoReplace(src.native, *exact, err)) {
        noteChange(src.native, false);
        noteChange(*exact, true, src.isDir ? 1 : 0);
        return Status();
    }
    // moveAcross also renames without replacing, so an entry that takes the exact name meanwhile
    // is kept.
    if (err == EXDEV)
        return moveAcross(src.native, src.isDir, *exact, from, to);
    if (err == EEXIST || err == ENOTEMPTY)
        return targetExists(to);
    return errnoFailure("Cannot move", from, err);
}

Status syncFolder(std::string_view programPath)
{
    return syncFolderNative(programPath);
}

bool areCopiesOfOneMove(std::string_view a, std::string_view b)
{
    const NativePath pa = toNative(a), pb = toNative(b);
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link to the other path, whose bytes would
    // compare equal, does not pass as a copy.
    if (!fs::is_regular_file(fs::symlink_status(pa, ec)) ||
        !fs::is_regular_file(fs::symlink_status(pb, ec)))
        return false;
    if (!onOtherVolumes(pa, pb))
        return false;
    // A failed file_size returns the largest value. If one call fails the sizes differ; if both
    // fail they are equal, and `ec` gives the answer.
    if (fs::file_size(pa, ec) != fs::file_size(pb, ec) || ec)
        return false;
    std::ifstream fa(pa, std::ios::binary), fb(pb, std::ios::binary);
    std::vector<char> ba(1 << 16), bb(1 << 16);
    // The last, short read sets eof but is still compared before the loop ends: 70000 bytes are
    // read as 65536 and then 4464. Two empty files match. A file that did not open never reaches
    // eof, so the result is false.
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() ||
            !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin()))
            return false;
    }
    return fa.eof() && fb.eof();
}

Status syncFolders(const std::vector<std::string>& programPaths)
{
    // A result covers all the folders at once; an empty one means that each is flushed by itself
    // below.
    if (std::optional<Status> flushed = syncFileSystems(programPaths))
        return *flushed;
    Status status;
    for (const auto& path : programPaths) {
        if (!isFolder(path))
            continue; // removed since: its parent is in the list too
        // The first failure is kept, and the remaining folders are flushed all the same.
        if (Status s = syncFolder(path); !s && status)
            status = s;
    }
    return status;
}

namespace detail {

Status syncEachBelow(std::string_view programPath)
{
    const NativePath root = toNative(programPath);
    std::error_code ec;
    // The walk does not yield the root itself, so that is flushed after it. Linked folders are not
    // entered, which is the iterator's default.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const bool folder = it->is_directory(ec);
        // A folder's flush is what the file system allows (NTFS does, FAT does not).
        if (!syncFile(it->path()) && !folder)
            return Status::formatted(std::errc::io_error, wording::kCannotFlushFile,
                                     {shownPath(toProgramPath(it->path()))});
    }
    if (ec)
        return codeFailure("Cannot list", programPath, ec);
    (void)syncFile(root);
    return Status();
}

} // namespace detail

Status syncTree(std::string_view programPath)
{
    return syncTreeNative(programPath);
}

bool removeCopyLeftover(std::string_view programPath)
{
    const NativePath temp = toNative(std::string(programPath) + kCopySuffix);
    std::error_code ec;
    // Asks about the entry itself, so even a dangling link under that name counts as a leftover.
    if (!fs::exists(fs::symlink_status(temp, ec)))
        return false;
    removeAllOf(temp, ec);
    forgetBelow(temp);
    noteState(temp);
    return !ec;
}

Status copyPath(std::string_view from, std::string_view to)
{
    const NativePath src = toNative(from);
    const NativePath dst = toNative(to);
    std::error_code ec;
    if (!fs::exists(src, ec))
        return sourceMissing(from);
    // The result is not needed here: without the folder the copy itself fails and reports why.
    makeParents(dst.parent_path());
    forgetBelow(dst);
    Status status = copyTree(src, dst);
    // Told after a failed copy as well, since part of it may be there.
    noteState(dst);
    return status;
}

Status afterMoveLine(const Status& failure, std::string_view from)
{
    const std::string shown = shownPath(from);
    // Both forms must name `from` itself; a failure about another path is returned whole, as the
    // line before it does not name that path.
    if (failure.what() == "Cannot move" && failure.path() == shown)
        return failure.reasonAlone();
    if (failure.format() == wording::kCannotMoveBecause && failure.cause() &&
        !failure.places().empty() && failure.places().front() == shown)
        return *failure.cause();
    return failure;
}

Status removeFile(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    // A link to a folder is not a folder here, so the link itself can be deleted.
    if (fs::is_directory(fs::symlink_status(p, ec)))
        return Status::formatted(std::errc::is_a_directory, wording::kIsFolder,
                                 {std::string(programPath)});
    const bool removed = removeEntry(p, ec);
    noteState(p);
    if (removed)
        return Status();
    // Nothing removed and no error code means that there was no such entry.
    return ec ? codeFailure("Cannot delete", programPath, ec)
              : Status::formatted(std::errc::no_such_file_or_directory, wording::kIsMissing,
                                  {std::string(programPath)});
}

Status removeTree(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    removeAllOf(p, ec);
    // Done even when the removal failed, since some of the folders below may be gone.
    forgetBelow(p);
    noteState(p);
    if (ec)
        return codeFailure("Cannot delete", programPath, ec);
    return Status();
}

Status makeFolder(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code made, ec;
    if (const int injected = faults::check(faults::Step::MakeFolder, programPath))
        return codeFailure("Cannot make the folder", programPath,
                           std::error_code(injected, std::generic_category()));
    fs::create_directory(p, made);
    noteState(p);
    if (fs::is_directory(p, ec))
        return Status();
    // The reason is the creation's: the check after it would report its own success.
    return codeFailure("Cannot make the folder", programPath,
                       made ? made : std::make_error_code(std::errc::file_exists));
}

Status makeFolders(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code why;
    if (makeParents(p, &why))
        return Status();
    return codeFailure("Cannot make the folder", programPath, why);
}

Status removeFolder(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    // fs::remove would also delete a file or a link, so anything but a real folder is turned away
    // first.
    if (!fs::is_directory(fs::symlink_status(p, ec)))
        return Status::formatted(std::errc::not_a_directory, wording::kNoFolder,
                                 {std::string(programPath)});
    if (const int injected = faults::check(faults::Step::RemoveFolder, programPath))
        return codeFailure("Cannot remove the folder", programPath,
                           std::error_code(injected, std::generic_category()));
    // fs::remove fails on a folder that still has entries, which keeps this to empty ones.
    const bool removed = fs::remove(p, ec);
    forgetBelow(p);
    noteState(p);
    if (!removed)
        return codeFailure("Cannot remove the folder", programPath, ec);
    return Status();
}

} // namespace korvan::platform
