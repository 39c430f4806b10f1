#include "engine/StartupReset.h"

#include "catalogue/SelectionStore.h"
#include "engine/Journal.h"
#include "engine/MovePlan.h"
#include "engine/MoveRunner.h"
#include "engine/UndoCheck.h"
#include "fs/Disk.h"
#include "menumod/MenuMod.h"
#include "platform/Platform.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace korvan::engine {

UndoPairDecision decideUndoPair(const UndoPairFacts& f)
{
    using D = UndoPairDecision;
    if (f.destinationHere && f.placeWasTaken && !f.takerMoved) {
        // The destination still holds the file the earlier move was to take away, so this
        // move never came: that file is never carried into the release. Only the record can
        // say that this move's file is there after all (the parked file gone since).
        if (!f.sourceHere && f.destinationMatches == RecordMatch::Yes)
            return D::MoveBack;
        return f.sourceHere ? D::NeverMoved : D::Lost;
    }
    if (!f.destinationHere)
        return f.sourceHere ? D::NeverMoved : D::Lost;
    if (!f.sourceHere)
        return D::MoveBack;
    // Both ends are taken and the names cannot tell which holds the moved file: the record
    // can. A destination that is not the recorded file, beside a source that is, was put
    // there by someone else after a move that never came.
    if (f.destinationMatches == RecordMatch::No && f.sourceMatches != RecordMatch::No)
        return D::NeverMoved;
    // Else the moved file is at the destination and its place is taken: the move back fails
    // and stays in the journal (unless the two are one file's copies on two drives).
    return D::MoveBack;
}

namespace {

std::string_view parentOf(std::string_view programPath)
{
    const size_t cut = programPath.find_last_of('\\');
    return cut == std::string_view::npos ? std::string_view() : programPath.substr(0, cut);
}

// Notes a folder the undo changed; the moves of one folder follow one another, so most
// repeats are the last one noted.
void noteFolder(std::vector<std::string>& folders, std::string_view folder)
{
    if (folders.empty() || folders.back() != folder)
        folders.emplace_back(folder);
}

} // namespace

std::vector<std::optional<size_t>> earlierTakers(const Journal& journal)
{
    const auto& moves = journal.moves;
    std::vector<std::optional<size_t>> takers(moves.size());
    // Keyed by the journal's own text, found ignoring case: no lower-case copy of each path.
    constexpr auto samePlace = [](std::string_view a, std::string_view b) {
        return platform::equalsIgnoreCase(a, b);
    };
    std::unordered_map<std::string_view, size_t, platform::NoCaseHash, decltype(samePlace)>
        lastSource;
    lastSource.reserve(moves.size());
    for (size_t k = 0; k < moves.size(); ++k) {
        if (const auto it = lastSource.find(moves[k].second); it != lastSource.end())
            takers[k] = it->second;
        lastSource.insert_or_assign(moves[k].first, k);
    }
    return takers;
}

namespace {

// Undoes the moves, last first, deciding each pair; what could not be put back goes to
// `remaining` (in journal order), what is at neither end to `lost`.
class PairUndo
{
public:
    PairUndo(const std::string& taDir, const Journal& journal)
        : taDir_(taDir), base_(taDir + "\\"), journal_(journal), takers_(earlierTakers(journal))
    {
    }

    // The move of the pair `k` back, from and to full paths, or nothing when it never came.
    platform::Status undo(size_t k, const std::string& from, const std::string& to)
    {
        UndoPairFacts f;
        if (const auto j = takers_[k]) {
            f.placeWasTaken = true;
            f.takerMoved = fs::exists(base_ + journal_.moves[*j].second);
        }
        if (!f.placeWasTaken || f.takerMoved) {
            // The common case, the move back itself, tried first: its failure tells which end
            // is taken.
            platform::Status moved = fs::moveItem(from, to);
            if (moved)
                return moved;
            if (moved.is(std::errc::no_such_file_or_directory)) {
                f.sourceHere = fs::exists(to);
            } else if (moved.is(std::errc::file_exists)) {
                f.destinationHere = f.sourceHere = true;
            } else {
                return moved; // a real fault: a file held, a full disk
            }
        } else {
            f.destinationHere = fs::exists(from);
            f.sourceHere = fs::exists(to);
        }
        const std::string& source = journal_.moves[k].first;
        if (f.destinationHere)
            f.destinationMatches = match(source, from);
        if (f.destinationHere && f.sourceHere)
            f.sourceMatches = match(source, to);
        switch (decideUndoPair(f)) {
        case UndoPairDecision::NeverMoved:
            fs::removeCopyLeftover(from); // a copy between drives killed half way
            return platform::Status();
        case UndoPairDecision::Lost:
            fs::removeCopyLeftover(from);
            lost.push_back(source);
            return platform::Status();
        case UndoPairDecision::MoveBack:
            break;
        }
        if (!f.sourceHere || !f.destinationHere)
            return fs::moveItem(from, to);
        // A move between file systems killed after its copy was in place.
        if (platform::areCopiesOfOneMove(from, to))
            return fs::removeFile(from);
        // Its place may be free under its own spelling, beside a name differing only in
        // case.
        return fs::moveToExactName(from, to);
    }

    std::vector<std::string> lost;

private:
    RecordMatch match(const std::string& source, const std::string& path)
    {
        if (!stamps_)
            stamps_ = recordedStamps(taDir_, journal_); // read only when a pair needs it
        const auto it = stamps_->find(source);
        if (it == stamps_->end())
            return RecordMatch::Unknown;
        return isRecordedFile(fs::stampOf(path), it->second) ? RecordMatch::Yes : RecordMatch::No;
    }

    const std::string& taDir_;
    std::string base_;
    const Journal& journal_;
    std::vector<std::optional<size_t>> takers_;
    std::optional<std::unordered_map<std::string, platform::FileStamp>> stamps_;
};

// The startup's reset when the journal holds nothing to go by: missing, unreadable or
// malformed (kept aside and replaced by an empty one).
ResetOutcome resetWithoutJournal(Host& host, const fs::FileOps& files,
                                 const catalogue::Catalogue& cat, const JournalState& state,
                                 const std::string& journalFile)
{
    ResetOutcome out;
    const std::string& taDir = cat.taDir;
    if (state.kind == JournalState::Kind::Missing) {
        // Nothing is undone and the selection files keep their content; what the modifier
        // made, by its record, goes all the same.
        menumod::removeMadeFolders(files, taDir);
        return out;
    }
    if (state.kind == JournalState::Kind::Unreadable) {
        // Kept where it is: the next start, once it can be read, undoes it.
        out.problem = Message(MsgId::JournalUnreadable, journalFile, state.reason);
        host.tell(*out.problem);
        return out;
    }
    // Malformed: kept aside, never undone.
    out.incomplete = true;
    auto aside = keepJournalAside(taDir);
    if (!aside) {
        out.problem =
            Message(MsgId::JournalNotKeptAside, journalFile, state.reason, aside.status());
        host.tell(*out.problem);
        return out;
    }
    // A copy of it is kept: it is replaced by an empty one, so later starts go on.
    const platform::Status cleared = rewriteJournal(taDir, {});
    host.tell(Message(MsgId::JournalKeptAside, journalFile, state.reason,
                      platform::shownPath(*aside),
                      cleared ? Message(MsgId::Empty) : Message(MsgId::Sequence, "\r\n", cleared)));
    if (!cleared)
        out.problem = Message(MsgId::Sequence, cleared);
    else
        menumod::removeMadeFolders(files, taDir);
    return out;
}

// Parking made folders inside "TC-Cavedog TA" for game files from sub-folders; the journal
// does not list them, so the empty ones go once the moves are undone.
void removeParkingFolders(const std::string& base, const Journal& journal)
{
    for (const auto& [source, destination] : journal.moves) {
        if (destination.rfind(kParking, 0) != 0 || !platform::isSafeJournalPath(destination))
            continue;
        const size_t cut = destination.find_last_of('\\');
        if (cut > std::string(kParking).size())
            (void)fs::removeFolder(base + destination.substr(0, cut));
    }
}

// The renames reach the disk before the journal says they are done: each changed folder is
// flushed once, while the files put back are compared with their record (which only reads
// them). Returns the check's verdict; `flushed` the flush's.
bool flushWhileChecking(Host& host, const std::string& taDir, const Journal& journal,
                        const Journal& remaining, std::vector<std::string> changedFolders,
                        const std::vector<std::string>& sourceFolders, platform::Status& flushed)
{
    const std::string base = taDir + "\\";
    changedFolders.insert(changedFolders.end(), sourceFolders.begin(), sourceFolders.end());
    std::sort(changedFolders.begin(), changedFolders.end());
    changedFolders.erase(std::unique(changedFolders.begin(), changedFolders.end()),
                         changedFolders.end());
    for (auto& folder : changedFolders)
        folder = folder.empty() ? taDir : base + folder;
    bool checked = true;
    {
        std::thread flusher;
        try {
            flusher = std::thread([&] { flushed = fs::syncFolders(changedFolders); });
        } catch (const std::system_error&) {
            flushed = fs::syncFolders(changedFolders);
        }
        checked = reportUndoCheck(host, taDir, journal, remaining);
        if (flusher.joinable())
            flusher.join();
    }
    return checked;
}

// Tells the journal entries refused as unsafe and the files found in neither place.
void tellLeftAlone(Host& host, const std::vector<Message>& refused, const Message& asideNote,
                   const std::vector<std::string>& lost)
{
    if (!refused.empty()) {
        Message list(MsgId::Sequence);
        for (const auto& r : refused)
            list.add("\r\n").add(r);
        host.tell(Message(MsgId::JournalEntriesRefused, list.add(asideNote)));
    }
    if (!lost.empty())
        host.tell(Message(MsgId::ResetLost, namedList(lost)));
}

// The folders the apply made, each once it is empty; an unsafe entry is refused.
void removeJournalFolders(Host& host, const std::string& base, const Journal& journal,
                          std::vector<Message>& refused, std::vector<std::string>& changedFolders)
{
    host.logLine(Message(MsgId::ResetRemovingFolders));
    for (const auto& folder : journal.folders) {
        if (!isUndoablePath(folder)) {
            refused.push_back(dataMessage(platform::printable(folder)));
            continue;
        }
        host.logLine(folder);
        if (fs::removeFolder(base + folder))
            noteFolder(changedFolders, parentOf(folder));
        host.pump();
    }
}

// Exactly what could not be undone stays in the journal, for the next start to try again;
// a journal that cannot be rewritten is the outcome's problem, told.
void rewriteAfterUndo(Host& host, const std::string& taDir, const Journal& journal,
                      const Journal& remaining, bool undoesSomething,
                      const platform::Status& flushed, const std::string& journalFile,
                      ResetOutcome& out)
{
    const platform::Status rewritten = !undoesSomething ? platform::Status()
                                       : flushed        ? rewriteJournal(taDir, remaining)
                                                        : flushed;
    if (!rewritten) {
        out.problem = Message(MsgId::JournalNotUpdated, journalFile,
                              flushed ? Message(MsgId::Sequence, rewritten)
                                      : Message(MsgId::MovesNotFlushed, rewritten));
        host.tell(*out.problem);
    } else {
        // The record follows the journal on the disk, not ahead of it: a rewrite that failed
        // leaves both naming the old journal, so its next undo still checks every file. A
        // record that cannot follow names no journal, and that undo says its files were not
        // checked.
        (void)followJournalWithRecord(taDir, journal, remaining);
        if (undoesSomething)
            endUndo(taDir);
    }
}

} // namespace

ResetOutcome resetTaDir(Host& host, const fs::FileOps& files, const catalogue::Catalogue& cat)
{
    ResetOutcome out;
    const std::string& taDir = cat.taDir;
    // Named in messages, so in the system's form.
    const std::string journalFile =
        platform::shownPath(cat.dataDir() + "\\KVN-Changes\\Internal.txt");
    JournalState state = loadJournal(taDir);
    if (state.kind != JournalState::Kind::Read)
        return resetWithoutJournal(host, files, cat, state, journalFile);
    Journal& journal = state.journal;
    const bool undoesSomething = !journal.moves.empty() || !journal.folders.empty();
    // Before anything moves: the journal must be rewritable afterwards, or a later start
    // would undo the same moves a second time. Whether an earlier undo got half way needs no
    // telling: each pair is decided from the disk.
    if (undoesSomething) {
        if (const platform::Result<bool> begun = beginUndo(taDir); !begun) {
            out.problem =
                Message(MsgId::JournalNotWritable,
                        platform::shownPath(cat.dataDir() + "\\KVN-Changes"), begun.status());
            host.tell(*out.problem);
            return out;
        }
    } else {
        endUndo(taDir);
    }

    host.logOpen(Message(MsgId::ResetTitle), Message(MsgId::ResetHeading),
                 Message(MsgId::ResetUnmoving));
    host.pump();
    const std::string base = taDir + "\\";
    std::vector<Message> refused;
    Journal remaining{journal.folders, {}};
    std::vector<std::string> changedFolders, sourceFolders;
    const size_t total = journal.moves.size();
    MoveRunner runner(host, taDir, total);
    PairUndo pairs(taDir, journal);
    std::optional<fs::MoveBatch> batch; // the run lock is held: the moves follow one another
    batch.emplace();
    for (size_t k = total; k-- > 0;) {
        const auto& [source, destination] = journal.moves[k];
        // Journal lines are read from disk: none may lead out of the TA directory or into
        // Korvan's own folders.
        if (!isUndoablePath(source) || !isUndoablePath(destination)) {
            refused.push_back(Message(MsgId::MoveFromTo, platform::printable(destination),
                                      platform::printable(source)));
            continue;
        }
        const Message line(MsgId::MoveFromTo, destination, source);
        const platform::Status moved = runner.move(
            line, destination, source, [&](const std::string& from, const std::string& to) {
                return pairs.undo(k, from, to);
            });
        if (moved) {
            noteFolder(changedFolders, parentOf(destination));
            noteFolder(sourceFolders, parentOf(source));
        } else {
            remaining.moves.push_back(journal.moves[k]);
        }
        runner.stepDone();
    }
    batch.reset();
    std::reverse(remaining.moves.begin(), remaining.moves.end());
    removeParkingFolders(base, journal);
    runner.endProgress();

    removeJournalFolders(host, base, journal, refused, changedFolders);
    platform::Status flushed;
    const bool checked = flushWhileChecking(host, taDir, journal, remaining,
                                            std::move(changedFolders), sourceFolders, flushed);
    Message asideNote(MsgId::Empty);
    const std::vector<std::string>& lost = pairs.lost;
    out.incomplete = !refused.empty() || !lost.empty() || !checked;
    if (!refused.empty()) {
        auto aside = keepJournalAside(taDir);
        asideNote = Message(MsgId::Sequence, "\r\n\r\n",
                            aside ? Message(MsgId::JournalKeptAs, platform::shownPath(*aside))
                                  : Message(MsgId::JournalNotKeptAs, aside.status()));
    }
    rewriteAfterUndo(host, taDir, journal, remaining, undoesSomething, flushed, journalFile, out);
    host.logLine(Message(MsgId::ResetRemovingMenuMod));
    // A file that could not be put back from one of those folders keeps them for the start
    // that puts it back.
    if (std::none_of(remaining.moves.begin(), remaining.moves.end(),
                     [](const auto& m) { return menumod::liesInMadeFolder(m.second); }))
        menumod::removeMadeFolders(files, taDir);
    tellLeftAlone(host, refused, asideNote, pairs.lost);
    out.failedMoves = runner.failures();
    runner.logEnd(MsgId::DoneButNotPutBack);
    if (!out.failedMoves.empty()) {
        runner.tellFailures(Message(MsgId::ResetIncomplete));
        if (!out.problem)
            out.problem = Message(MsgId::ResetMovesLeft, out.failedMoves.size(), total);
    }
    host.closingPause();
    // The folder holds no setup now: a selection file still naming one would be applied as
    // if it were chosen.
    if (const platform::Status cleared = catalogue::killSels(cat); !cleared)
        host.tell(Message(MsgId::Sequence, cleared));
    host.logClose();
    return out;
}

void removeWriteLeftovers(const catalogue::Catalogue& cat)
{
    const std::string dataDir = cat.dataDir();
    (void)fs::removeWriteLeftovers(dataDir); // the rules
    if (const auto folders = fs::listFolders(dataDir))
        for (const auto& name : *folders)
            if (platform::startsWithIgnoreCase(name, "KVN-"))
                (void)fs::removeWriteLeftovers(dataDir + "\\" + name);
}

} // namespace korvan::engine
