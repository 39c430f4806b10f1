#include "conflict/WeaponIdFinder.h"

#include "conflict/ExtractQueue.h"
#include "conflict/HpiArchive.h"
#include "fs/Disk.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

namespace korvan::conflict {

namespace {

using platform::endsWithIgnoreCase;
using platform::startsWithIgnoreCase;

constexpr int kTableSize = 257; // IDs 0 to 256; only 0 to 255 are reported
constexpr int kReported = 256;
const char* const kUnused = "Unused";
constexpr std::string_view kIdKey = "id=";
// Past every ID the table holds; keeps a long run of digits from overflowing.
constexpr std::int64_t kNumberCap = 1'000'000'000'000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Removes what the game's reader takes for comments: "//" to the end of the line and "/*"
// to the next "*/", which may be lines later (`inBlock` carries it), scanning left to right
// so a "/*" inside a "//" comment opens nothing. `kept` holds the text when some was cut.
std::string_view withoutComments(std::string_view line, bool& inBlock, std::string& kept)
{
    if (!inBlock) {
        // Most lines hold no comment, or end in a "//" one before any "/*": the text before
        // it is the line's own, no copy needed.
        std::size_t slash = line.find('/');
        while (slash != std::string_view::npos && slash + 1 < line.size() &&
               line[slash + 1] != '/' && line[slash + 1] != '*')
            slash = line.find('/', slash + 1);
        if (slash == std::string_view::npos || slash + 1 >= line.size())
            return line;
        if (line[slash + 1] == '/')
            return line.substr(0, slash);
    }
    kept.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (inBlock) {
            const std::size_t end = line.find("*/", i);
            if (end == std::string_view::npos)
                return kept;
            inBlock = false;
            i = end + 2;
            continue;
        }
        if (line[i] == '/' && i + 1 < line.size()) {
            if (line[i + 1] == '/')
                return kept;
            if (line[i + 1] == '*') {
                inBlock = true;
                i += 2;
                continue;
            }
        }
        kept += line[i++];
    }
    return kept;
}

// The number at the start of `text`: blanks (spaces and tabs) skipped, an optional sign,
// digits with at most one decimal point, stopping at the first character that cannot go on;
// no number is 0. Rounded to the nearest whole number, a half to the even neighbour.
std::int64_t readNumber(std::string_view text)
{
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t whole = 0;
    bool point = false;
    int firstDecimal = -1;     // the tenths digit decides the rounding ...
    bool laterNonZero = false; // ... with any non-zero digit after it
    for (;;) {
        skipBlanks();
        if (i >= text.size())
            break;
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!point)
                whole = std::min(whole * 10 + (c - '0'), kNumberCap);
            else if (firstDecimal < 0)
                firstDecimal = c - '0';
            else if (c != '0')
                laterNonZero = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (firstDecimal > 5 || (firstDecimal == 5 && (laterNonZero || whole % 2 == 1)))
        ++whole;
    return negative ? -whole : whole;
}

// What one weapon file adds to the report, kept instead of its text: the IDs it books in
// order, each under a name of its own or under the name the file before it left, and the
// name it leaves for the next file. The bookings are packed into bytes: two of ID, then
// the name's length plus one as a variable-length number (0: the name carried in), then
// the name.
struct WeaponScan
{
    std::string bookings;
    std::optional<std::string> leaves; // the last header's name

    void book(int id, const std::string* name)
    {
        bookings += static_cast<char>(id & 0xFF);
        bookings += static_cast<char>(id >> 8);
        std::size_t v = name ? name->size() + 1 : 0;
        do {
            bookings += static_cast<char>((v & 0x7F) | (v > 0x7F ? 0x80 : 0));
            v >>= 7;
        } while (v);
        if (name)
            bookings += *name;
    }
};

// Reads a weapon file's lines as they come, in pieces of any size (CR LF, CR or LF end a
// line, as everywhere), and keeps only what the report needs. Runs on worker threads: it
// touches nothing but itself.
class WeaponScanner
{
public:
    void feed(std::string_view bytes)
    {
        if (bytes.empty())
            return;
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        if (skipLf_ && *p == '\n')
            ++p;
        skipLf_ = false;
        // The next CR, LF and "/" at or after `p` (`end`: none), each found by a search of its
        // own: most lines are keys that matter neither as a header, an ID nor a comment, and
        // only their first non-blank character is looked at.
        auto next = [end](const char* from, char c) {
            const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
            return at ? static_cast<const char*>(at) : end;
        };
        const char* cr = next(p, '\r');
        const char* lf = next(p, '\n');
        const char* slashAt = next(p, '/');
        while (p < end) {
            const char* s = p;
            while (s < end && isBlank(*s))
                ++s;
            const char first = s < end ? *s : '\0';
            if (cr < p)
                cr = next(p, '\r');
            if (lf < p)
                lf = next(p, '\n');
            if (slashAt < p)
                slashAt = next(p, '/');
            const char* e = std::min(cr, lf);
            const bool slash = slashAt < e;
            if (e == end) {
                partial_.append(p, end);
                return;
            }
            if (!partial_.empty()) {
                partial_.append(p, e);
                line(partial_);
                partial_.clear();
            } else if (slash || inBlock_ || first == '[' || first == 'i' || first == 'I') {
                line({p, static_cast<std::size_t>(e - p)});
            }
            p = e + 1;
            if (*e == '\r') {
                if (p == end)
                    skipLf_ = true;
                else if (*p == '\n')
                    ++p;
            }
        }
    }

    WeaponScan finish()
    {
        if (!partial_.empty())
            line(partial_);
        partial_.clear();
        if (haveName_)
            scan_.leaves = name_;
        scan_.bookings.shrink_to_fit();
        return std::move(scan_);
    }

private:
    void line(std::string_view raw) { scanLine(withoutComments(raw, inBlock_, kept_)); }

    void scanLine(std::string_view line)
    {
        std::size_t begin = 0;
        while (begin < line.size() && isBlank(line[begin]))
            ++begin;
        std::size_t end = line.size();
        while (end > begin && (isBlank(line[end - 1]) || line[end - 1] == ';'))
            --end;
        const std::string_view text(line.data() + begin, end - begin);
        if (text.empty())
            return;
        if (text.front() == '[') {
            // A line that is only "[" has no name between brackets: the name becomes empty.
            name_ = text.size() >= 2 ? std::string(text.substr(1, text.size() - 2)) : "";
            haveName_ = true;
            return;
        }
        if (!startsWithIgnoreCase(text, kIdKey))
            return;
        const std::int64_t id = readNumber(text.substr(kIdKey.size()));
        // The table has no slot for other IDs: the line is passed over.
        if (id < 0 || id >= kTableSize)
            return;
        scan_.book(static_cast<int>(id), haveName_ ? &name_ : nullptr);
    }

    std::string partial_;  // a line not yet ended
    bool skipLf_ = false;  // the last piece ended in CR: an LF first belongs to it
    bool inBlock_ = false; // a comment left open ends with its file
    std::string kept_;
    std::string name_;
    bool haveName_ = false;
    WeaponScan scan_;
};

// Each booking of a file that starts with the current name `carried`.
template <class Book>
void forEachBooking(const WeaponScan& scan, std::string_view carried, Book book)
{
    const std::string_view b = scan.bookings;
    for (std::size_t i = 0; i + 2 < b.size();) {
        const int id =
            static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8);
        i += 2;
        std::size_t v = 0;
        for (int shift = 0;; shift += 7) {
            const auto c = static_cast<unsigned char>(b[i++]);
            v |= std::size_t{c & 0x7Fu} << shift;
            if (!(c & 0x80))
                break;
        }
        const std::string_view weapon = v == 0 ? carried : b.substr(i, v - 1);
        if (v)
            i += v - 1;
        book(static_cast<std::size_t>(id), weapon);
    }
}

// The same, the current name then the one the file leaves: it is not reset between files.
template <class Book>
void forEachBooking(const WeaponScan& scan, std::string& currentName, Book book)
{
    forEachBooking(scan, std::string_view(currentName), book);
    if (scan.leaves)
        currentName = *scan.leaves;
}

void applyScan(const WeaponScan& scan, std::string& currentName,
               std::vector<std::string>& weaponIDs)
{
    forEachBooking(scan, currentName, [&](std::size_t id, std::string_view weapon) {
        bookWeapon(weaponIDs[id], weapon);
    });
}

// The report: `head`, then for each reported ID its line, the files' bookings taken in
// `inOrder`'s order (the current name carried from file to file). On the workers: each reads
// the bookings of a share of the files, then each takes a share of the IDs, whose lines are
// independent of each other, and writes them straight into their place in the report.
// `meanwhile` runs on the calling thread while the workers start.
std::string buildReport(WorkerPool& pool, std::string head,
                        const std::vector<const WeaponScan*>& inOrder, int* clashes,
                        const std::function<void()>& meanwhile)
{
    // The name each file starts with: the last one a file before it left.
    std::vector<std::string_view> carried(inOrder.size());
    {
        std::string_view current;
        for (std::size_t i = 0; i < inOrder.size(); ++i) {
            carried[i] = current;
            if (inOrder[i]->leaves)
                current = *inOrder[i]->leaves;
        }
    }
    // A job for every 128 KiB of bookings, up to one a thread: waking a worker costs about
    // as much as a smaller job, and a small report is built on this thread alone.
    std::size_t bookingBytes = 0;
    for (const WeaponScan* scan : inOrder)
        bookingBytes += scan->bookings.size();
    const std::size_t jobs =
        std::clamp<std::size_t>(bookingBytes >> 17, 1, std::max(1u, pool.threads()));
    auto share = [jobs](std::size_t job, std::size_t count) {
        return std::pair{job * count / jobs, (job + 1) * count / jobs};
    };
    // The names booked under each ID by each share of the files, in order.
    using Names = std::array<std::vector<std::string_view>, kReported>;
    std::vector<Names> booked(jobs);
    pool.runAll(
        jobs,
        [&](std::size_t job) {
            const auto [first, last] = share(job, inOrder.size());
            Names& names = booked[job];
            for (std::size_t i = first; i < last; ++i)
                forEachBooking(*inOrder[i], carried[i],
                               [&](std::size_t id, std::string_view weapon) {
                                   if (id < kReported)
                                       names[id].push_back(weapon);
                               });
        },
        meanwhile);
    // Each line's names start at the first that is not "Unused": until then, a name that is
    // itself "Unused" leaves the entry as it was.
    constexpr std::string_view kConflict = " *CONFLICT* ";
    // Whether the line names more than one weapon.
    auto forEachName = [&](std::size_t id, auto put) {
        bool any = false;
        bool clash = false;
        for (const Names& names : booked)
            for (const std::string_view name : names[id]) {
                if (!any && name == kUnused)
                    continue;
                if (any) {
                    put(kConflict);
                    clash = true;
                }
                put(name);
                any = true;
            }
        if (!any)
            put(kUnused);
        return clash;
    };
    std::vector<std::size_t> length(kReported);
    std::vector<char> clashed(kReported, 0);
    pool.runAll(jobs, [&](std::size_t job) {
        const auto [first, last] = share(job, kReported);
        for (std::size_t id = first; id < last; ++id) {
            std::size_t n = 0;
            putReportLine([&n](std::string_view text) { n += text.size(); }, static_cast<int>(id),
                          [&](auto& put) { clashed[id] = forEachName(id, put); });
            length[id] = n;
        }
    });
    if (clashes)
        *clashes = static_cast<int>(std::count(clashed.begin(), clashed.end(), 1));
    std::vector<std::size_t> at(kReported + 1, head.size());
    for (int id = 0; id < kReported; ++id)
        at[id + 1] = at[id] + length[id];
    std::string report = std::move(head);
    report.resize(at[kReported]);
    pool.runAll(jobs, [&](std::size_t job) {
        const auto [first, last] = share(job, kReported);
        for (std::size_t id = first; id < last; ++id) {
            char* out = report.data() + at[id];
            auto put = [&out](std::string_view text) {
                out = std::copy(text.begin(), text.end(), out);
            };
            putReportLine(put, static_cast<int>(id), [&](auto& p) { forEachName(id, p); });
        }
    });
    return report;
}

// What the weapon files written to the scratch folder add to the report, by their path below
// it in lower case.
using Scanned = std::map<std::string, WeaponScan>;

std::string scannedKey(std::string_view path)
{
    std::string key = platform::asciiLower(path);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

// Whether every file system the game runs on stores a name in the scratch folder exactly as
// it is spelled, so that the folder would list it so: printable ASCII without what Windows
// refuses or turns into something else (a trailing dot or blank, a device name, "~" of a
// short name), not hidden (a leading dot), and short.
bool storedAsSpelled(std::string_view name)
{
    constexpr std::size_t kLongest = 96;
    if (name.empty() || name.size() > kLongest || name.front() == '.' || name.back() == '.' ||
        name.back() == ' ')
        return false;
    for (const char c : name)
        if (c < 0x20 || c > 0x7E ||
            std::string_view("<>:\"/\\|?*~").find(c) != std::string_view::npos)
            return false;
    std::string stem = platform::asciiLower(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    for (const char* device : {"con", "prn", "aux", "nul"})
        if (stem == device)
            return false;
    return !(stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) &&
             stem[3] >= '0' && stem[3] <= '9');
}

// The worker's part of a scan: the decoded pieces fed to a scanner, its result left in
// `scan` (empty when the file was too large to scan).
auto scanInto(const std::shared_ptr<std::optional<WeaponScan>>& scan)
{
    return [scan](const std::vector<std::string>& pieces) {
        try {
            WeaponScanner scanner;
            for (const auto& piece : pieces)
                scanner.feed(piece);
            *scan = scanner.finish();
        } catch (const std::bad_alloc&) {
            scan->reset();
        }
    };
}

// The scratch folder's "weapons" as the extraction leaves it, kept here instead of on the
// disk for the names it stores as spelled: those files are scanned as they decode and never
// written. Which name, which copy and which failure count is what the disk would give: the
// first spelling stays, a later copy replaces the bytes, a file whose place a folder took (or
// a folder whose place a file took) is not written. Names the disk might store otherwise
// still go to the disk, so the two never meet.
struct ScratchWeapons
{
    struct File
    {
        std::string name;               // as the first copy spelled it
        std::optional<WeaponScan> scan; // empty: too large to scan, read as no file
    };
    std::map<std::string, File> files; // by lower-case name
    std::set<std::string> folders;     // of deeper entries, by lower-case name
    Scanned onDisk;                    // what the files written to the disk add
};

// The entry a listed entry of an extraction of `folder`'s `extension` files stands for (the
// first of its path, ignoring case); none when it is no such file or its path is unsafe.
std::optional<std::size_t> folderEntry(const HpiArchive& archive, const HpiEntry& entry,
                                       const std::string& folder, const std::string& extension)
{
    const std::string& name = entry.path;
    if (entry.folder || !startsWithIgnoreCase(name, folder) || !endsWithIgnoreCase(name, extension))
        return std::nullopt;
    // An entry's path comes from outside: one that could leave the destination (an absolute
    // path, an empty, "." or ".." name, a ":") is never written.
    if (!platform::isSafeRelativePath(name))
        return std::nullopt;
    // Only entries inside the folder: a root entry that merely starts like it
    // ("downloader.exe" for "download") would land beside the game's own files and replace
    // one of them, where nothing takes it away again.
    if (!folder.empty() && (name.size() <= folder.size() ||
                            (name[folder.size()] != '\\' && name[folder.size()] != '/')))
        return std::nullopt;
    const auto index = archive.find(name);
    if (!index || archive.isFolder(*index))
        return std::nullopt;
    return index;
}

// Queues the folder's files of the archive to be written below `base`; the queue (the
// archive set with use()) hands them back.
void extractFolder(const fs::FileOps& files, ExtractQueue& queue, HpiArchive& archive,
                   const std::string& folder, const std::string& extension, const std::string& base,
                   std::vector<std::string>* failures)
{
    (void)fs::makeFolders(base + "\\" + folder);
    for (std::size_t i = 0; i < archive.entryCount(); ++i) {
        const HpiEntry entry = archive.entry(i);
        files.host().pump();
        if (const auto index = folderEntry(archive, entry, folder, extension))
            queue.extractTo(*index, base + "\\" + entry.path, [failures](ExtractQueue::File& file) {
                if (failures && file.decoded && !file.ok)
                    failures->push_back(file.error);
            });
    }
}

constexpr const char* kWeaponFolder = "weapons";
constexpr const char* kWeaponExtension = "tdf";

// How the check takes a file of the scratch folder's "weapons": kept here, scanned as it
// decodes and never written (`key` its name in lower case); an entry deeper down that only
// makes the folder `key` once it decodes; or written to the disk and read from there.
struct WeaponPlace
{
    enum class Kind : std::uint8_t
    {
        Kept,
        Folder,
        Disk
    };
    Kind kind = Kind::Disk;
    std::string key;
    std::string_view spelled; // the name below "weapons", the first of a deeper path
};

WeaponPlace weaponPlace(std::string_view path, bool keepHere)
{
    const std::string_view inFolder = path.substr(std::string_view(kWeaponFolder).size() + 1);
    const std::size_t cut = inFolder.find_first_of("\\/");
    const std::string_view first = inFolder.substr(0, cut);
    if (!keepHere || !storedAsSpelled(first))
        return {};
    return {cut == std::string_view::npos ? WeaponPlace::Kind::Kept : WeaponPlace::Kind::Folder,
            platform::asciiLower(first), first};
}

// One weapon file of an archive that the check keeps here, in the archive's order.
struct WeaponEntry
{
    std::size_t index = 0;
    WeaponPlace::Kind kind = WeaponPlace::Kind::Kept;
    std::string key;
    std::string spelled;
    bool decoded = false;           // false: it adds nothing, as a file never written
    std::optional<WeaponScan> scan; // empty: too large to scan, read as no file
};

// One archive's part of the check. The worker that takes it opens it and lists its weapon
// files; then that worker and any without an archive of their own scan them, each file
// into its own slot, so they are booked in the archive's order whoever scanned them.
struct ArchiveShare
{
    std::string name;
    std::mutex lock;                     // over `archive` once listed
    std::shared_ptr<HpiArchive> archive; // let go once scanned, unless files go to the disk
    bool toDisk = false;                 // some of its weapon files are written to the disk
    std::vector<WeaponEntry> entries;    // let go once booked
    std::size_t count = 0;               // of `entries` as listed
    std::atomic<std::size_t> next{0};    // the next entry to scan
    std::atomic<std::size_t> done{0};
    bool opened = false;
    std::atomic<bool> listed{false}; // `archive`, `opened`, `toDisk` and `entries` are set
    bool finished = false;           // every entry scanned (under the scan's booking lock)
};

// Decodes one entry in pieces of a few chunks, feeding a kept file's to its scanner, so a
// worker holds one piece at a time whatever the file's size.
void scanEntry(HpiArchive& archive, HpiArchive::Reader& reader, WeaponEntry& entry,
               std::string& piece)
{
    constexpr std::uint64_t kPieceChunks = 4;
    HpiArchive::ChunkPlan plan;
    std::string error;
    WeaponScanner scanner;
    bool scanning = entry.kind == WeaponPlace::Kind::Kept;
    try {
        if (!archive.planChunks(reader, entry.index, plan, error))
            return;
        for (std::uint64_t first = 0; first < plan.chunks; first += kPieceChunks) {
            piece.clear();
            std::uint64_t failed = 0;
            if (!archive.decodeChunks(reader, plan, first,
                                      std::min(plan.chunks, first + kPieceChunks), piece, failed,
                                      error))
                return;
            if (scanning) {
                try {
                    scanner.feed(piece);
                } catch (const std::bad_alloc&) {
                    scanning = false;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        return; // not decoded: nothing of it would have been written
    }
    entry.decoded = true;
    if (scanning) {
        try {
            entry.scan = scanner.finish();
        } catch (const std::bad_alloc&) {
            entry.scan.reset();
        }
    }
}

// What an archive's kept files leave in the scratch folder, booked after the archives before
// it: the first spelling stays, a later copy replaces the bytes, and a file and a folder of
// one name keep each other out.
void bookKept(std::vector<WeaponEntry>& entries, ScratchWeapons& scratch)
{
    for (WeaponEntry& e : entries) {
        if (!e.decoded)
            continue; // nothing written: an earlier copy stays
        if (e.kind == WeaponPlace::Kind::Folder) {
            if (!scratch.files.count(e.key))
                scratch.folders.insert(std::move(e.key));
            continue;
        }
        if (scratch.folders.count(e.key))
            continue;
        auto [it, fresh] = scratch.files.try_emplace(std::move(e.key));
        if (fresh)
            it->second.name = std::move(e.spelled);
        it->second.scan = std::move(e.scan);
    }
}

// The archives' weapon files scanned on every thread of `pool`: each worker takes the next
// archive not yet taken, and once none is left helps with the one that has most files left,
// so one large archive still spreads over the workers. Each archive scanned is booked into
// `kept` as soon as those before it are, by the worker that finished it. Only the calling
// thread pumps.
class ArchiveScan
{
public:
    ArchiveScan(Host& host, std::string taDir, const fs::NameList& names, bool keepHere,
                ScratchWeapons& kept)
        : host_(host), taDir_(std::move(taDir)), keepHere_(keepHere), kept_(kept),
          shares_(static_cast<std::size_t>(names.count()))
    {
        std::size_t a = 0;
        for (const std::string& name : names)
            shares_[a++].name = name;
    }

    std::vector<ArchiveShare>& run(WorkerPool& pool)
    {
        // A job is any thread's, the calling thread's too: only that one pumps.
        const std::thread::id caller = std::this_thread::get_id();
        pool.runAll(pool.threads(),
                    [this, caller](std::size_t) { work(std::this_thread::get_id() == caller); });
        // What a worker could not finish (it ran out of memory) is booked as it stands.
        std::lock_guard hold(bookLock_);
        for (; booked_ < shares_.size(); ++booked_)
            book(shares_[booked_]);
        return shares_;
    }

private:
    void work(bool pumps)
    {
        for (std::size_t a; (a = nextArchive_++) < shares_.size();) {
            list(shares_[a]);
            scan(shares_[a], pumps);
        }
        for (;;) {
            ArchiveShare* most = nullptr;
            std::size_t mostLeft = 0;
            for (ArchiveShare& share : shares_) {
                if (!share.listed.load(std::memory_order_acquire))
                    continue;
                const std::size_t next = share.next.load(std::memory_order_relaxed);
                const std::size_t left = share.count - std::min(next, share.count);
                if (left > mostLeft) {
                    most = &share;
                    mostLeft = left;
                }
            }
            if (most)
                scan(*most, pumps);
            else if (listing_.load(std::memory_order_acquire) == 0)
                return;
            else
                std::this_thread::yield(); // an archive being listed may bring work
        }
    }

    void list(ArchiveShare& share)
    {
        ++listing_;
        std::shared_ptr<HpiArchive> archive;
        try {
            std::string error;
            archive = HpiArchive::open(taDir_ + "\\" + share.name, error);
            share.opened = archive != nullptr;
            for (std::size_t i = 0; archive && i < archive->entryCount(); ++i) {
                const HpiEntry entry = archive->entry(i);
                const auto index = folderEntry(*archive, entry, kWeaponFolder, kWeaponExtension);
                if (!index)
                    continue;
                WeaponPlace place = weaponPlace(entry.path, keepHere_);
                if (place.kind == WeaponPlace::Kind::Disk)
                    share.toDisk = true;
                else
                    share.entries.push_back({*index, place.kind, std::move(place.key),
                                             std::string(place.spelled), false, std::nullopt});
            }
        } catch (const std::bad_alloc&) {
            // What could be listed is checked; the rest is passed over.
        }
        {
            std::lock_guard hold(share.lock);
            if (!share.entries.empty() || share.toDisk)
                share.archive = std::move(archive);
        }
        share.count = share.entries.size();
        share.listed.store(true, std::memory_order_release);
        --listing_;
        if (share.count == 0)
            finished(share);
    }

    // Books the archives finished in an unbroken run from the first not yet booked.
    void finished(ArchiveShare& share)
    {
        std::lock_guard hold(bookLock_);
        share.finished = true;
        for (; booked_ < shares_.size() && shares_[booked_].finished; ++booked_)
            book(shares_[booked_]);
    }

    void book(ArchiveShare& share)
    {
        try {
            bookKept(share.entries, kept_);
        } catch (const std::bad_alloc&) {
            // The files not booked are passed over, as files that cannot be read.
        }
        std::vector<WeaponEntry>().swap(share.entries);
    }

    void scan(ArchiveShare& share, bool pumps)
    {
        std::shared_ptr<HpiArchive> archive;
        {
            std::lock_guard hold(share.lock);
            archive = share.archive;
        }
        if (!archive)
            return;
        std::unique_ptr<HpiArchive::Reader> reader;
        try {
            reader = archive->reader();
        } catch (const std::bad_alloc&) {
            return; // the files are left to the other workers
        }
        std::string piece;
        for (std::size_t i; (i = share.next++) < share.count;) {
            try {
                scanEntry(*archive, *reader, share.entries[i], piece);
            } catch (const std::exception&) {
                // Not decoded: it adds nothing, as a file that could not be written.
            }
            if (pumps)
                host_.pump();
            if (++share.done == share.count) {
                if (!share.toDisk) {
                    std::lock_guard hold(share.lock);
                    share.archive.reset();
                }
                finished(share);
            }
        }
    }

    Host& host_;
    const std::string taDir_;
    const bool keepHere_;
    ScratchWeapons& kept_;
    std::vector<ArchiveShare> shares_;
    std::mutex bookLock_;
    std::size_t booked_ = 0; // the archives before it are booked (under bookLock_)
    std::atomic<std::size_t> nextArchive_{0};
    std::atomic<int> listing_{0};
};

// Queues the archive's weapon files that go to the disk (see weaponPlace), each scanned as it
// decodes, what it adds kept under its path once it is written.
void queueToDisk(const fs::FileOps& files, ExtractQueue& queue, HpiArchive& archive,
                 const std::string& base, bool keepHere, Scanned& scanned)
{
    for (std::size_t i = 0; i < archive.entryCount(); ++i) {
        const HpiEntry entry = archive.entry(i);
        files.host().pump();
        const auto index = folderEntry(archive, entry, kWeaponFolder, kWeaponExtension);
        if (!index || weaponPlace(entry.path, keepHere).kind != WeaponPlace::Kind::Disk)
            continue;
        auto scan = std::make_shared<std::optional<WeaponScan>>();
        queue.extractTo(
            *index, base + "\\" + entry.path,
            [key = scannedKey(entry.path), scan, &scanned](ExtractQueue::File& file) {
                if (!file.decoded)
                    return; // nothing reached the disk
                if (file.ok && *scan)
                    scanned[key] = std::move(**scan);
                else
                    scanned.erase(key); // the disk holds what a failed write left: read it
            },
            scanInto(scan));
    }
}

// The entries decode on the pool and come back in the archive's order, so a later entry of
// one path still replaces an earlier one.
void extractFolderNow(const fs::FileOps& files, const std::string& taDir, WorkerPool& pool,
                      HpiArchive& archive, const std::string& folder, const std::string& extension,
                      const std::string& destination, bool inDataDirectory,
                      std::vector<std::string>* failures)
{
    const std::string dest = inDataDirectory ? "Korvan\\" + destination : destination;
    ExtractQueue queue(pool);
    queue.use(archive);
    extractFolder(files, queue, archive, folder, extension,
                  dest.empty() ? taDir : taDir + "\\" + dest, failures);
    queue.finish();
}

} // namespace

void extractHPIFolder(const fs::FileOps& files, const std::string& taDir, WorkerPool& pool,
                      HpiArchive& archive, const std::string& folder, const std::string& extension,
                      const std::string& destination, bool inDataDirectory,
                      std::vector<std::string>* failures)
{
    extractFolderNow(files, taDir, pool, archive, folder, extension, destination, inDataDirectory,
                     failures);
}

void extractHPIFolder(const fs::FileOps& files, const std::string& taDir, HpiArchive& archive,
                      const std::string& folder, const std::string& extension,
                      const std::string& destination, bool inDataDirectory)
{
    WorkerPool pool;
    extractFolderNow(files, taDir, pool, archive, folder, extension, destination, inDataDirectory,
                     nullptr);
}

void scanWeaponFile(std::string_view bytes, WeaponIdScan& scan, std::size_t piece)
{
    WeaponScanner scanner;
    if (piece == 0)
        piece = std::max<std::size_t>(bytes.size(), 1);
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        scanner.feed(bytes.substr(at, piece));
    applyScan(scanner.finish(), scan.currentName, scan.names);
}

bool isArchiveName(const std::string& name)
{
    for (const char* ext : {".hpi", ".ufo", ".ccx", ".gp3", ".gpf"})
        if (platform::endsWithIgnoreCase(name, ext))
            return true;
    return false;
}

std::string reportHead(const std::vector<std::string>& problems)
{
    if (problems.empty())
        return {};
    std::string head = "NOT EVERYTHING WAS CHECKED:\r\n";
    for (const auto& p : problems)
        head += p + "\r\n";
    return head + "\r\n";
}

namespace {

// The scratch folder made and written to, or why not.
std::string scratchProblem(const std::string& scratch)
{
    if (const platform::Status made = fs::makeFolder(scratch); !made)
        return "The scratch folder could not be made: " + made.message();
    // Whether a file can be written there, not kept: nothing of it need reach the disk.
    const std::string probe = scratch + "\\probe.tmp";
    fs::LockedFile file;
    platform::Status written = file.open(probe, fs::LockedFile::Mode::Write);
    if (written)
        written = file.write("probe");
    file.close();
    (void)fs::removeFile(probe);
    return written ? std::string() : "The scratch folder cannot be written: " + written.message();
}

} // namespace

std::string findWeaponIDConflicts(const fs::FileOps& files, const std::string& taDir,
                                  std::vector<std::string>* problemsOut, int* clashes)
{
    if (clashes)
        *clashes = 0;
    std::vector<std::string> localProblems;
    std::vector<std::string>& problems = problemsOut ? *problemsOut : localProblems;
    Host& host = files.host();

    fs::NameList archives;
    files.fileArray(archives, taDir);
    const std::string scratch = taDir + "\\Korvan\\KVN-WID";
    // The scratch folder goes in one call, hidden entries too (a per-entry delete would leave
    // those and the folder, and takes twice as long over thousands of files); a leftover
    // from a run that stopped half-way goes the same way.
    (void)fs::removeTree(scratch);
    if (std::string problem = scratchProblem(scratch); !problem.empty()) {
        // Nothing can be checked: no table that would read as "no clashes".
        problems.push_back(std::move(problem));
        return reportHead(problems);
    }

    WorkerPool pool;
    ScratchWeapons scanned;
    (void)fs::makeFolders(scratch + "\\" + kWeaponFolder);
    // Without its folder nothing reaches the scratch folder's listing.
    const bool keepHere = fs::isFolder(scratch + "\\" + kWeaponFolder);
    ArchiveScan archiveScan(host, taDir, archives, keepHere, scanned);
    {
        // The files that go to the disk are written in the archives' order, on one queue.
        ExtractQueue queue(pool);
        for (ArchiveShare& share : archiveScan.run(pool)) {
            host.pump();
            // An archive whose bytes are no archive adds nothing for the game either; one that
            // cannot be read at all may hold anything.
            if (!share.opened && isArchiveName(share.name))
                if (const auto read = fs::readFile(taDir + "\\" + share.name); !read)
                    problems.push_back("The archive \"" + share.name +
                                       "\" could not be opened: " + read.message());
            if (!share.toDisk || !share.archive)
                continue;
            HpiArchive& opened = *share.archive;
            queue.use(opened, [&share] { share.archive.reset(); });
            queueToDisk(files, queue, opened, scratch, keepHere, scanned.onDisk);
        }
        queue.finish();
    }

    // The listing of the scratch folder's "weapons": what is on the disk and what is kept
    // here, in one order (ignoring case, ties in byte order). `kept` for those kept here.
    struct Listed
    {
        std::string lower;
        std::string name;
        ScratchWeapons::File* kept = nullptr;
        bool operator<(const Listed& o) const
        {
            return lower != o.lower ? lower < o.lower : name < o.name;
        }
    };
    std::vector<Listed> weaponFiles;
    {
        fs::NameList onDisk;
        files.fileArray(onDisk, scratch + "\\weapons");
        // A leftover the removal could not take is replaced by a copy kept here, as a write
        // would replace it.
        for (const auto& name : onDisk)
            if (std::string lower = platform::asciiLower(name); !scanned.files.count(lower))
                weaponFiles.push_back({std::move(lower), name, nullptr});
        for (auto& [lower, file] : scanned.files)
            weaponFiles.push_back({lower, file.name, &file});
        std::sort(weaponFiles.begin(), weaponFiles.end());
    }
    auto scanOf = [&](const Listed& listed) -> WeaponScan* {
        if (listed.kept)
            return listed.kept->scan ? &*listed.kept->scan : nullptr;
        auto it = scanned.onDisk.find("weapons\\" + listed.lower);
        return it != scanned.onDisk.end() ? &it->second : nullptr;
    };
    // What this run wrote was scanned as it decoded, the same bytes as on the disk; anything
    // else is read from the disk. A file kept here that was too large to scan is passed
    // over, as it would be read from the disk.
    std::vector<const WeaponScan*> inOrder;
    std::deque<WeaponScan> readHere;
    for (const auto& listed : weaponFiles) {
        host.pump();
        if (const WeaponScan* scan = scanOf(listed)) {
            inOrder.push_back(scan);
            continue;
        }
        if (listed.kept)
            continue;
        try {
            const auto bytes = fs::readFile(scratch + "\\weapons\\" + listed.name);
            if (!bytes)
                continue; // a file that cannot be read adds nothing
            WeaponScanner scanner;
            scanner.feed(*bytes);
            inOrder.push_back(&readHere.emplace_back(scanner.finish()));
        } catch (const std::bad_alloc&) {
            // A file too large to hold is passed over like one that cannot be read.
        }
    }

    // The scratch folder goes while the workers book the names.
    std::string report = buildReport(pool, reportHead(problems), inOrder, clashes,
                                     [&scratch] { (void)fs::removeTree(scratch); });
    // The workers end while the rest of this run is let go.
    pool.retire();
    // The event loop still gets its turn once a line, as when the lines were built here.
    for (int id = 0; id < kReported; ++id)
        host.pump();
    return report;
}

void scanWeaponFile(std::string_view bytes, std::string& currentName,
                    const std::function<void(int, const std::string&)>& found)
{
    WeaponScanner scanner;
    scanner.feed(bytes);
    const WeaponScan scan = scanner.finish();
    std::string weapon;
    forEachBooking(scan, currentName, [&](std::size_t id, std::string_view name) {
        weapon.assign(name);
        found(static_cast<int>(id), weapon);
    });
}

bool bookWeapon(std::string& entry, std::string_view weapon)
{
    if (entry == kUnused) {
        entry = weapon;
        return true;
    }
    entry.append(" *CONFLICT* ").append(weapon);
    return false;
}

void appendReportLine(std::string& report, int id, std::string_view entry)
{
    putReportLine([&report](std::string_view text) { report.append(text); }, id,
                  [entry](auto& put) { put(entry); });
}

} // namespace korvan::conflict
