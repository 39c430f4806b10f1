#include "engine/Preflight.h"

#include "engine/MoveRunner.h"
#include "fs/Disk.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace korvan::engine {

using platform::FileStamp;

namespace {

using platform::lowerByte;
using platform::NoCaseHash;

struct NoCaseEq
{
    bool operator()(std::string_view a, std::string_view b) const
    {
        return platform::equalsIgnoreCase(a, b);
    }
};
template <typename V>
using NoCaseMap = std::unordered_map<std::string_view, V, NoCaseHash, NoCaseEq>;
using NoCaseSet = std::unordered_set<std::string_view, NoCaseHash, NoCaseEq>;

// The first move to each place, ignoring case: a flat table of plan indices, as a map's
// nodes for an apply's hundred thousand moves would be the largest part of the check.
class FirstArrivals
{
public:
    explicit FirstArrivals(const MovePlan& plan) : plan_(plan) {}

    void reserve(std::size_t moves)
    {
        std::size_t size = 16;
        while (size < moves * 2)
            size <<= 1;
        slots_.assign(size, 0); // 0 is empty: plan indices start at 1
    }
    // The first move to the place of `index`, or 0 when `index` is the first (now kept).
    int add(int index)
    {
        int& slot = slots_[probe(plan_[index].toPath)];
        if (slot != 0)
            return slot;
        slot = index;
        return 0;
    }
    // The first move to `place`, or 0 when none goes there.
    int find(std::string_view place) const { return slots_.empty() ? 0 : slots_[probe(place)]; }

private:
    // The slot that holds `place`, or the empty one where it would go.
    std::size_t probe(std::string_view place) const
    {
        for (std::size_t at = NoCaseHash{}(place) & (slots_.size() - 1);;
             at = (at + 1) & (slots_.size() - 1))
            if (slots_[at] == 0 || platform::equalsIgnoreCase(plan_[slots_[at]].toPath, place))
                return at;
    }
    const MovePlan& plan_;
    std::vector<int> slots_;
};

std::string_view folderOf(std::string_view path)
{
    const size_t cut = path.find_last_of('\\');
    return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut);
}
std::string_view nameOf(std::string_view path)
{
    const size_t cut = path.find_last_of('\\');
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string under(const std::string& taDir, std::string_view relative)
{
    std::string p = taDir;
    if (!relative.empty())
        p.append("\\").append(relative);
    return p;
}

std::string shown(const std::string& taDir, std::string_view relative)
{
    return platform::shownPath(under(taDir, relative));
}

std::string megabytes(std::uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// Folders met by the check, each looked at once.
struct FolderFacts
{
    std::optional<std::uint64_t> device;
    std::optional<NoCaseSet> names; // what is in it, ignoring case; empty when missing
    std::vector<std::string> nameStore;
    std::optional<std::string> inTheWay; // a file at it or above it, where a folder must be
};

class Checker
{
public:
    Checker(const std::string& taDir, const MovePlan& plan, const PreflightOptions& options)
        : taDir_(taDir), plan_(plan), options_(options)
    {
    }

    PreflightReport run()
    {
        for (int i = 1; i <= plan_.count(); ++i)
            if (!plan_[i].stays())
                moves_.push_back(i);
        report_.stamps.resize(moves_.size());
        findCaseClashes();
        checkSources();
        checkTargets();
        checkFolders();
        checkSpace();
        if (options_.windowsNames)
            checkWindowsNames();
        checkRunningGame();
        return std::move(report_);
    }

private:
    void problem(Message text, std::vector<std::string> files)
    {
        if (files.empty())
            return;
        std::vector<Message> lines;
        lines.reserve(files.size());
        for (const std::string& file : files)
            lines.push_back(dataMessage(file));
        report_.problems.push_back(
            {english(text), std::move(files), std::move(text), std::move(lines)});
    }
    // Files, each with what is wrong with it.
    void problem(Message text, std::vector<Message> lines)
    {
        if (lines.empty())
            return;
        report_.problems.push_back(
            {english(text), englishOf(lines), std::move(text), std::move(lines)});
    }

    // Entries of the plan (moves and files that stay) that end at one place ignoring case,
    // where one of them moves: on a file system that tells letter case apart they are two
    // files, to the game one.
    void findCaseClashes()
    {
        // The first entry at each place; the rare others beside it.
        arriving_.reserve(moves_.size());
        std::vector<std::pair<std::string_view, int>> more;
        for (int i : moves_)
            if (const int first = arriving_.add(i))
                more.emplace_back(plan_[first].toPath, i);
        for (int i = 1; i <= plan_.count(); ++i) {
            const MoveEntry& e = plan_[i];
            if (!e.stays() || e.toPath.empty())
                continue;
            if (const int first = arriving_.find(e.toPath))
                more.emplace_back(plan_[first].toPath, i);
        }
        NoCaseMap<std::vector<int>> at;
        for (const auto& [to, i] : more) {
            auto& entries = at[to];
            if (entries.empty())
                entries.push_back(arriving_.find(to));
            entries.push_back(i);
        }
        std::vector<std::string> files;
        for (const auto& [to, entries] : at) {
            clashing_.insert(to);
            files.push_back(clashLine(to, entries));
        }
        findCaseClashesBeyondAscii(files);
        std::sort(files.begin(), files.end());
        problem(Message(MsgId::PreflightCaseTwins), std::move(files));
    }

    // On a file system that folds case beyond ASCII (NTFS, exFAT, FAT), names differing in a
    // letter such as "Ä" / "ä" are one place too. Only places with such a letter can meet
    // another that ASCII folding keeps apart.
    void findCaseClashesBeyondAscii(std::vector<std::string>& files)
    {
        auto beyondAscii = [](std::string_view s) {
            return std::any_of(s.begin(), s.end(),
                               [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        };
        std::map<std::string, std::vector<int>> byUpper;
        bool any = false;
        for (int i = 1; i <= plan_.count(); ++i) {
            const MoveEntry& e = plan_[i];
            if (!e.toPath.empty() && beyondAscii(e.toPath)) {
                any = true;
                byUpper[platform::upcaseName(e.toPath)].push_back(i);
            }
        }
        if (!any || !(options_.caseBeyondAscii ? *options_.caseBeyondAscii
                                               : fs::foldsCaseBeyondAscii(taDir_)))
            return;
        for (const auto& named : byUpper) {
            const auto& entries = named.second; // a structured binding no lambda may capture yet
            const bool moves = std::any_of(entries.begin(), entries.end(),
                                           [&](int i) { return !plan_[i].stays(); });
            const bool apart = std::any_of(entries.begin(), entries.end(), [&](int i) {
                return !platform::equalsIgnoreCase(plan_[i].toPath, plan_[entries[0]].toPath);
            });
            if (!moves || !apart)
                continue;
            for (int i : entries)
                clashing_.insert(plan_[i].toPath);
            files.push_back(clashLine(plan_[entries[0]].toPath, entries));
        }
    }

    // One place and the entries that meet there: `to: "a", "b" and "c"`.
    std::string clashLine(std::string_view to, const std::vector<int>& entries) const
    {
        std::string line = shown(taDir_, to) + ":";
        for (size_t j = 0; j < entries.size(); ++j)
            line.append(j == 0                    ? " \""
                        : j + 1 == entries.size() ? " and \""
                                                  : ", \"")
                .append(plan_[entries[j]].fromPath)
                .append("\"");
        return line;
    }

    // Whether a move takes a file away from `path` (asked only for places found taken).
    bool leaves(std::string_view path)
    {
        if (leaving_.empty())
            for (int i : moves_)
                leaving_.insert(plan_[i].fromPath);
        return leaving_.count(path) != 0;
    }

    void checkSources()
    {
        // One opening of each source folder: a release's files come one after another. The
        // folders go in slices, so the names and stamps in flight stay a slice's, not the
        // whole plan's once more.
        constexpr size_t kSliceNames = 8192;
        std::vector<std::string> missing;
        size_t k = 0;
        for (size_t next = 0; next < moves_.size();) {
            std::vector<platform::NamesInFolder> batch;
            for (size_t names = 0; next < moves_.size() && names < kSliceNames;) {
                const std::string_view folder = folderOf(plan_[moves_[next]].fromPath);
                platform::NamesInFolder group{under(taDir_, folder), {}};
                for (; next < moves_.size() && folderOf(plan_[moves_[next]].fromPath) == folder;
                     ++next)
                    group.names.push_back(nameOf(plan_[moves_[next]].fromPath));
                names += group.names.size();
                batch.push_back(std::move(group));
            }
            for (auto& stamps : fs::stampFolders(batch)) {
                for (const FileStamp& stamp : stamps) {
                    const MoveEntry& e = plan_[moves_[k]];
                    report_.stamps[k++] = stamp;
                    if ((!stamp.found || stamp.folder) && !arriving_.find(e.fromPath))
                        missing.push_back(shown(taDir_, e.fromPath));
                }
            }
        }
        problem(Message(MsgId::PreflightGone), std::move(missing));
    }

    FolderFacts& facts(std::string_view folder)
    {
        auto it = folders_.find(folder);
        if (it == folders_.end()) {
            folderKeys_.emplace_back(folder);
            it = folders_.emplace(folderKeys_.back(), FolderFacts{}).first;
        }
        return it->second;
    }

    // A file that stands at `folder` or at a folder above it, so that the folder cannot be
    // made; empty when each part is a folder or still to be made.
    const std::string& fileInTheWay(std::string_view folder)
    {
        FolderFacts& f = facts(folder); // map references outlive a rehash
        if (!f.inTheWay) {
            f.inTheWay.emplace();
            if (!folder.empty()) {
                const FileStamp stamp = fs::stampOf(under(taDir_, folder));
                if (stamp.found && !stamp.folder)
                    *f.inTheWay = folder;
                else if (!stamp.found)
                    *f.inTheWay = fileInTheWay(folderOf(folder));
            }
        }
        return *f.inTheWay;
    }

    void checkTargets()
    {
        std::vector<std::string> taken;
        std::vector<std::string> inTheWay;
        std::string_view lastFolder = "\n";
        for (int i : moves_) {
            const MoveEntry& e = plan_[i];
            if (folderOf(e.toPath) != lastFolder) { // a release's files share their folders
                lastFolder = folderOf(e.toPath);
                const std::string& file = fileInTheWay(lastFolder);
                if (!file.empty() && !leaves(file))
                    inTheWay.push_back(shown(taDir_, file));
            }
            FolderFacts& f = facts(folderOf(e.toPath));
            if (!f.names) {
                f.names.emplace();
                if (auto listed = fs::entryNames(under(taDir_, folderOf(e.toPath)))) {
                    f.nameStore = std::move(listed.value());
                    f.names->reserve(f.nameStore.size());
                    for (const auto& n : f.nameStore)
                        f.names->insert(n);
                }
            }
            // A place is free when nothing is there, or what is there moves away first.
            if (f.names->count(nameOf(e.toPath)) && !leaves(e.toPath) && !clashing_.count(e.toPath))
                taken.push_back(shown(taDir_, e.toPath));
        }
        problem(Message(MsgId::PreflightTaken), std::move(taken));
        std::sort(inTheWay.begin(), inTheWay.end());
        inTheWay.erase(std::unique(inTheWay.begin(), inTheWay.end()), inTheWay.end());
        problem(Message(MsgId::PreflightFileForFolder), std::move(inTheWay));
    }

    void checkFolders()
    {
        NoCaseSet seen;
        std::vector<std::string> refused;
        std::vector<std::string> unknown;
        std::string_view last[2] = {{"\n"}, {"\n"}}; // a release's files share their folders
        auto check = [&](std::string_view folder, int side) {
            if (folder == last[side])
                return;
            last[side] = folder;
            if (!seen.insert(folder).second)
                return;
            const auto writable = fs::canWriteFolder(under(taDir_, folder));
            if (!writable)
                unknown.push_back(writable.message());
            else if (!*writable)
                refused.push_back(shown(taDir_, folder));
        };
        for (int i : moves_) {
            check(folderOf(plan_[i].fromPath), 0);
            check(folderOf(plan_[i].toPath), 1);
        }
        problem(Message(MsgId::PreflightNoRight), std::move(refused));
        problem(Message(MsgId::PreflightRightUnknown), std::move(unknown));
    }

    std::optional<std::uint64_t> deviceOf(std::string_view folder)
    {
        FolderFacts& f = facts(folder);
        if (!f.device) {
            if (auto dev = fs::deviceOf(under(taDir_, folder)))
                f.device = *dev;
        }
        return f.device;
    }

    // Moves between file systems become copies: each target file system needs room for them.
    void checkSpace()
    {
        struct Need
        {
            std::uint64_t bytes = 0;
            size_t files = 0;
            std::string_view folder;
        };
        std::map<std::uint64_t, Need> needs;
        struct Last
        {
            std::string_view folder = "\n";
            std::optional<std::uint64_t> device;
        } lastFrom, lastTo;
        auto device = [&](Last& last, std::string_view folder) {
            if (folder != last.folder)
                last = {folder, deviceOf(folder)};
            return last.device;
        };
        for (size_t k = 0; k < moves_.size(); ++k) {
            const MoveEntry& e = plan_[moves_[k]];
            const auto from = device(lastFrom, folderOf(e.fromPath));
            const auto to = device(lastTo, folderOf(e.toPath));
            if (!from || !to || *from == *to)
                continue;
            Need& n = needs[*to];
            n.bytes += report_.stamps[k].size;
            ++n.files;
            if (n.files == 1)
                n.folder = folderOf(e.toPath);
        }
        for (const auto& [onDevice, need] : needs) {
            const std::string where = shown(taDir_, need.folder);
            const auto free = fs::freeBytes(under(taDir_, need.folder));
            if (!free) {
                problem(Message(MsgId::PreflightRoomUnknown), {free.message()});
                continue;
            }
            const auto spare =
                static_cast<std::uint64_t>(static_cast<double>(need.bytes) * options_.spareShare) +
                options_.spareBytes;
            if (need.bytes + spare <= *free)
                continue;
            problem(Message(MsgId::PreflightNoRoom, where, need.files, megabytes(need.bytes),
                            megabytes(*free), megabytes(spare)),
                    {where});
        }
    }

    void checkWindowsNames()
    {
        std::vector<Message> bad;
        std::vector<std::string> tooLong;
        constexpr size_t kPathLimit = 259; // MAX_PATH less the final NUL, in UTF-16 units
        const size_t taDirUnits = platform::utf16Length(taDir_);
        for (int i : moves_) {
            const std::string_view to = plan_[i].toPath;
            size_t start = 0;
            while (start <= to.size()) {
                size_t end = to.find('\\', start);
                if (end == std::string_view::npos)
                    end = to.size();
                if (const auto why = windowsNameFault(to.substr(start, end - start))) {
                    bad.push_back(Message(MsgId::NamedWhy, shown(taDir_, to), Message(*why)));
                    break;
                }
                start = end + 1;
            }
            if (taDirUnits + 1 + platform::utf16Length(to) > kPathLimit)
                tooLong.push_back(shown(taDir_, to));
        }
        problem(Message(MsgId::PreflightWindowsNames), std::move(bad));
        problem(Message(MsgId::PreflightTooLong), std::move(tooLong));
    }

    void checkRunningGame()
    {
        if (moves_.empty())
            return; // nothing moves under it
        // The game, and every program the setup moves.
        std::vector<platform::NativePath> programs{platform::toNative(under(taDir_, "totala.exe"))};
        NoCaseSet programNames{"totala.exe"};
        for (int i : moves_) {
            const MoveEntry& e = plan_[i];
            if (!platform::endsWithIgnoreCase(e.fromPath, ".exe"))
                continue;
            programs.push_back(platform::toNative(under(taDir_, e.fromPath)));
            programNames.insert(nameOf(e.fromPath));
            programNames.insert(nameOf(e.toPath));
        }
        auto list = options_.processes();
        if (!list) {
            problem(Message(MsgId::PreflightRunningUnknown), {list.message()});
            return;
        }
        std::vector<Message> running;
        for (const auto& p : list.value()) {
            std::vector<platform::NativePath> named;
            if (!p.image.empty())
                named.push_back(p.image);
            if (!p.commandWord.empty())
                named.push_back(programNamedBy(p.commandWord, taDir_));
            for (const auto& candidate : named) {
                // In UTF-8: any process's name may hold what the ANSI code page cannot.
                const std::string path = platform::toProgramPath(candidate);
                const std::string name(nameOf(path));
                if (candidate.empty() || !programNames.count(name))
                    continue;
                const bool match =
                    std::any_of(programs.begin(), programs.end(), [&](const auto& program) {
                        return fs::sameFile(candidate, program);
                    });
                if (match) {
                    running.push_back(
                        Message(MsgId::RunningProcess, platform::shownPath(path), p.pid));
                    break;
                }
            }
        }
        problem(Message(MsgId::PreflightRunning), std::move(running));
    }

    const std::string& taDir_;
    const MovePlan& plan_;
    const PreflightOptions& options_;
    PreflightReport report_;
    std::vector<int> moves_;
    FirstArrivals arriving_{plan_}; // place -> the first move there
    NoCaseSet clashing_, leaving_;
    std::deque<std::string> folderKeys_; // the folders_ keys' text, never moved
    NoCaseMap<FolderFacts> folders_;
};

} // namespace

Message PreflightReport::shown() const
{
    constexpr size_t kShown = 12;
    Message problemsText(MsgId::Sequence);
    for (const auto& p : problems) {
        problemsText.add("\r\n\r\n").add(p.message);
        for (size_t i = 0; i < p.lines.size() && i < kShown; ++i)
            problemsText.add("\r\n    ").add(p.lines[i]);
        if (p.files.size() > kShown)
            problemsText.add("\r\n    ").add(Message(MsgId::AndMore, p.files.size() - kShown));
    }
    return Message(MsgId::PreflightReport, problemsText);
}

std::string PreflightReport::message() const
{
    return english(shown());
}

PreflightReport preflight(const std::string& taDir, const MovePlan& plan,
                          const PreflightOptions& options)
{
    return Checker(taDir, plan, options).run();
}

std::optional<PreflightReport> checkBeforeApply(Host& host, const std::string& taDir,
                                                const MovePlan& plan,
                                                const PreflightOptions& options)
{
    PreflightReport report = preflight(taDir, plan, options);
    if (!report.passed() && !host.askContinue(report.shown()))
        return std::nullopt;
    return report;
}

} // namespace korvan::engine
