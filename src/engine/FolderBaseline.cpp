/*
 * Remembers how a game folder looked and tells later what differs. takeBaseline scans the tree and
 * writes it as tab-separated text; checkGameFolder reads that text back, scans again, and holds
 * both as Trees keyed by lower-case path so that they can be walked against each other. What the
 * journal and the build menu modifier account for is dropped on the way, and FolderCheck::text
 * turns the rest into the report. baselineText and readBaseline share one line layout and have to
 * change together.
 */
#include "engine/FolderBaseline.h"

#include "engine/CleanerRules.h"
#include "engine/Journal.h"
#include "fs/Disk.h"
#include "menumod/MenuMod.h"
#include "platform/AtomicWrite.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_set>

namespace korvan::engine {

namespace {

constexpr const char* kBaselineWord = "KVN-BASELINE";

// Size and time mean something for files only: the baseline stores zeros for a folder, while a
// fresh scan carries whatever its stamp holds, so the two must not be compared for folders.
struct Recorded
{
    bool folder = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
};

// Succeeds only when the whole text is the number: "12x" and "" both fail. On failure the value
// may still have been changed, as "12x" leaves 12 in it.
template <typename T> bool parseNumber(std::string_view text, T& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Paths keyed ignoring case, as the game sees them; the spelling on disk is kept in the value.
using Tree = std::map<std::string, std::pair<std::string, Recorded>>;

Tree treeOf(const std::vector<platform::TreeEntry>& entries)
{
    Tree tree;
    // emplace keeps the first entry if two paths differ only in letter case.
    for (const auto& e : entries)
        tree.emplace(platform::asciiLower(e.path),
                     std::pair{e.path, Recorded{e.stamp.folder, e.stamp.size, e.stamp.modified}});
    return tree;
}

std::string baselineText(const std::vector<platform::TreeEntry>& entries, std::int64_t takenAt)
{
    std::string out = std::string(kBaselineWord) + "\t" + std::to_string(takenAt) + "\r\n";
    for (const auto& e : entries) {
        out.append(e.stamp.folder ? "D\t" : "F\t");
        out.append(std::to_string(e.stamp.folder ? 0 : e.stamp.size)).append("\t");
        out.append(std::to_string(e.stamp.folder ? 0 : e.stamp.modified)).append("\t");
        // The path comes last, so a tab inside it does no harm: the reader takes everything after
        // the third tab.
        out.append(e.path).append("\r\n");
    }
    return out;
}

// The baseline is read from disk: lines that do not parse, and paths that could lead out of
// the game folder, are passed over.
std::optional<Tree> readBaseline(const std::string& taDir, std::int64_t& takenAt)
{
    const auto text = fs::readFile(baselinePath(taDir));
    if (!text)
        return std::nullopt;
    const auto lines = platform::splitLines(*text);
    const std::string head = std::string(kBaselineWord) + "\t";
    // rfind from position 0 is a prefix test. A wrong head, or a time that is not a clean number,
    // makes the whole file count as no baseline, unlike a bad entry line, which is merely skipped.
    if (lines.empty() || lines[0].rfind(head, 0) != 0 ||
        !parseNumber(std::string_view(lines[0]).substr(head.size()), takenAt))
        return std::nullopt;
    Tree tree;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.size() < 2 || (line[0] != 'F' && line[0] != 'D') || line[1] != '\t')
            continue;
        // For "F", tab, "120", tab, "5", tab, "a.txt" the tabs found are a = 5 and b = 7: the size
        // is the 3 characters from 2, the time the 1 character from 6, and the path starts at 8.
        const size_t a = line.find('\t', 2);
        const size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        if (b == std::string_view::npos)
            continue;
        Recorded r;
        r.folder = line[0] == 'D';
        const std::string_view path = line.substr(b + 1);
        if (!parseNumber(line.substr(2, a - 2), r.size) ||
            !parseNumber(line.substr(a + 1, b - a - 1), r.modified) ||
            !platform::isSafeJournalPath(path))
            continue;
        tree.emplace(platform::asciiLower(path), std::pair{std::string(path), r});
    }
    return tree;
}

std::string timeText(std::int64_t nanoseconds)
{
    // Days to a civil date (proleptic Gregorian), so the text is the same everywhere.
    const std::int64_t seconds = nanoseconds / 1000000000;
    // Division rounds toward zero, so a time before 1970 leaves a negative rest: second -1 gives
    // day 0 and rest -1, corrected to day -1 and rest 86399.
    std::int64_t days = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Counts from 1 March of year 0 instead, which puts the leap day at the end of each counted
    // year. Day 0 becomes 719468: era 4, doe 135080, yoe 369, doy 306, mp 10, and so 1 January
    // 1970.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[160];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld UTC",
                  static_cast<long long>(y), static_cast<long long>(m), static_cast<long long>(d),
                  static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                  static_cast<long long>(rest % 60));
    return text;
}

// The top-level name decides for everything below it: for "maps\x.ufo" the question asked is
// whether the folder "maps" is kept.
bool cleanerMoves(const std::string& path, bool folder, const catalogue::OwnFiles& own)
{
    const size_t cut = path.find('\\');
    if (cut == std::string::npos)
        return folder ? !cleanerKeepsFolder(path, own) : !cleanerKeepsFile(path, own);
    return !cleanerKeepsFolder(path.substr(0, cut), own); // a sub-folder moves whole
}

} // namespace

std::string baselinePath(const std::string& taDir)
{
    return taDir + "\\Korvan\\KVN-Changes\\Baseline.txt";
}

Outcome<std::size_t> takeBaseline(const std::string& taDir)
{
    auto entries = fs::scanTree(taDir, "Korvan");
    if (!entries)
        return entries.status();
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The time is stored in seconds, while the entries' times are handed to timeText as
    // nanoseconds.
    if (const platform::Status written =
            fs::atomicWrite(baselinePath(taDir), baselineText(*entries, now));
        !written)
        return Message(MsgId::BaselineNotWritten, platform::shownPath(baselinePath(taDir)),
                       written);
    return entries->size();
}

void takeBaselineIfMissing(const std::string& taDir)
{
    // Only the file's existence counts, so a baseline that no longer parses is not replaced here.
    if (!fs::exists(baselinePath(taDir)))
        (void)takeBaseline(taDir); // a start goes on without one; verify says it is missing
}

FolderCheck checkGameFolder(const std::string& taDir, const std::string& selfProgram)
{
    FolderCheck check;
    auto baseline = readBaseline(taDir, check.takenAt);
    if (!baseline)
        return check;
    check.hasBaseline = true;
    check.entries = baseline->size();
    // Leaves out the same folder as takeBaseline did; otherwise the data directory would be
    // reported as having appeared.
    auto scanned = fs::scanTree(taDir, "Korvan");
    if (!scanned) {
        // The differences stay empty here, so a caller has to look at the error too, as same()
        // does, before taking the folder as unchanged.
        check.error = scanned.status();
        return check;
    }
    const Tree now = treeOf(*scanned);
    const auto own = catalogue::OwnFiles::of(taDir, selfProgram);

    // What the last run laid in and the next start takes out again is no outside change.
    std::unordered_set<std::string> laidIn, parked;
    if (auto journal = readJournal(taDir)) {
        // A move's target may be new or changed since the baseline, and its source may be gone;
        // the two sets excuse these cases separately. Without a readable journal both stay empty
        // and nothing is excused.
        for (const auto& [from, to] : journal->moves) {
            laidIn.insert(platform::asciiLower(to));
            parked.insert(platform::asciiLower(from));
        }
        for (const auto& folder : journal->folders)
            laidIn.insert(platform::asciiLower(folder));
    }
    // The build menu modifier's folders and all it wrote in them go at the next start too.
    std::vector<std::string> modifierFolders;
    for (const auto& folder : menumod::madeFolders(taDir).value_or(std::vector<std::string>{}))
        modifierFolders.push_back(platform::asciiLower(folder));
    // The separator after the prefix matters: "units" covers "units\a.fbi" but not "unitsx". The
    // key must already be in lower case, like the folders.
    auto modifierMade = [&](const std::string& key) {
        return std::any_of(modifierFolders.begin(), modifierFolders.end(), [&](const auto& f) {
            return key == f ||
                   (key.size() > f.size() && key.starts_with(f) && key[f.size()] == '\\');
        });
    };

    using Kind = FolderDifference::Kind;
    // This walk finds what appeared or changed; what disappeared is not in the scan and needs the
    // second walk, over the baseline.
    for (const auto& [key, value] : now) {
        const auto& [path, r] = value;
        const auto was = baseline->find(key);
        if (was == baseline->end()) {
            if (!laidIn.count(key) && !modifierMade(key))
                check.differences.push_back(
                    {Kind::Appeared, path, r.folder, cleanerMoves(path, r.folder, own)});
            continue;
        }
        const Recorded& old = was->second.second;
        std::optional<Message> detail;
        // At most one reason is given, the first that applies: kind, then size, then time. A file
        // that went from 10 to 12 bytes with a new time is reported by its size alone.
        if (old.folder != r.folder)
            detail.emplace(r.folder ? MsgId::BaselineFileNowFolder : MsgId::BaselineFolderNowFile);
        else if (!r.folder && old.size != r.size)
            detail.emplace(MsgId::BaselineSize, old.size, r.size);
        else if (!r.folder && old.modified != r.modified)
            detail.emplace(MsgId::BaselineModified, timeText(old.modified), timeText(r.modified));
        if (detail && !laidIn.count(key) && !modifierMade(key))
            check.differences.push_back(
                {Kind::Changed, path, r.folder, cleanerMoves(path, r.folder, own), *detail});
    }
    for (const auto& [key, value] : *baseline)
        if (!now.count(key) && !parked.count(key))
            check.differences.push_back(
                {Kind::Disappeared, value.first, value.second.folder, false});
    return check;
}

Message FolderCheck::text(const std::string& taDir) const
{
    const std::string folder = platform::shownPath(taDir);
    if (!hasBaseline)
        return Message(MsgId::BaselineNone, folder);
    Message out(MsgId::Sequence,
                Message(MsgId::BaselineHead, folder, timeText(takenAt * 1000000000), entries),
                "\r\n");
    if (!error.ok())
        return out.add("\r\n").add(Message(MsgId::BaselineUnreadable, error));
    if (differences.empty())
        return out.add("\r\n").add(Message(MsgId::BaselineNothing));
    using Kind = FolderDifference::Kind;
    const std::pair<Kind, MsgId> sections[] = {{Kind::Appeared, MsgId::BaselineAppeared},
                                               {Kind::Disappeared, MsgId::BaselineDisappeared},
                                               {Kind::Changed, MsgId::BaselineChanged}};
    bool anyCleaned = false;
    for (const auto& [kind, title] : sections) {
        Message lines(MsgId::Sequence);
        // The title carries the count, so a section's lines are gathered first and added after it;
        // an empty section is left out altogether.
        size_t n = 0;
        for (const auto& d : differences) {
            if (d.kind != kind)
                continue;
            ++n;
            const std::string path = d.path + (d.folder ? "\\" : "");
            // checkGameFolder sets a detail for Changed entries only; the others keep the Empty
            // default.
            const bool detailed = d.detail.id() != MsgId::Empty;
            anyCleaned = anyCleaned || d.cleanerMoves;
            lines.add("\r\n  ");
            if (detailed && d.cleanerMoves)
                lines.add(Message(MsgId::BaselineEntryDetailMarked, path, d.detail));
            else if (detailed)
                lines.add(Message(MsgId::BaselineEntryDetail, path, d.detail));
            else if (d.cleanerMoves)
                lines.add(Message(MsgId::BaselineEntryMarked, path));
            else
                lines.add(path);
        }
        if (n)
            out.add("\r\n").add(Message(title, n)).add(std::move(lines)).add("\r\n");
    }
    out.add("\r\n").add(
        Message(anyCleaned ? MsgId::BaselineDifferencesMarked : MsgId::BaselineDifferences,
                differences.size()));
    return out;
}

} // namespace korvan::engine
