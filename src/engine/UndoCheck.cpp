#include "engine/UndoCheck.h"

#include "platform/Platform.h"

#include <charconv>
#include <cstdio>
#include <unordered_map>

namespace korvan::engine {

using platform::FileStamp;

namespace {

constexpr const char* kRecordWord = "KVN-CHECK";

std::string recordPath(const std::string& taDir)
{
    return taDir + "\\Korvan\\KVN-Changes\\Check.txt";
}

std::string keyOf(std::string_view journalText)
{
    std::uint64_t h = 1469598103934665603ull;
    for (char c : journalText)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

// The journal in the form it is written, so a record names exactly one journal.
std::string journalText(const Journal& journal)
{
    std::string out = "MKDIRS\r\n";
    for (const auto& folder : journal.folders)
        out.append(folder).append("\r\n");
    out += "MOVES\r\n";
    for (const auto& [from, to] : journal.moves)
        out.append(from).append("\r\n").append(to).append("\r\n");
    return out;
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

std::string_view folderOf(std::string_view path)
{
    const size_t cut = path.find_last_of('\\');
    return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut);
}

} // namespace

std::string undoRecordText(const fs::NameList& neededDirs, const MovePlan& plan,
                           const std::vector<FileStamp>& stamps)
{
    std::string out =
        std::string(kRecordWord) + "\t" + keyOf(internalJournalText(neededDirs, plan)) + "\r\n";
    size_t k = 0;
    char number[24];
    for (int i = 1; i <= plan.count(); ++i) {
        const MoveEntry& e = plan[i];
        if (e.stays())
            continue;
        const FileStamp& s = k < stamps.size() ? stamps[k] : FileStamp{};
        ++k;
        if (!s.found || s.folder)
            continue; // nothing there to prove
        out.append(number, std::to_chars(number, number + sizeof number, s.size).ptr).append("\t");
        out.append(number, std::to_chars(number, number + sizeof number, s.modified).ptr);
        out.append("\t").append(e.fromPath).append("\r\n");
    }
    return out;
}

bool writeUndoRecord(const std::string& taDir, const fs::NameList& neededDirs, const MovePlan& plan,
                     const std::vector<FileStamp>& stamps, std::string& error)
{
    if (platform::writeFileAtomic(recordPath(taDir), undoRecordText(neededDirs, plan, stamps)))
        return true;
    error = platform::lastError();
    return false;
}

UndoCheckResult checkUndoneFiles(const std::string& taDir, const Journal& journal)
{
    UndoCheckResult result;
    const auto text = platform::readFile(recordPath(taDir));
    if (!text)
        return result;
    const std::vector<std::string> lines = platform::splitLines(*text);
    if (lines.empty() || lines[0] != std::string(kRecordWord) + "\t" + keyOf(journalText(journal)))
        return result; // the record of another journal
    result.recorded = true;

    // The record is read from disk: a line that does not parse proves nothing and is passed
    // over; its paths are only matched against the journal's, never used as they stand.
    std::unordered_map<std::string_view, FileStamp> recorded;
    recorded.reserve(lines.size());
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const size_t a = line.find('\t');
        const size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        if (b == std::string_view::npos)
            continue;
        FileStamp s;
        s.found = true;
        if (parseNumber(line.substr(0, a), s.size) &&
            parseNumber(line.substr(a + 1, b - a - 1), s.modified))
            recorded.emplace(line.substr(b + 1), s);
    }

    const std::string base = taDir + "\\";
    std::vector<std::string> names;
    std::vector<const std::string*> sources;
    const auto& moves = journal.moves;
    size_t k = 0;
    while (k < moves.size()) {
        // One opening of each folder the files went back into.
        const std::string_view folder = folderOf(moves[k].first);
        names.clear();
        sources.clear();
        std::vector<FileStamp> expected;
        for (; k < moves.size() && folderOf(moves[k].first) == folder; ++k) {
            const std::string& source = moves[k].first;
            const auto it = recorded.find(source);
            if (it == recorded.end() || !platform::isSafeJournalPath(source))
                continue;
            names.emplace_back(source.substr(folder.empty() ? 0 : folder.size() + 1));
            sources.push_back(&source);
            expected.push_back(it->second);
        }
        if (names.empty())
            continue;
        const auto now = platform::stampNames(base + std::string(folder), names);
        for (size_t j = 0; j < now.size(); ++j) {
            ++result.checked;
            if (!now[j].found || now[j].folder)
                result.missing.push_back(*sources[j]);
            else if (now[j].size != expected[j].size ||
                     !sameTime(now[j].modified, expected[j].modified))
                result.changed.push_back(*sources[j]);
        }
    }
    return result;
}

void reportUndoCheck(Host& host, const std::string& taDir, const Journal& journal)
{
    const UndoCheckResult r = checkUndoneFiles(taDir, journal);
    platform::removeFile(recordPath(taDir));
    if (!r.recorded) {
        host.logLine("No record of the moved files' sizes and times was found: the files put "
                     "back were not checked.");
        return;
    }
    const size_t differing = r.changed.size() + r.missing.size();
    if (differing == 0) {
        host.logLine("Checked " + std::to_string(r.checked) +
                     " file(s) put back: all are as they were.");
        return;
    }
    host.logLine("Checked " + std::to_string(r.checked) +
                 " file(s) put back: " + std::to_string(differing) + " are not as they were:");
    std::string list;
    for (const auto& path : r.changed) {
        host.logLine("Changed: " + path);
        list += "\r\n    changed: " + platform::toNative(taDir + "\\" + path).string();
    }
    for (const auto& path : r.missing) {
        host.logLine("Not back: " + path);
        list += "\r\n    not back: " + platform::toNative(taDir + "\\" + path).string();
    }
    host.tell("These files are not as they were when the setup was laid in: the game or another "
              "program changed them while the setup was in, or they could not be put back. "
              "Korvan has left them as they are." +
              list);
}

} // namespace korvan::engine
