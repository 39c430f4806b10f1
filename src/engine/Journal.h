// The change journal: what the last apply did, so the next start can put it back.
// "Internal.txt" is the record the undo reads; "Human.txt" the same for people.
#pragma once

#include "engine/MovePlan.h"
#include "fs/NameList.h"
#include "host/Message.h"
#include "platform/Status.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvan::engine {

struct Journal
{
    std::vector<std::string> folders;                       // in file order
    std::vector<std::pair<std::string, std::string>> moves; // (source, destination)
};

// The two files' bytes for a plan (entries that stay are left out).
std::string humanJournalText(const fs::NameList& neededDirs, const MovePlan& plan);
std::string internalJournalText(const fs::NameList& neededDirs, const MovePlan& plan);
// The bytes of internalJournalText handed to `emit` piece by piece, so they can be hashed or
// counted without the whole text in memory.
template <class Emit>
void emitInternalJournal(const fs::NameList& neededDirs, const MovePlan& plan, Emit&& emit)
{
    emit(std::string_view("MKDIRS\r\n"));
    for (const auto& folder : neededDirs) {
        emit(std::string_view(folder));
        emit(std::string_view("\r\n"));
    }
    emit(std::string_view("MOVES\r\n"));
    for (int i = 1; i <= plan.count(); ++i) {
        const MoveEntry& e = plan[i];
        if (e.stays())
            continue;
        emit(e.fromPath);
        emit(std::string_view("\r\n"));
        emit(e.toPath);
        emit(std::string_view("\r\n"));
    }
}
// A text made of pieces emitted twice, once to count them and once to copy them: allocated
// once at its size (a 100,000-file journal grown by doubling would hold half as much again).
template <class Produce> std::string textOfExactSize(Produce&& produce)
{
    std::size_t size = 0;
    produce([&size](std::string_view piece) { size += piece.size(); });
    std::string out;
    out.reserve(size);
    produce([&out](std::string_view piece) { out.append(piece); });
    return out;
}

// Writes "Human.txt" then "Internal.txt", each replaced whole and flushed to the disk; the
// reason when either cannot be written. Never asks.
platform::Status writeJournal(const std::string& taDir, const fs::NameList& neededDirs,
                              const MovePlan& plan);

// Reads "Internal.txt"; empty optional when it is missing, unreadable, or ends before its
// "MKDIRS" or "MOVES" line. Never asks.
std::optional<Journal> readJournal(const std::string& taDir);

// What the startup finds: no journal, one it can undo, or one it cannot read (held by another
// program, a read error) or make sense of (no section words, NUL bytes).
struct JournalState
{
    enum class Kind
    {
        Missing,
        Read,
        Unreadable,
        Malformed
    };
    Kind kind = Kind::Missing;
    Journal journal;
    MessagePart reason{""}; // why it is unreadable or makes no sense
};
JournalState loadJournal(const std::string& taDir);

// The journal after an undo: the folders and exactly the moves still to undo (an empty
// list marks it undone). Internal.txt first. Never asks.
platform::Status rewriteJournal(const std::string& taDir, const Journal& remaining);

// Marks, before an undo changes anything, that an undo is under way, with a file as large as
// the journal: its write shows that the journal can be rewritten afterwards (not a folder
// that cannot be written, not a full disk). True when the mark of an earlier undo was still
// there: that undo was stopped or could not record its end, so the moves it names may be
// done already. Never asks.
platform::Result<bool> beginUndo(const std::string& taDir);
// Removes the mark once the journal records the undo's end. Never asks.
void endUndo(const std::string& taDir);

// Copies "Internal.txt" beside itself under a dated name ("Internal-20261218-203000.txt");
// the program path of the copy. Never asks.
platform::Result<std::string> keepJournalAside(const std::string& taDir);

// A journal path that the undo may carry out: safe, no control character, and neither the
// data directory nor one of Korvan's own folders ("Korvan\KVN-*") nor inside them.
bool isUndoablePath(const std::string& path);

// Parses the text of "Internal.txt".
std::optional<Journal> parseJournal(const std::string& text);

} // namespace korvan::engine
