/*
 * Keeps the record of folders made and files moved, from which a setup can be undone. writeJournal
 * puts a plan into Human.txt for people and Internal.txt for the program; parseJournal reads the
 * latter back for readJournal and loadJournal, and rewriteJournal cuts both down to what is still
 * to undo. beginUndo and endUndo bracket an undo with a mark file, so that an interrupted one is
 * noticed the next time.
 */
#include "engine/Journal.h"

#include "fs/Disk.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"

#include <charconv>
#include <ctime>

namespace korvan::engine {

namespace {
std::string journalPath(const std::string& taDir, const char* file)
{
    return taDir + "\\Korvan\\KVN-Changes\\" + file;
}
} // namespace

std::string humanJournalText(const fs::NameList& neededDirs, const MovePlan& plan)
{
    return textOfExactSize([&](auto&& emit) {
        for (const auto& folder : neededDirs) {
            emit(std::string_view(" Folder Made If Not Existing:\r\n"));
            emit(std::string_view(folder));
            emit(std::string_view("\r\n"));
        }
        char kind[8];
        // The plan is numbered from 1, with count() itself the last valid index.
        for (int i = 1; i <= plan.count(); ++i) {
            const MoveEntry& e = plan[i];
            if (e.stays())
                continue;
            emit(std::string_view(" Move for "));
            emit(e.owner);
            emit(std::string_view(" "));
            // to_chars writes no terminating zero, so the text is bounded by the end pointer it
            // returns.
            emit(std::string_view(
                kind, std::to_chars(kind, kind + sizeof kind, catalogue::planCode(e.kind)).ptr));
            emit(std::string_view(":\r\n"));
            emit(e.fromPath);
            emit(std::string_view("\t --> \t"));
            emit(e.toPath);
            emit(std::string_view("\r\n"));
        }
    });
}

std::string internalJournalText(const fs::NameList& neededDirs, const MovePlan& plan)
{
    return textOfExactSize([&](auto&& emit) { emitInternalJournal(neededDirs, plan, emit); });
}

platform::Status writeJournal(const std::string& taDir, const fs::NameList& neededDirs,
                              const MovePlan& plan)
{
    // Each file is replaced whole (temporary file, flush, rename), so a crash leaves the old
    // journal or the new one, never a torn one; Internal.txt, which the undo reads, last.
    platform::Status written =
        fs::atomicWrite(journalPath(taDir, "Human.txt"), humanJournalText(neededDirs, plan));
    if (written)
        written = fs::atomicWrite(journalPath(taDir, "Internal.txt"),
                                  internalJournalText(neededDirs, plan));
    return written;
}

// Expects "MKDIRS", folder lines, "MOVES", then source and target on alternating lines. Lines
// before "MKDIRS" are ignored; if either heading is absent, as in a file cut short, there is no
// journal.
std::optional<Journal> parseJournal(const std::string& text)
{
    std::vector<std::string> lines = platform::splitLines(text);
    size_t i = 0;
    while (i < lines.size() && lines[i] != "MKDIRS")
        ++i;
    if (i == lines.size())
        return std::nullopt;
    ++i;
    Journal journal;
    // An empty line names nothing: a journal whose line ends were doubled on the way
    // (CR CR LF) keeps its pairs when they are passed over.
    while (i < lines.size() && lines[i] != "MOVES")
        if (!lines[i++].empty())
            journal.folders.push_back(std::move(lines[i - 1]));
    if (i == lines.size())
        return std::nullopt;
    ++i;
    std::vector<std::string> paths;
    for (; i < lines.size(); ++i)
        if (!lines[i].empty())
            paths.push_back(std::move(lines[i]));
    // Pairs are formed only after empty lines are gone, or one of them would shift every later
    // source and target. A last path without a partner is dropped: three paths give one move.
    for (size_t j = 0; j + 1 < paths.size(); j += 2)
        journal.moves.emplace_back(std::move(paths[j]), std::move(paths[j + 1]));
    return journal;
}

// A missing, unreadable or malformed journal all give nullopt; loadJournal tells them apart.
std::optional<Journal> readJournal(const std::string& taDir)
{
    auto text = fs::readFile(journalPath(taDir, "Internal.txt"));
    if (!text)
        return std::nullopt;
    return parseJournal(*text);
}

JournalState loadJournal(const std::string& taDir)
{
    JournalState state;
    const std::string path = journalPath(taDir, "Internal.txt");
    // With no file the state goes back as constructed, without a reason.
    if (!fs::exists(path))
        return state;
    auto text = fs::readFile(path);
    if (!text) {
        state.kind = JournalState::Kind::Unreadable;
        state.reason = text.status();
        return state;
    }
    // parseJournal has no such check and would take the NUL as part of a path.
    if (text->find('\0') != std::string::npos) {
        state.kind = JournalState::Kind::Malformed;
        state.reason = Message(MsgId::JournalHoldsNul);
        return state;
    }
    auto journal = parseJournal(*text);
    if (!journal) {
        state.kind = JournalState::Kind::Malformed;
        state.reason = Message(MsgId::JournalLacksSections);
        return state;
    }
    state.kind = JournalState::Kind::Read;
    state.journal = std::move(*journal);
    return state;
}

platform::Status rewriteJournal(const std::string& taDir, const Journal& remaining)
{
    std::string internal = "MKDIRS\r\n";
    std::string human;
    // Once no move remains the folders are dropped too, leaving just the two headings, which
    // parseJournal reads as an empty journal rather than a malformed one.
    if (!remaining.moves.empty()) {
        for (const auto& folder : remaining.folders) {
            internal += folder + "\r\n";
            human += " Folder Made If Not Existing:\r\n" + folder + "\r\n";
        }
    }
    internal += "MOVES\r\n";
    for (const auto& [from, to] : remaining.moves) {
        internal += from + "\r\n" + to + "\r\n";
        human += " Move not yet undone:\r\n" + from + "\t --> \t" + to + "\r\n";
    }
    // Internal.txt first: once it holds only what remains, a torn Human.txt harms nothing.
    platform::Status status = fs::atomicWrite(journalPath(taDir, "Internal.txt"), internal);
    if (status)
        status = fs::atomicWrite(journalPath(taDir, "Human.txt"), human);
    return status;
}

// True means the mark was already there: an earlier undo began and its mark was not removed.
platform::Result<bool> beginUndo(const std::string& taDir)
{
    const std::string mark = journalPath(taDir, "Undoing.kvn-mark");
    // Has to be asked before the mark is written, or the answer would be true every time.
    const bool resumed = fs::exists(mark);
    // A journal whose size cannot be had counts as 0, and the mark is still written, only empty.
    const auto size = fs::fileSize(journalPath(taDir, "Internal.txt")).value_or(0);
    // As large as the journal: the rewrite never needs more room than that.
    if (platform::Status written = fs::atomicWrite(mark, std::string(size, ' ')); !written)
        return written;
    return resumed;
}

// A failed removal goes unreported; the next beginUndo then answers that it resumes.
void endUndo(const std::string& taDir)
{
    (void)fs::removeFile(journalPath(taDir, "Undoing.kvn-mark"));
}

// Copies Internal.txt and leaves the original in place; the path of the copy is returned.
platform::Result<std::string> keepJournalAside(const std::string& taDir)
{
    const std::time_t now = std::time(nullptr);
    const std::tm parts = platform::localTime(now);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    std::string name = journalPath(taDir, ("Internal-" + std::string(stamp)).c_str());
    std::string aside = name + ".txt";
    // A second copy within the same second gets "-2" before ".txt", the next "-3", so no earlier
    // copy is overwritten.
    for (int n = 2; fs::exists(aside); ++n)
        aside = name + "-" + std::to_string(n) + ".txt";
    if (platform::Status copied = fs::copyPath(journalPath(taDir, "Internal.txt"), aside); !copied)
        return copied;
    return aside;
}

// Tells whether the undo may touch a path. "units\a.fbi" and "Korvan\a.txt" pass; "Korvan" itself
// and "Korvan\KVN-Changes\Human.txt" do not, in whatever letter case.
bool isUndoablePath(const std::string& path)
{
    if (!platform::isSafeJournalPath(path))
        return false;
    // The bytes are read as unsigned: where char is signed, those of non-ASCII names would be
    // negative and fail the test for control characters.
    for (const unsigned char c : path)
        if (c < 0x20 || c == 0x7f)
            return false;
    const size_t cut = path.find('\\');
    const std::string first = path.substr(0, cut);
    if (!platform::equalsIgnoreCase(first, "Korvan"))
        return true;
    if (cut == std::string::npos)
        return false; // the data directory itself
    return !platform::startsWithIgnoreCase(std::string_view(path).substr(cut + 1), "KVN-");
}

} // namespace korvan::engine
