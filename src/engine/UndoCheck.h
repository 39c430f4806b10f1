// The undo's proof: beside the journal a record of the size and time of every file the
// apply moves, and after the undo a comparison of every file put back with it.
#pragma once

#include "engine/Journal.h"
#include "engine/MovePlan.h"
#include "fs/NameList.h"
#include "host/Host.h"
#include "platform/SystemInfo.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvan::engine {

// "Check.txt" beside the journal: a first line that names the journal it belongs to, then
// one line per file moved: size, tab, time, tab, the place the undo puts it back.
std::string undoRecordText(const fs::NameList& neededDirs, const MovePlan& plan,
                           const std::vector<platform::FileStamp>& stamps);
// Replaces the record whole (before the journal is written, so a record that does not name
// the journal on the disk is never trusted); the reason when it cannot. Never asks.
platform::Status writeUndoRecord(const std::string& taDir, const fs::NameList& neededDirs,
                                 const MovePlan& plan,
                                 const std::vector<platform::FileStamp>& stamps);

struct UndoCheckResult
{
    bool recorded = false;                 // a record of this journal was there
    size_t checked = 0;                    // files compared
    std::vector<std::string> changed;      // program paths relative to the game folder
    std::vector<std::string> missing;      // not back where they were
    std::optional<MessagePart> unreadable; // why the record is there but cannot be read
};
// Compares every file the undo put back (the journal's moves that `remaining`, the moves
// still to undo, no longer holds) with the record of that journal. Never asks.
UndoCheckResult checkUndoneFiles(const std::string& taDir, const Journal& journal,
                                 const Journal& remaining);

// After the undo: the comparison and its outcome in the log (and told when files differ).
// False, told, when a record is there but cannot be read: nothing could be checked. Never
// asks.
bool reportUndoCheck(Host& host, const std::string& taDir, const Journal& journal,
                     const Journal& remaining);

// Once the journal `undone` was rewritten as `remaining`: the record keeps the lines of the
// moves still to undo, named by the rewritten journal, so the start that undoes them checks
// them; with none left it goes. The reason when it cannot. Never asks.
// The recorded stamp of each source of `journal`, by its path; empty when no readable record
// of that journal is there. Never asks.
std::unordered_map<std::string, platform::FileStamp> recordedStamps(const std::string& taDir,
                                                                    const Journal& journal);

// Whether a file's stamp now is the one recorded (times rounded as coarse file systems do).
bool isRecordedFile(const platform::FileStamp& now, const platform::FileStamp& recorded);

platform::Status followJournalWithRecord(const std::string& taDir, const Journal& undone,
                                         const Journal& remaining);

} // namespace korvan::engine
