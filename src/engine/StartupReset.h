// The startup reset: the journal of the last apply undone, pair by pair, whatever point a
// killed apply or undo had reached.
#pragma once

#include "catalogue/Catalogue.h"
#include "engine/Journal.h"
#include "fs/FileOps.h"
#include "host/Host.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan::engine {

// What the sizes-and-times record says of a file: it is the one recorded, it is not, or
// there is no record to tell.
enum class RecordMatch
{
    Unknown,
    Yes,
    No
};

// What the undo knows of one move of the journal when it comes to it. The moves ran in
// journal order, one at a time, and the undo goes backwards: every later move is undone
// already, so the disk is as it was just after this move, or just before it.
struct UndoPairFacts
{
    bool sourceHere = false;      // something is at the move's source
    bool destinationHere = false; // something is at its destination
    // An earlier move took its file from this move's destination (a game file parked for a
    // release's), and whether that file is at the earlier move's destination.
    bool placeWasTaken = false;
    bool takerMoved = false;
    // The entries now at each end against the record of the file this move moved.
    RecordMatch destinationMatches = RecordMatch::Unknown;
    RecordMatch sourceMatches = RecordMatch::Unknown;
};

enum class UndoPairDecision
{
    NeverMoved, // nothing to put back; the pair is done
    MoveBack,   // the file at the destination goes back to the source
    Lost        // the file is at neither end
};

// Whether the move was carried out, from the facts alone. Never touches the disk.
UndoPairDecision decideUndoPair(const UndoPairFacts& facts);

// For each move of `journal`, the latest earlier move whose source is its destination
// (ignoring letter case, as the game does): the file that had to leave before this one could
// come.
std::vector<std::optional<size_t>> earlierTakers(const Journal& journal);

struct ResetOutcome
{
    // Why the TA directory could not be put back (empty when it could): later changes are
    // refused while it stands.
    std::optional<Message> problem;
    // Put back, but not all of it could be (a journal kept aside, files lost).
    bool incomplete = false;
    std::vector<Message> failedMoves; // as the summary names them
};

// Undoes the change journal of the TA directory: every move whose file is at its
// destination goes back, a move that never happened is passed over, and exactly the moves
// that could not be put back stay in the journal; then the folders the apply made and the
// modifier's go, and the selection files are cleared. Tells what failed; shows the progress
// log. Never asks.
ResetOutcome resetTaDir(Host& host, const fs::FileOps& files, const catalogue::Catalogue& cat);

// Removes what killed writers of whole files left in Korvan's own folders (the data
// directory and its "KVN-" folders). Never asks.
void removeWriteLeftovers(const catalogue::Catalogue& cat);

} // namespace korvan::engine
