#include "engine/Fingerprint.h"

#include "conflict/HpiArchive.h"
#include "fs/Disk.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace korvan::engine {

namespace {

constexpr const char* kCacheHead = "Korvan fingerprint cache 1";

bool isDescription(const std::string& lowerName)
{
    return lowerName == "info.txt" || lowerName == "ccodes.txt" || lowerName == "readme.txt";
}

// A file of an item: its program path, its name below the item, its stamp.
struct ItemFile
{
    std::string path;
    std::string name;
    platform::FileStamp stamp;
    platform::NativePath native; // resolved once here, not by each thread
};

// Files below a folder, "\" separated below it, links passed over (an apply never follows
// one out of its release): one listing and one opening for the stamps a folder.
void collect(const std::string& folder, const std::string& below, std::vector<ItemFile>& out)
{
    auto listing = fs::listFolder(folder);
    if (!listing)
        return;
    const auto& links = listing.value().links;
    auto isLink = [&](const std::string& name) {
        return std::find(links.begin(), links.end(), name) != links.end();
    };
    std::vector<std::string_view> names;
    for (const auto& name : listing.value().files)
        if (!isLink(name))
            names.push_back(name);
    const auto stamps = fs::stampNames(folder, names);
    const platform::NativePath native = platform::toNative(folder);
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back({folder + "\\" + std::string(names[i]), below + std::string(names[i]),
                       stamps[i], native / platform::nativeName(names[i])});
    for (const auto& name : listing.value().folders)
        if (!isLink(name))
            collect(folder + "\\" + name, below + name + "\\", out);
}

bool cacheable(const std::string& text)
{
    return text.find_first_of("\t\r\n") == std::string::npos;
}

// One file whose digests are being taken: plain bytes, or an archive's decoded files.
struct Work
{
    std::string path;
    platform::FileStamp stamp;
    platform::NativePath native;
    std::unique_ptr<conflict::HpiArchive> archive;
    std::vector<FileDigest> digests;
    std::atomic<bool> failed{false};
    std::optional<Message> problem;
};

struct MemberTask
{
    std::size_t work;
    std::size_t entry; // index in the archive
    std::size_t slot;  // into Work::digests
};

// `atEnd` runs on each thread once its share is done, to let go of what the thread held.
template <class Task, class End = void (*)()>
void runEverywhere(
    std::size_t count, unsigned threads, Task&& task, End atEnd = [] {})
{
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            task(i);
        atEnd();
    };
    std::vector<std::thread> pool;
    const unsigned extra =
        static_cast<unsigned>(std::min<std::size_t>(threads > 0 ? threads - 1 : 0, count));
    try {
        for (unsigned t = 0; t < extra; ++t)
            pool.emplace_back(worker);
    } catch (const std::system_error&) {
        // Fewer threads still do the work.
    }
    worker();
    for (auto& t : pool)
        t.join();
}

// The plain bytes of a whole file, or its decoded files when it is an archive that opens;
// members are left for the second round.
void firstRound(Work& w)
{
    std::array<char, 4> head{};
    const auto got = fs::readHead(w.native, head);
    if (got && got.value() == 4 && conflict::isArchiveHead(head)) {
        std::string error;
        w.archive = conflict::HpiArchive::open(w.path, error);
        if (w.archive)
            return;
        w.problem = Message(MsgId::FingerprintByBytes, platform::shownPath(w.path),
                            MessagePart::reason(error));
    }
    auto digest = fs::sha256OfNative(w.native);
    if (!digest) {
        w.failed = true;
        w.problem = Message(MsgId::Sequence, digest.status());
        return;
    }
    w.digests = {FileDigest{"", digest.value()}};
}

} // namespace

platform::Sha256Digest fingerprintOf(const std::vector<FileDigest>& files)
{
    platform::Sha256 h;
    for (const auto& f : files) {
        h.update(f.name);
        h.update("\0", 1);
        h.update(f.digest.data(), f.digest.size());
    }
    return h.finish();
}

std::string PrintCache::fileOf(const std::string& taDir)
{
    return taDir + "\\Korvan\\KVN-Prints.txt";
}

void PrintCache::load(const std::string& taDir)
{
    entries_.clear();
    taken_ = false;
    auto read = fs::readFile(fileOf(taDir));
    if (!read)
        return;
    std::string_view text = read.value();
    auto nextLine = [&]() -> std::optional<std::string_view> {
        if (text.empty())
            return std::nullopt;
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    };
    if (nextLine() != std::string_view(kCacheHead))
        return;
    Entry* current = nullptr;
    // "F<tab>size<tab>time<tab>path" then "M<tab>hex<tab>name" lines.
    std::array<std::string_view, 4> part;
    while (auto line = nextLine()) {
        size_t parts = 0; // every field counted, the first four kept
        for (std::string_view rest = *line;; ++parts) {
            const size_t tab = rest.find('\t');
            if (parts < part.size())
                part[parts] = rest.substr(0, tab);
            if (tab == std::string_view::npos)
                break;
            rest.remove_prefix(tab + 1);
        }
        ++parts;
        auto number = [](std::string_view s, auto& v) {
            return std::from_chars(s.data(), s.data() + s.size(), v).ec == std::errc();
        };
        if (parts == 4 && part[0] == "F") {
            platform::FileStamp stamp;
            stamp.found = true;
            current = nullptr;
            if (number(part[1], stamp.size) && number(part[2], stamp.modified))
                current = &(entries_[std::string(part[3])] = Entry{stamp, {}});
        } else if (parts == 3 && part[0] == "M" && current) {
            if (auto digest = platform::fromHex(part[1]))
                current->digests.push_back({std::string(part[2]), *digest});
            else
                return entries_.clear(); // a damaged cache is taken anew
        } else {
            return entries_.clear();
        }
    }
}

platform::Status PrintCache::save(const std::string& taDir) const
{
    if (!taken_)
        return platform::Status();
    std::vector<std::string> lines{kCacheHead};
    for (const auto& [path, e] : entries_) {
        if (!e.used)
            continue;
        lines.push_back("F\t" + std::to_string(e.stamp.size) + "\t" +
                        std::to_string(e.stamp.modified) + "\t" + path);
        for (const auto& d : e.digests)
            lines.push_back("M\t" + platform::toHex(d.digest) + "\t" + d.name);
    }
    return fs::atomicWrite(fileOf(taDir), platform::joinLines(lines));
}

const std::vector<FileDigest>* PrintCache::find(const std::string& path,
                                                const platform::FileStamp& stamp) const
{
    auto it = entries_.find(path);
    if (it == entries_.end() || !(it->second.stamp == stamp))
        return nullptr;
    it->second.used = true;
    return &it->second.digests;
}

void PrintCache::put(const std::string& path, const platform::FileStamp& stamp,
                     std::vector<FileDigest> digests)
{
    if (!cacheable(path))
        return;
    for (const auto& d : digests)
        if (!cacheable(d.name))
            return;
    entries_[path] = Entry{stamp, std::move(digests), true};
    taken_ = true;
}

namespace {

// Each archive member's digest, the members of all archives shared out among the threads;
// an archive a member of which cannot be read is marked failed with its problem.
void digestMembers(std::vector<std::unique_ptr<Work>>& work, unsigned threads)
{
    // Members are handed out in runs of one archive of about kRunBytes decoded: a run keeps
    // one reader, and the runs are still many more than the threads.
    constexpr std::uint64_t kRunBytes = std::uint64_t{1} << 20;
    std::vector<MemberTask> members;
    std::vector<std::size_t> runs; // where each run starts in `members`
    for (size_t w = 0; w < work.size(); ++w) {
        auto& a = work[w]->archive;
        if (!a)
            continue;
        std::uint64_t inRun = kRunBytes;
        for (size_t e = 0; e < a->entryCount(); ++e)
            if (!a->isFolder(e)) {
                if (inRun >= kRunBytes) {
                    runs.push_back(members.size());
                    inRun = 0;
                }
                inRun += a->fileSizeOf(e);
                members.push_back({w, e, work[w]->digests.size()});
                work[w]->digests.push_back({platform::asciiLower(a->path(e)), {}});
            }
    }
    runs.push_back(members.size());
    std::mutex problemLock;
    thread_local std::pair<const conflict::HpiArchive*,
                           std::unique_ptr<conflict::HpiArchive::Reader>>
        readerOf;
    auto takeMember = [&](const MemberTask& t) {
        Work& w = *work[t.work];
        if (w.failed)
            return;
        if (readerOf.first != w.archive.get())
            readerOf = {w.archive.get(), w.archive->reader()};
        conflict::HpiArchive::ChunkPlan plan;
        std::string error;
        std::uint64_t failedAt = 0;
        // A member is decoded and hashed a few pieces at a time, in one buffer a thread, so
        // a large one is never held whole.
        constexpr std::uint64_t kPieces = 16;
        thread_local std::string piece;
        platform::Sha256 hash;
        bool decoded = w.archive->planChunks(*readerOf.second, t.entry, plan, error);
        for (std::uint64_t c = 0; decoded && c < plan.chunks; c += kPieces) {
            piece.clear();
            decoded =
                w.archive->decodeChunks(*readerOf.second, plan, c,
                                        std::min(c + kPieces, plan.chunks), piece, failedAt, error);
            hash.update(piece);
        }
        if (!decoded) {
            std::lock_guard lock(problemLock);
            if (!w.failed.exchange(true))
                w.problem = Message(MsgId::FingerprintMemberByBytes, platform::shownPath(w.path),
                                    w.archive->path(t.entry), MessagePart::reason(error));
            return;
        }
        w.digests[t.slot].digest = hash.finish();
    };
    // Each thread's reader goes with its share, before the archives it reads do.
    runEverywhere(
        runs.size() - 1, threads,
        [&](std::size_t r) {
            for (std::size_t m = runs[r]; m < runs[r + 1]; ++m)
                takeMember(members[m]);
        },
        [] { readerOf = {}; });
}

// A read archive lets go of its file; a damaged one is counted by its bytes; what was read
// goes into the cache.
void settle(Work& w, PrintCache& cache)
{
    if (w.archive) {
        w.archive.reset();
        if (w.failed) {
            // A damaged archive is told and counted by its bytes, as a player's copy.
            if (auto digest = fs::sha256OfFile(w.path)) {
                w.failed = false;
                w.digests = {FileDigest{"", digest.value()}};
            }
        }
    }
    if (!w.failed)
        cache.put(w.path, w.stamp, w.digests);
}

// The files an item names: a folder's, or the one file; false when it is neither.
bool filesOf(const PrintItem& item, std::vector<ItemFile>& files)
{
    const std::string& path = item.path;
    const auto stamp = fs::stampOf(path);
    if (stamp.found && stamp.folder) {
        collect(path, "", files);
        if (item.skipDescriptions)
            std::erase_if(files, [](const ItemFile& f) {
                return f.name.find('\\') == std::string::npos &&
                       isDescription(platform::asciiLower(f.name));
            });
    } else if (stamp.found) {
        files.push_back(
            {path, path.substr(path.find_last_of('\\') + 1), stamp, platform::toNative(path)});
    }
    return stamp.found;
}

} // namespace

std::vector<ItemPrint> takePrints(const std::vector<PrintItem>& items, PrintCache& cache,
                                  unsigned threads)
{
    std::vector<ItemPrint> prints(items.size());
    std::vector<std::vector<ItemFile>> files(items.size());
    std::vector<std::unique_ptr<Work>> work;
    std::map<std::string, std::size_t> workOf; // one read of a file named by two items
    std::vector<std::vector<const std::vector<FileDigest>*>> cached(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        prints[i].found = filesOf(items[i], files[i]);
        for (auto& f : files[i]) {
            f.name = platform::asciiLower(f.name);
            if (!f.stamp.found || f.stamp.folder) {
                prints[i].problems.emplace_back(MsgId::FingerprintUnreadable,
                                                platform::shownPath(f.path));
                cached[i].push_back(nullptr);
                continue;
            }
            cached[i].push_back(cache.find(f.path, f.stamp));
            if (cached[i].back() || workOf.count(f.path))
                continue;
            workOf[f.path] = work.size();
            work.push_back(std::make_unique<Work>());
            work.back()->path = f.path;
            work.back()->stamp = f.stamp;
            work.back()->native = f.native;
        }
    }

    runEverywhere(work.size(), threads, [&](std::size_t i) { firstRound(*work[i]); });
    digestMembers(work, threads);
    for (auto& w : work)
        settle(*w, cache);

    for (size_t i = 0; i < items.size(); ++i) {
        auto& print = prints[i];
        for (size_t f = 0; f < files[i].size(); ++f) {
            const auto& [file, name, stamp, native] = files[i][f];
            const std::vector<FileDigest>* digests = cached[i][f];
            if (auto at = workOf.find(file); !digests && at != workOf.end()) {
                const Work* w = work[at->second].get();
                if (w->problem)
                    print.problems.push_back(*w->problem);
                digests = w->failed ? nullptr : &w->digests;
            }
            if (!digests)
                continue;
            for (const auto& d : *digests)
                print.files.push_back({d.name.empty() ? name : name + ":" + d.name, d.digest});
        }
        std::sort(print.files.begin(), print.files.end(),
                  [](const FileDigest& a, const FileDigest& b) { return a.name < b.name; });
        print.fingerprint = fingerprintOf(print.files);
    }
    return prints;
}

} // namespace korvan::engine
