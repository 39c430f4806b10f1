/*
 * Moves the top-level names of the TA directory that the rules do not keep into "CleanedFiles",
 * and back again. A text record joins the two directions: clean() writes it as started before the
 * first move and rewrites it as finished with the names that really moved. undo() takes either
 * state, healInterrupted() only a started one; both parse the record, let putBack() sort out each
 * name by what is on the disk, restore the selection, and pass the outcome to storeRemaining(),
 * which shrinks or removes the record. So the record must always be on the disk before the moves
 * it describes.
 */
#include "engine/Cleaner.h"

#include "catalogue/OwnFiles.h"
#include "engine/CleanerRules.h"
#include "engine/Session.h"
#include "fs/Disk.h"
#include "platform/Platform.h"

#include <algorithm>

namespace korvan::engine {

namespace {

// These two words are the record's first line and parseCleanRecord() compares them exactly, so
// changing one makes records already on a disk unreadable.
constexpr const char* kFinished = "CLEANED";
constexpr const char* kStarted = "CLEANING";
constexpr size_t kShown = 20;

std::string recordPath(const Session& s)
{
    return s.cat().dataDir() + "\\KVN-Changes\\Clean.txt";
}

std::string cleanedFolder(const Session& s)
{
    return s.cat().taDir + "\\CleanedFiles";
}

// The entry must not be empty, as back() needs a character. "Maps\" gives "Maps"; "notes.txt"
// comes back unchanged.
std::string withoutSlash(const std::string& entry)
{
    return entry.back() == '\\' ? entry.substr(0, entry.size() - 1) : entry;
}

// A record line is outside input: only one plain top-level name of the TA directory, never
// Korvan's own places nor "CleanedFiles" itself, is moved by an undo.
bool isCleanableName(const std::string& entry)
{
    if (entry.empty())
        return false;
    // The trailing slash marks a folder in the lists and the record; it comes off first so that
    // the checks see the bare name.
    const std::string name = withoutSlash(entry);
    return platform::isSafeName(name) && !catalogue::isProgramOrDataName(name) &&
           !platform::equalsIgnoreCase(name, "CleanedFiles");
}

// Lines of the indented list a question or message shows.
Message shownList(const std::vector<std::string>& entries)
{
    std::string list;
    for (size_t i = 0; i < entries.size() && i < kShown; ++i)
        list += "\r\n    " + platform::shownPath(entries[i]);
    Message shown(MsgId::Sequence, list);
    // With 25 entries the list shows 20 and then a line for the 5 left over.
    if (entries.size() > kShown)
        shown.add("\r\n    ").add(Message(MsgId::AndMore, entries.size() - kShown));
    return shown;
}

// Must be taken before resetSels(), which clean() calls once the record is written; restore()
// takes the same structure back.
catalogue::SavedSelection snapshotOf(const catalogue::Selection& sel)
{
    catalogue::SavedSelection saved;
    saved.selTC = sel.selTC();
    saved.selAI = sel.selAI();
    saved.selRaces = sel.selRaces().names();
    saved.selMods = sel.selMods().names();
    saved.selMaps = sel.selMaps().names();
    saved.selUnits = sel.selUnits().names();
    saved.menuMod = sel.menuMod();
    return saved;
}

} // namespace

// The order matters to the parser: state line, "MADE", "SELECTION" with its key lines, then
// "MOVES" and one name per line. Names come last, so a file called "MADE" or "TC=x" is read as a
// name and not as a key.
std::string cleanRecordText(const CleanRecord& r)
{
    std::string out = std::string(r.finished ? kFinished : kStarted) + "\r\n";
    if (r.madeFolder)
        out += "MADE\r\n";
    if (r.selection) {
        const auto& s = *r.selection;
        out += "SELECTION\r\nTC=" + s.selTC + "\r\nAI=" + s.selAI + "\r\n";
        auto list = [&](const char* key, const std::vector<std::string>& names) {
            for (const auto& n : names)
                out += std::string(key) + "=" + n + "\r\n";
        };
        list("RACE", s.selRaces);
        list("MOD", s.selMods);
        list("MAP", s.selMaps);
        list("UNIT", s.selUnits);
        auto mark = [](bool b) { return b ? "True" : "False"; };
        out += std::string("ZOXM=") + mark(s.menuMod.mnuMMenable) + "," +
               mark(s.menuMod.mnuMMcompress) + "," + mark(s.menuMod.mnuMMsmall) + "\r\n";
    }
    // Written even when no names follow, because the parser rejects a text without it.
    out += "MOVES\r\n";
    for (const auto& n : r.names)
        out += n + "\r\n";
    return out;
}

std::optional<CleanRecord> parseCleanRecord(const std::string& text)
{
    const auto lines = platform::splitLines(text);
    if (lines.empty() || (lines[0] != kFinished && lines[0] != kStarted))
        return std::nullopt;
    CleanRecord r;
    r.finished = lines[0] == kFinished;
    size_t i = 1;
    for (; i < lines.size() && lines[i] != "MOVES"; ++i) {
        const std::string& line = lines[i];
        if (line == "MADE") {
            r.madeFolder = true;
            continue;
        }
        if (line == "SELECTION") {
            r.selection.emplace();
            continue;
        }
        // Splits at the first "=", so "MOD=a=b" gives the key "MOD" and the value "a=b". A key
        // line ahead of "SELECTION" makes the whole record unreadable.
        const size_t eq = line.find('=');
        if (!r.selection || eq == std::string::npos)
            return std::nullopt;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        auto& s = *r.selection;
        if (key == "TC")
            s.selTC = value;
        else if (key == "AI")
            s.selAI = value;
        else if (key == "RACE")
            s.selRaces.push_back(value);
        else if (key == "MOD")
            s.selMods.push_back(value);
        else if (key == "MAP")
            s.selMaps.push_back(value);
        else if (key == "UNIT")
            s.selUnits.push_back(value);
        else if (key == "ZOXM") {
            // Skips n commas and looks for "True" there. In "True,False,True" mark 1 starts at
            // position 5 and is false, mark 2 starts at 11 and is true; a mark that is missing
            // reads as false.
            auto markAt = [&](size_t n) {
                size_t from = 0;
                for (size_t k = 0; k < n && from != std::string::npos; ++k)
                    from = value.find(',', from) == std::string::npos ? std::string::npos
                                                                      : value.find(',', from) + 1;
                return from != std::string::npos && value.compare(from, 4, "True") == 0;
            };
            s.menuMod.mnuMMenable = markAt(0);
            s.menuMod.mnuMMcompress = markAt(1);
            s.menuMod.mnuMMsmall = markAt(2);
        } else
            return std::nullopt;
    }
    // The loop ran out of lines without meeting "MOVES", so the list of names cannot be relied on
    // to be there.
    if (i == lines.size())
        return std::nullopt;
    // An unfit name, or an empty line, is dropped by itself; the rest of the record still counts.
    for (++i; i < lines.size(); ++i)
        if (isCleanableName(lines[i]))
            r.names.push_back(lines[i]);
    return r;
}

Cleaner::Cleaner(Session& session) : session_(session) {}

bool Cleaner::clean()
{
    Session& s = session_;
    Host& host = s.host();
    if (s.refuseWhileUnclean(MsgId::ActClean))
        return false;
    const std::string& taDir = s.cat().taDir;
    const std::string target = cleanedFolder(s);
    const catalogue::OwnFiles own = catalogue::OwnFiles::of(taDir, s.selfProgram);

    // What moves is listed before the question, so the person agrees to these names and
    // the log afterwards can tell which of them moved.
    std::vector<std::string> strangers; // names in the TA directory; folders end in "\"
    fs::NameList fileList;
    if (s.files().fileArray(fileList, taDir))
        for (const auto& file : fileList)
            if (!cleanerKeepsFile(file, own) && isCleanableName(file))
                strangers.push_back(file);
    fs::NameList folderList;
    if (s.files().folderArray(folderList, taDir))
        for (const auto& folder : folderList)
            if (!cleanerKeepsFolder(folder, own) && isCleanableName(folder + "\\"))
                strangers.push_back(folder + "\\");
    if (strangers.empty()) {
        host.tell(Message(MsgId::CleanNothing));
        return true;
    }
    // Answering no is not a failure: the call returns true with no record written and nothing
    // moved.
    if (!host.askYesNo(Message(MsgId::CleanAsk, shownList(strangers))))
        return true;

    // Written down before the first move: a kill leaves a record the next start takes back.
    CleanRecord record;
    // Has to be asked before makeFolder() below; afterwards the folder would exist either way and
    // an undo would not know to remove it.
    record.madeFolder = !fs::isFolder(target);
    // Holds every planned name, since a stop can come between any two moves; putBack() then finds
    // out from the disk which ones had gone.
    record.names = strangers;
    record.selection = snapshotOf(s.cat().selection);
    if (const platform::Status written = fs::atomicWrite(recordPath(s), cleanRecordText(record));
        !written) {
        // Without a record nothing could be taken back, so the clean ends here, before the
        // selection is reset or a file is touched.
        host.tell(
            Message(MsgId::CleanRecordNotWritten, platform::shownPath(recordPath(s)), written));
        return false;
    }
    s.files().showWorking();
    s.resetSels();
    (void)fs::makeFolder(target); // its failure shows in the moves into it

    // The list belongs to the session and the result below depends on it being empty, so entries
    // from an earlier operation must go first.
    s.failedMoves_.clear();
    std::vector<std::string> moved, stayed;
    for (const auto& entry : strangers) {
        host.pump();
        const std::string name = withoutSlash(entry);
        if (const platform::Status status =
                s.files().MoveFile(taDir + "\\" + name, target + "\\" + name)) {
            moved.push_back(entry);
        } else {
            s.failedMoves_.push_back(Message(MsgId::MoveFailure, name, status));
            stayed.push_back(entry);
        }
    }
    s.files().hideWorking();

    // The names that stayed are left out: if one were deleted later, an undo would find it in
    // neither place and report it as lost.
    record.finished = true;
    record.names = moved;
    if (moved.empty()) {
        // Nothing was cleaned: the selection stays as it was, and nothing waits for an undo.
        s.cat().selection.restore(*record.selection);
        if (record.madeFolder)
            (void)fs::removeFolder(target);
    }
    // The moves reach the disk before the record calls the clean done: after a power cut it
    // never calls done a clean whose renames were lost (one flush of the file system).
    const platform::Status flushed =
        moved.empty() ? platform::Status() : fs::syncFolders({taDir, target});
    // Three endings: a failed flush leaves the started record, so the next start takes the clean
    // back; a clean that moved nothing removes the record; otherwise the finished one replaces it.
    const platform::Status kept = !flushed ? flushed
                                  : moved.empty()
                                      ? fs::removeFile(recordPath(s))
                                      : fs::atomicWrite(recordPath(s), cleanRecordText(record));

    host.logOpen(Message(MsgId::CleanTitle), Message(MsgId::CleanMovedHeading),
                 Message(MsgId::Empty));
    for (const auto& entry : moved)
        host.logLine(entry);
    if (!stayed.empty()) {
        host.logLine("");
        host.logLine(Message(MsgId::CleanNotMoved));
        for (const auto& entry : stayed)
            host.logLine(entry);
    }
    if (s.failedMoves_.size() > 1)
        s.tellFailures(Message(MsgId::CleanCouldNotFinish), strangers.size());
    if (!kept) {
        host.tell(Message(MsgId::CleanRecordNotFinished, platform::shownPath(recordPath(s)), kept));
        return false;
    }
    return s.failedMoves_.empty();
}

// Decides by where the name exists now, not by what the record claims. Say a clean of A, B and C
// was killed after A: C and B are missing from "CleanedFiles" but present in the TA directory, so
// they are skipped, and A is moved back. This also makes it harmless to run again after a partial
// put-back.
Cleaner::Outcome Cleaner::putBack(const CleanRecord& record, bool interrupted)
{
    const std::string base = session_.cat().taDir + "\\";
    const std::string from = cleanedFolder(session_) + "\\";
    Outcome out;
    // The last moved first: the reverse of the clean, as the journal's undo.
    for (auto it = record.names.rbegin(); it != record.names.rend(); ++it) {
        const std::string name = withoutSlash(*it);
        const bool there = fs::exists(from + name);
        const bool placeTaken = fs::exists(base + name);
        if (!there) {
            // Back already (an undo stopped half way, a clean stopped before this move), or
            // gone from both places: nothing more can be done for it.
            if (!placeTaken)
                out.lost.push_back(*it);
            continue;
        }
        if (placeTaken) {
            // The cleaner never replaces a file, so a stopped clean had not moved this one.
            if (!interrupted) {
                out.refused.push_back(*it);
                out.remaining.push_back(*it);
            }
            continue;
        }
        if (const platform::Status moved = fs::moveItem(from + name, base + name)) {
            out.back.push_back(*it);
        } else {
            // The refused text carries the reason and is for showing; `remaining` keeps the plain
            // entry, because it goes into the record and is parsed again.
            out.refused.push_back(*it + ": " + moved.message());
            out.remaining.push_back(*it);
        }
        session_.host().pump();
    }
    // The walk ran backwards, so this restores the order of the clean and a later undo again
    // starts with the last moved.
    std::reverse(out.remaining.begin(), out.remaining.end());
    return out;
}

// What is left is stored as finished, also after an interrupted clean, so the next start does not
// try it again and the names wait for an undo.
bool Cleaner::storeRemaining(const CleanRecord& record, const Outcome& outcome)
{
    CleanRecord rest;
    rest.finished = true;
    rest.madeFolder = record.madeFolder;
    rest.names = outcome.remaining;
    // What was put back is on the disk before the record forgets it.
    if (!outcome.back.empty()) {
        if (const platform::Status flushed =
                fs::syncFolders({session_.cat().taDir, cleanedFolder(session_)});
            !flushed) {
            // The old record stays as it was. Another undo can use it: names already back are no
            // longer in "CleanedFiles" and are passed over.
            session_.host().tell(Message(MsgId::CleanRecordNotUpdated,
                                         platform::shownPath(recordPath(session_)), flushed));
            return false;
        }
    }
    if (rest.names.empty()) {
        if (record.madeFolder)
            (void)fs::removeFolder(cleanedFolder(session_)); // only when empty
        const platform::Status removed = fs::removeFile(recordPath(session_));
        // A record that is already gone is the wanted result, not a failure.
        if (removed || removed.is(std::errc::no_such_file_or_directory))
            return true;
        session_.host().tell(Message(MsgId::CleanRecordNotRemoved,
                                     platform::shownPath(recordPath(session_)), removed));
        return false;
    }
    // The selection was given back: a second undo leaves the one chosen since alone.
    if (const platform::Status written =
            fs::atomicWrite(recordPath(session_), cleanRecordText(rest));
        !written) {
        session_.host().tell(Message(MsgId::CleanRecordNotUpdated,
                                     platform::shownPath(recordPath(session_)), written));
        return false;
    }
    return true;
}

bool Cleaner::undo()
{
    Session& s = session_;
    Host& host = s.host();
    if (s.refuseWhileUnclean(MsgId::ActUndoClean))
        return false;
    const auto text = fs::readFile(recordPath(s));
    // No record means there is nothing to undo; any other read failure is reported below with its
    // status.
    if (!text && text.status().is(std::errc::no_such_file_or_directory)) {
        host.tell(Message(MsgId::CleanNoUndo));
        return false;
    }
    // Empty both when the file could not be read and when its text made no sense; `text` tells the
    // two apart in the message.
    const auto record = text ? parseCleanRecord(*text) : std::nullopt;
    if (!record) {
        host.tell(Message(MsgId::CleanRecordNotRead, platform::shownPath(recordPath(s)),
                          text ? MessagePart(Message(MsgId::CleanRecordSenseless))
                               : MessagePart(text.status())));
        return false;
    }
    // Nothing to move and no selection to restore: storing an empty outcome removes the leftover
    // record. With a selection present the undo goes on, even without names.
    if (record->names.empty() && !record->selection) {
        (void)storeRemaining(*record, {});
        host.tell(Message(MsgId::CleanNoUndo));
        return false;
    }
    s.files().showWorking();
    // A record still marked as started gets the rules for an interrupted clean here too.
    const Outcome outcome = putBack(*record, !record->finished);
    s.files().hideWorking();
    // Restored even if some files stay behind; the record written next leaves the selection out,
    // so this happens once.
    if (record->selection)
        s.cat().selection.restore(*record->selection);
    const bool stored = storeRemaining(*record, outcome);

    host.logOpen(Message(MsgId::CleanUndoTitle), Message(MsgId::CleanPutBackHeading),
                 Message(MsgId::Empty));
    for (const auto& entry : outcome.back)
        host.logLine(entry);
    if (!outcome.refused.empty()) {
        host.logLine("");
        host.logLine(Message(MsgId::CleanLeftHeading));
        for (const auto& entry : outcome.refused)
            host.logLine(entry);
        host.tell(Message(MsgId::CleanStay, shownList(outcome.refused)));
    }
    if (!outcome.lost.empty()) {
        host.logLine("");
        host.logLine(Message(MsgId::CleanLostHeading));
        for (const auto& entry : outcome.lost)
            host.logLine(entry);
    }
    // A lost name makes the result false, yet it is not kept in the record, as a later undo could
    // not find it either.
    return stored && outcome.refused.empty() && outcome.lost.empty();
}

void Cleaner::healInterrupted()
{
    const auto text = fs::readFile(recordPath(session_));
    if (!text)
        return;
    const auto record = parseCleanRecord(*text);
    if (!record || record->finished)
        return; // a finished clean waits for its undo; a garbled record is told by the undo
    const Outcome outcome = putBack(*record, true);
    if (record->selection)
        session_.cat().selection.restore(*record->selection);
    (void)storeRemaining(*record, outcome);
    // For an interrupted clean, `refused` holds only moves that failed; a name present in both
    // places is not listed.
    session_.host().tell(outcome.refused.empty()
                             ? Message(MsgId::CleanHealed)
                             : Message(MsgId::CleanHealedPartly, shownList(outcome.refused)));
}

} // namespace korvan::engine
