// Moves, copies, deletes and new folders, each through the resolver so no second spelling
// of a name is ever made.
#pragma once

#include "platform/Status.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvan::platform {

// Moves a file or folder: the guard (source present, target absent, checked ignoring letter
// case; a change of letter case of the same entry is allowed) and the move in one. Creates
// the target's missing folders. Across file systems: copy beside the target, flush, check,
// rename into place, then remove the source. std::errc::no_such_file_or_directory when the
// source is missing, std::errc::file_exists when the target is there; any other code is the
// system's.
Status moveItem(std::string_view from, std::string_view to);
// A move to `to` exactly as spelled when no entry has that exact name, even when one differs
// from it only in letter case (putting back an entry that stood beside such a one); else
// as moveItem.
Status moveToExactName(std::string_view from, std::string_view to);
// Held while this program makes many moves in a row on this thread (an apply, an undo), with
// the run lock that keeps other runs out: the target folders' change reports are then read
// once for every few moves (and whenever another kind of change came between) instead of
// before each, the moves themselves being entered as they are made. A name another program
// puts beside a target within that moment is seen a few moves later; one in the way of the
// rename itself still stops it (it never replaces).
class MoveBatch
{
public:
    MoveBatch();
    ~MoveBatch();
    MoveBatch(const MoveBatch&) = delete;
    MoveBatch& operator=(const MoveBatch&) = delete;
};
// A failure of moveItem(from, ...) or moveToExactName(from, ...) told after a line that
// names both ends already: without the "Cannot move" of the source's path in front (the
// system's reason alone, or the failure of the step that names another file).
Status afterMoveLine(const Status& failure, std::string_view from);
// A move between file systems copies under the target's name plus this suffix first.
inline constexpr const char* kCopySuffix = ".kvn-part";
// Removes what a killed move left under that name beside `programPath`; true when there was
// something and it went.
bool removeCopyLeftover(std::string_view programPath);
// True when two paths hold the same bytes in files on two file systems: what a move between
// them leaves when killed after its copy was committed and before its source went.
bool areCopiesOfOneMove(std::string_view a, std::string_view b);
// Flushes a folder's entries (the renames inside it) to the disk.
Status syncFolder(std::string_view programPath);
// The same for many folders (those that no longer exist are passed over); on Linux one flush
// of each file system they lie on.
Status syncFolders(const std::vector<std::string>& programPaths);
// Puts everything below a folder on the disk, the files' bytes with the folders' entries: on
// Linux one flush of its file system, elsewhere a flush of each file.
Status syncTree(std::string_view programPath);
// Copies a file (or a folder with everything below it), replacing what is there.
Status copyPath(std::string_view from, std::string_view to);
Status removeFile(std::string_view programPath);   // a file only
Status removeTree(std::string_view programPath);   // a file, or a folder with all below it
Status makeFolder(std::string_view programPath);   // one level; success when it exists after
Status makeFolders(std::string_view programPath);  // with every missing parent
Status removeFolder(std::string_view programPath); // only when empty

} // namespace korvan::platform
