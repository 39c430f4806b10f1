#include "engine/UndoCheck.h"

#include "fs/Disk.h"
#include "platform/Platform.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace korvan::engine {

using platform::FileStamp;

namespace {

constexpr const char* kRecordWord = "KVN-CHECK";

std::string recordPath(const std::string& taDir)
{
    return taDir + "\\Korvan\\KVN-Changes\\Check.txt";
}

// Records written by Korvan 3.1 and before hashed with an offset basis one digit short of FNV-1a's;
// such a record is still read as its journal's, so an undo after an update checks its files.
constexpr std::uint64_t kOlderOffsetBasis = 1469598103934665603ull;

// FNV-1a, fed piece by piece so the journal's text need not be built again.
struct Key
{
    platform::Fnv1a fnv;
    Key& add(std::string_view text)
    {
        fnv.add(text);
        return *this;
    }
    std::string hex() const
    {
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(fnv.h));
        return out;
    }
};

// The key of the journal's text as it is written, so a record names exactly one journal.
std::string keyOf(const Journal& journal, std::uint64_t basis = platform::kFnvOffsetBasis)
{
    Key key;
    key.fnv.h = basis;
    key.add("MKDIRS\r\n");
    for (const auto& folder : journal.folders)
        key.add(folder).add("\r\n");
    key.add("MOVES\r\n");
    for (const auto& [from, to] : journal.moves)
        key.add(from).add("\r\n").add(to).add("\r\n");
    return key.hex();
}

bool namesJournal(std::string_view key, const Journal& journal)
{
    return key == keyOf(journal) || key == keyOf(journal, kOlderOffsetBasis);
}

// Equal times; a file system that keeps whole seconds only (FAT keeps two) rounds a copy's.
bool sameTime(std::int64_t a, std::int64_t b)
{
    constexpr std::int64_t kSecond = 1000000000;
    if (a == b)
        return true;
    const bool coarse = a % kSecond == 0 || b % kSecond == 0;
    return coarse && (a > b ? a - b : b - a) <= 2 * kSecond;
}

template <typename T> bool parseNumber(std::string_view text, T& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// One file's line: size, tab, time, tab, the place the undo puts it back.
template <class Emit> void emitRecordLine(Emit& emit, const FileStamp& s, std::string_view path)
{
    char number[24];
    emit(std::string_view(number, std::to_chars(number, number + sizeof number, s.size).ptr));
    emit(std::string_view("\t"));
    emit(std::string_view(number, std::to_chars(number, number + sizeof number, s.modified).ptr));
    emit(std::string_view("\t"));
    emit(path);
    emit(std::string_view("\r\n"));
}

std::string_view folderOf(std::string_view path)
{
    const size_t cut = path.find_last_of('\\');
    return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut);
}

} // namespace

std::string undoRecordText(const fs::NameList& neededDirs, const MovePlan& plan,
                           const std::vector<FileStamp>& stamps)
{
    Key key;
    emitInternalJournal(neededDirs, plan, [&key](std::string_view piece) { key.add(piece); });
    const std::string head = std::string(kRecordWord) + "\t" + key.hex() + "\r\n";
    return textOfExactSize([&](auto&& emit) {
        emit(std::string_view(head));
        size_t k = 0;
        for (int i = 1; i <= plan.count(); ++i) {
            const MoveEntry& e = plan[i];
            if (e.stays())
                continue;
            const FileStamp& s = k < stamps.size() ? stamps[k] : FileStamp{};
            ++k;
            if (!s.found || s.folder)
                continue; // nothing there to prove
            emitRecordLine(emit, s, e.fromPath);
        }
    });
}

platform::Status writeUndoRecord(const std::string& taDir, const fs::NameList& neededDirs,
                                 const MovePlan& plan, const std::vector<FileStamp>& stamps)
{
    return fs::atomicWrite(recordPath(taDir), undoRecordText(neededDirs, plan, stamps));
}

namespace {

struct RecordLine
{
    std::string_view path;
    FileStamp stamp;
};

struct RecordRead
{
    std::vector<RecordLine> lines;
    std::optional<MessagePart> unreadable; // why the record of this journal cannot be read
};

// The lines of `text` when it is the record of `journal`; nothing when it names another.
// The record is read from disk: a line that does not parse makes the whole record unreadable
// (a torn or garbage record proves nothing); its paths are only matched against the
// journal's, never used as they stand.
std::optional<RecordRead> recordLines(std::string_view rest, const Journal& journal)
{
    auto nextLine = [&rest]() -> std::optional<std::string_view> {
        if (rest.empty())
            return std::nullopt;
        const size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
        if (rest.rfind("\r\n", 0) == 0)
            rest.remove_prefix(2);
        else if (!rest.empty())
            rest.remove_prefix(1);
        return line;
    };
    const auto head = nextLine();
    const std::string word = std::string(kRecordWord) + "\t";
    RecordRead read;
    if (!head || head->substr(0, word.size()) != word) {
        read.unreadable = Message(MsgId::UndoRecordFirstLine);
        return read;
    }
    if (!namesJournal(head->substr(word.size()), journal))
        return std::nullopt; // the record of another journal
    read.lines.reserve(journal.moves.size());
    size_t number = 1;
    while (const auto line = nextLine()) {
        ++number;
        const size_t a = line->find('\t');
        const size_t b = a == std::string_view::npos ? a : line->find('\t', a + 1);
        RecordLine l{b == std::string_view::npos ? std::string_view() : line->substr(b + 1), {}};
        l.stamp.found = true;
        if (b == std::string_view::npos || l.path.empty() ||
            !parseNumber(line->substr(0, a), l.stamp.size) ||
            !parseNumber(line->substr(a + 1, b - a - 1), l.stamp.modified)) {
            read.unreadable = Message(MsgId::UndoRecordBadLine, number);
            read.lines.clear();
            return read;
        }
        read.lines.push_back(l);
    }
    return read;
}

} // namespace

UndoCheckResult checkUndoneFiles(const std::string& taDir, const Journal& journal,
                                 const Journal& remaining)
{
    UndoCheckResult result;
    const std::string path = recordPath(taDir);
    const auto text = fs::readFile(path);
    if (!text) {
        if (fs::exists(path))
            result.unreadable = text.status();
        return result;
    }
    auto parsed = recordLines(*text, journal);
    if (!parsed)
        return result;
    if (parsed->unreadable) {
        result.unreadable = std::move(parsed->unreadable);
        return result;
    }
    result.recorded = true;
    const std::vector<RecordLine>& lines = parsed->lines;

    // The record follows the journal's order; a record out of step is looked up by path.
    std::unordered_map<std::string_view, const FileStamp*> byPath;
    size_t at = 0;
    auto recorded = [&](std::string_view source) -> const FileStamp* {
        if (at < lines.size() && lines[at].path == source)
            return &lines[at++].stamp;
        if (byPath.empty())
            for (const auto& l : lines)
                byPath.emplace(l.path, &l.stamp);
        const auto it = byPath.find(source);
        return it == byPath.end() ? nullptr : it->second;
    };

    // One batch of folders, each with the files that went back into it.
    const std::string base = taDir + "\\";
    std::vector<platform::NamesInFolder> batch;
    std::vector<const std::string*> sources;
    std::vector<const FileStamp*> expected;
    const auto& moves = journal.moves;
    // The moves still to undo are in the journal's order: passed over as they come.
    size_t left = 0;
    for (size_t k = 0; k < moves.size();) {
        const std::string_view folder = folderOf(moves[k].first);
        platform::NamesInFolder group{base + std::string(folder), {}};
        for (; k < moves.size() && folderOf(moves[k].first) == folder; ++k) {
            if (left < remaining.moves.size() && remaining.moves[left] == moves[k]) {
                ++left;
                continue;
            }
            const std::string& source = moves[k].first;
            const FileStamp* was = recorded(source);
            if (!was || !platform::isSafeJournalPath(source))
                continue;
            group.names.push_back(
                std::string_view(source).substr(folder.empty() ? 0 : folder.size() + 1));
            sources.push_back(&source);
            expected.push_back(was);
        }
        if (!group.names.empty())
            batch.push_back(std::move(group));
    }
    size_t j = 0;
    for (const auto& now : fs::stampFolders(batch)) {
        for (const FileStamp& stamp : now) {
            ++result.checked;
            if (!stamp.found || stamp.folder)
                result.missing.push_back(*sources[j]);
            else if (stamp.size != expected[j]->size ||
                     !sameTime(stamp.modified, expected[j]->modified))
                result.changed.push_back(*sources[j]);
            ++j;
        }
    }
    return result;
}

bool reportUndoCheck(Host& host, const std::string& taDir, const Journal& journal,
                     const Journal& remaining)
{
    UndoCheckResult r;
    if (journal.moves.size() == remaining.moves.size())
        r.recorded = true; // nothing put back: none to check, and no record to miss
    else
        r = checkUndoneFiles(taDir, journal, remaining);
    if (r.unreadable) {
        const Message text(MsgId::UndoRecordUnreadable, platform::shownPath(recordPath(taDir)),
                           *r.unreadable);
        host.logLine(text);
        host.tell(text);
        return false;
    }
    if (!r.recorded) {
        host.logLine(Message(MsgId::UndoNoRecord));
        return true;
    }
    const size_t differing = r.changed.size() + r.missing.size();
    if (differing == 0) {
        host.logLine(Message(MsgId::UndoAllAsThey, r.checked));
        return true;
    }
    host.logLine(Message(MsgId::UndoSomeDiffer, r.checked, differing));
    // One place for each file in the list: the German of each item follows its own words.
    Message list(MsgId::Sequence);
    for (const auto& path : r.changed) {
        host.logLine(Message(MsgId::UndoChangedLine, path));
        list.add("\r\n    ")
            .add(Message(MsgId::UndoChangedItem, platform::shownPath(taDir + "\\" + path)));
    }
    for (const auto& path : r.missing) {
        host.logLine(Message(MsgId::UndoNotBackLine, path));
        list.add("\r\n    ")
            .add(Message(MsgId::UndoNotBackItem, platform::shownPath(taDir + "\\" + path)));
    }
    host.tell(Message(MsgId::UndoDiffer, list));
    return true;
}

bool isRecordedFile(const FileStamp& now, const FileStamp& recorded)
{
    return now.found && !now.folder && now.size == recorded.size &&
           sameTime(now.modified, recorded.modified);
}

std::unordered_map<std::string, FileStamp> recordedStamps(const std::string& taDir,
                                                          const Journal& journal)
{
    std::unordered_map<std::string, FileStamp> stamps;
    const auto text = fs::readFile(recordPath(taDir));
    const auto read = text ? recordLines(*text, journal) : std::nullopt;
    if (read && !read->unreadable)
        for (const auto& l : read->lines)
            stamps.emplace(l.path, l.stamp);
    return stamps;
}

platform::Status followJournalWithRecord(const std::string& taDir, const Journal& undone,
                                         const Journal& remaining)
{
    const std::string path = recordPath(taDir);
    if (remaining.moves.empty())
        return fs::removeFile(path); // one left would name another journal next time
    const auto text = fs::readFile(path);
    const auto lines = text ? recordLines(*text, undone) : std::nullopt;
    if (!lines || lines->unreadable)
        return fs::removeFile(path); // nothing of this journal to keep
    std::unordered_map<std::string_view, const FileStamp*> byPath;
    for (const auto& l : lines->lines)
        byPath.emplace(l.path, &l.stamp);
    const std::string head = std::string(kRecordWord) + "\t" + keyOf(remaining) + "\r\n";
    return fs::atomicWrite(path, textOfExactSize([&](auto&& emit) {
                               emit(std::string_view(head));
                               for (const auto& move : remaining.moves)
                                   if (const auto it = byPath.find(move.first); it != byPath.end())
                                       emitRecordLine(emit, *it->second, move.first);
                           }));
}

} // namespace korvan::engine
