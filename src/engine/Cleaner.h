// The TA directory cleaner: moves what belongs neither to the game nor to Korvan into
// "CleanedFiles", and puts it back on request. Before anything moves it writes its record
// "Korvan\KVN-Changes\Clean.txt" (the names it will move, the selection as it was), so a
// clean can be undone, and a clean that was killed is taken back at the next start.
#pragma once

#include "catalogue/Selection.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan::engine {

class Session;

// What the record holds.
struct CleanRecord
{
    bool finished = false;          // the clean ended and rewrote its record
    bool madeFolder = false;        // "CleanedFiles" was made by the clean
    std::vector<std::string> names; // top-level entries of the TA directory; folders end in "\"
    std::optional<catalogue::SavedSelection> selection; // given back by the first undo
};

// The record's bytes, and the record read back: empty when its text makes no sense (no
// state line, no "MOVES"). Names that could lead elsewhere are dropped by the reading.
std::string cleanRecordText(const CleanRecord& record);
std::optional<CleanRecord> parseCleanRecord(const std::string& text);

class Cleaner
{
public:
    explicit Cleaner(Session& session);

    // "Clean TA Directory": lists what will move, asks, writes the record, moves. False when
    // refused or a move failed (told). May ask.
    bool clean();
    // "Undo Last Clean": puts every file of the last clean back where it was, refusing one
    // whose place is taken, and gives back the selection as it was. False when nothing could
    // be undone or a file stayed (told). May tell.
    bool undo();
    // At the start: a clean that never rewrote its record was stopped; what it moved goes
    // back, and the selection with it. Never asks; may tell.
    void healInterrupted();

private:
    struct Outcome
    {
        std::vector<std::string> back, refused, lost;
        std::vector<std::string> remaining; // names still in "CleanedFiles"
    };
    // Moves each name of the record back; `interrupted`: a name at both places was never
    // moved (the clean never replaces a file), not one whose place is taken.
    Outcome putBack(const CleanRecord& record, bool interrupted);
    // The record after a put-back: removed when nothing is left to undo.
    bool storeRemaining(const CleanRecord& record, const Outcome& outcome);

    Session& session_;
};

} // namespace korvan::engine
