/*
 * Moves items to a trash, lists what lies there and puts it back. The system's trash is tried
 * first, and the program's own folder serves when the system offers none or a setting asks for it.
 * In the own folder a numbered slot holds the item and a text note beside it holds its origin;
 * listing reads the notes and restoring undoes the move. A listed item's ownFolder flag decides
 * which of the two ways back is taken.
 */
#include "platform/Trash.h"

#include "platform/AtomicWrite.h"
#include "platform/FaultSeam.h"
#include "platform/Files.h"
#include "platform/Listings.h"
#include "platform/Moves.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/SystemInfo.h"
#include "platform/detail/Resolve.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace korvan::platform {

namespace {

std::string nowText()
{
    const std::time_t t = std::time(nullptr);
    const std::tm local = localTime(t);
    char text[32];
    // Year first and of fixed width, so comparing two such texts as strings compares their times.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

bool wantsOwnFolder()
{
    const auto setting = environment("KORVAN_TRASH");
    return setting && *setting == "korvan";
}

// The program's own folder: "<n>" holds the item under its own name, "<n>.txt" says where it
// came from and when.
Status intoOwnFolder(std::string_view programPath, std::string_view ownFolder, std::string& where)
{
    if (auto made = makeFolders(ownFolder); !made)
        return made;
    const std::string path(programPath);
    // Without a backslash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // the name.
    const std::string name = path.substr(path.find_last_of('\\') + 1);
    for (int n = 1; n < 100000; ++n) {
        const std::string slot = std::string(ownFolder) + "\\" + std::to_string(n);
        // Slot and note must both be free, since either may be left over alone. With 1 taken,
        // a.txt goes to 2\a.txt and its note to 2.txt.
        if (exists(slot) || exists(slot + ".txt"))
            continue;
        // The note is written before the move, so an item in a slot has its origin on record even
        // if the program stops in between.
        if (auto noted = atomicWrite(slot + ".txt",
                                     "Path=" + path + "\r\nDeletionDate=" + nowText() + "\r\n");
            !noted)
            return noted;
        if (auto moved = moveItem(programPath, slot + "\\" + name); !moved) {
            (void)removeFile(slot + ".txt"); // nothing moved: the note goes too
            (void)removeFolder(slot);
            return moved;
        }
        where = shownPath(slot);
        return Status();
    }
    return Status::formatted(std::errc::io_error, wording::kFolderFull, {shownPath(ownFolder)});
}

void listOwnFolder(std::string_view inside, std::string_view ownFolder,
                   std::vector<TrashedItem>& out)
{
    auto notes = listFiles(ownFolder);
    // A folder that cannot be listed, for instance because nothing was trashed yet, adds no items.
    if (!notes)
        return;
    // The closing backslash keeps C:\game2\x from counting as inside C:\game.
    const std::string prefix = asciiLower(inside) + "\\";
    for (const auto& note : notes.value()) {
        if (!endsWithIgnoreCase(note, ".txt"))
            continue;
        const std::string slot = std::string(ownFolder) + "\\" + note.substr(0, note.size() - 4);
        auto lines = readLines(std::string(ownFolder) + "\\" + note);
        if (!lines)
            continue;
        TrashedItem item;
        item.ownFolder = true;
        for (const auto& l : lines.value()) {
            if (l.starts_with("Path="))
                item.original = l.substr(5);
            if (l.starts_with("DeletionDate="))
                item.date = l.substr(13);
        }
        const std::string name = item.original.substr(item.original.find_last_of('\\') + 1);
        // A note is outside input: it may only name a place below `inside`.
        if (!asciiLower(item.original).starts_with(prefix) ||
            !isSafeRelativePath(item.original.substr(prefix.size())) || !exists(slot + "\\" + name))
            continue;
        item.handle = slot;
        out.push_back(item);
    }
}

Status restoreOwn(const TrashedItem& item)
{
    const std::string name = item.original.substr(item.original.find_last_of('\\') + 1);
    // The move comes first; if it fails, slot and note stay and the item can still be listed and
    // restored. Failing to tidy up afterwards does not undo a restore that worked.
    if (auto moved = moveItem(item.handle + "\\" + name, item.original); !moved)
        return moved;
    (void)removeFolder(item.handle);
    (void)removeFile(item.handle + ".txt");
    return Status();
}

} // namespace

} // namespace korvan::platform

#ifdef _WIN32
#include "windows/Trash.inc"
#else
#include "posix/Trash.inc"
#endif

namespace korvan::platform {

Status trashItem(std::string_view programPath, std::string_view ownFolder, std::string& where)
{
    if (!exists(programPath))
        return Status::generic(std::errc::no_such_file_or_directory, "Cannot remove",
                               shownPath(programPath));
    if (!wantsOwnFolder()) {
        Status status = toSystemTrash(programPath, where);
        // Only "not supported" leads on to the own folder. Any other failure goes back to the
        // caller, and the item is not moved elsewhere.
        if (status || !status.is(std::errc::operation_not_supported))
            return status;
    }
    return intoOwnFolder(programPath, ownFolder, where);
}

std::vector<TrashedItem> listTrashed(std::string_view inside, std::string_view ownFolder)
{
    std::vector<TrashedItem> out;
    listSystemTrash(inside, out);
    listOwnFolder(inside, ownFolder, out);
    // Newest first, with undated items last. Being stable, the sort keeps system entries ahead of
    // own ones with the same date.
    std::stable_sort(out.begin(), out.end(),
                     [](const TrashedItem& a, const TrashedItem& b) { return a.date > b.date; });
    return out;
}

Status restoreItem(const TrashedItem& item)
{
    // Checked for both kinds of trash, so that something new at the old place is not replaced.
    if (exists(item.original))
        return Status::generic(std::errc::file_exists, "Cannot put back", shownPath(item.original));
    return item.ownFolder ? restoreOwn(item) : restoreSystem(item);
}

} // namespace korvan::platform
