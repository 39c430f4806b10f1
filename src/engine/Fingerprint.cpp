#include "engine/Fingerprint.h"

#include "conflict/HpiArchive.h"
#include "fs/Disk.h"
#include "platform/Platform.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <mutex>
#include <thread>

namespace korvan::engine {

namespace {

constexpr const char* kCacheHead = "Korvan fingerprint cache 1";

bool isDescription(const std::string& lowerName)
{
    return lowerName == "info.txt" || lowerName == "ccodes.txt" || lowerName == "readme.txt";
}

// Files below a folder, "\" separated below it, links passed over (an apply never follows
// one out of its release).
void collect(const std::string& folder, const std::string& below,
             std::vector<std::pair<std::string, std::string>>& out)
{
    const auto links = fs::listLinks(folder);
    auto isLink = [&](const std::string& name) {
        return std::find(links.begin(), links.end(), name) != links.end();
    };
    if (auto files = fs::listFiles(folder))
        for (const auto& name : files.value())
            if (!isLink(name))
                out.emplace_back(folder + "\\" + name, below + name);
    if (auto folders = fs::listFolders(folder))
        for (const auto& name : folders.value())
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
    std::unique_ptr<conflict::HpiArchive> archive;
    std::vector<FileDigest> digests;
    std::atomic<bool> failed{false};
    std::string problem;
};

struct MemberTask
{
    std::size_t work;
    std::size_t entry; // index in the archive
    std::size_t slot;  // into Work::digests
};

template <class Task> void runEverywhere(std::size_t count, unsigned threads, Task&& task)
{
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            task(i);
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
    const auto got = fs::readHead(platform::toNative(w.path), head);
    if (got && got.value() == 4 && conflict::isArchiveHead(head)) {
        std::string error;
        w.archive = conflict::HpiArchive::open(w.path, error);
        if (w.archive)
            return;
        w.problem = "\"" + platform::shownPath(w.path) + "\" is counted by its bytes: " + error;
    }
    auto digest = fs::sha256OfFile(w.path);
    if (!digest) {
        w.failed = true;
        w.problem = digest.status().message();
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
    auto lines = fs::readLines(fileOf(taDir));
    if (!lines || lines.value().empty() || lines.value()[0] != kCacheHead)
        return;
    Entry* current = nullptr;
    for (size_t i = 1; i < lines.value().size(); ++i) {
        const std::string& line = lines.value()[i];
        // "F<tab>size<tab>time<tab>path" then "M<tab>hex<tab>name" lines.
        std::vector<std::string> part;
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            part.push_back(line.substr(at, tab - at));
            if (tab == std::string::npos)
                break;
            at = tab + 1;
        }
        if (part.size() == 4 && part[0] == "F") {
            platform::FileStamp stamp;
            stamp.found = true;
            auto number = [](const std::string& s, auto& v) {
                return std::from_chars(s.data(), s.data() + s.size(), v).ec == std::errc();
            };
            current = nullptr;
            if (number(part[1], stamp.size) && number(part[2], stamp.modified))
                current = &(entries_[part[3]] = Entry{stamp, {}});
        } else if (part.size() == 3 && part[0] == "M" && current) {
            if (auto digest = platform::fromHex(part[1]))
                current->digests.push_back({part[2], *digest});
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
    std::vector<MemberTask> members;
    for (size_t w = 0; w < work.size(); ++w) {
        auto& a = work[w]->archive;
        if (!a)
            continue;
        for (size_t e = 0; e < a->entryCount(); ++e)
            if (!a->isFolder(e)) {
                members.push_back({w, e, work[w]->digests.size()});
                work[w]->digests.push_back({platform::asciiLower(a->path(e)), {}});
            }
    }
    // Members of one archive lie together, so a thread keeps its reader for a run of them.
    std::mutex problemLock;
    thread_local std::pair<const conflict::HpiArchive*,
                           std::unique_ptr<conflict::HpiArchive::Reader>>
        readerOf;
    runEverywhere(members.size(), threads, [&](std::size_t i) {
        const MemberTask& t = members[i];
        Work& w = *work[t.work];
        if (w.failed)
            return;
        if (readerOf.first != w.archive.get())
            readerOf = {w.archive.get(), w.archive->reader()};
        conflict::HpiArchive::ChunkPlan plan;
        std::string bytes, error;
        std::uint64_t failedAt = 0;
        if (!w.archive->planChunks(*readerOf.second, t.entry, plan, error) ||
            !w.archive->decodeChunks(*readerOf.second, plan, 0, plan.chunks, bytes, failedAt,
                                     error)) {
            std::lock_guard lock(problemLock);
            if (!w.failed.exchange(true))
                w.problem = "\"" + platform::shownPath(w.path) +
                            "\" is counted by its bytes: " + w.archive->path(t.entry) + ": " +
                            error;
            return;
        }
        w.digests[t.slot].digest = platform::sha256(bytes);
    });
    readerOf = {};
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
bool filesOf(const PrintItem& item, std::vector<std::pair<std::string, std::string>>& files)
{
    const std::string& path = item.path;
    if (fs::isFolder(path)) {
        collect(path, "", files);
        if (item.skipDescriptions)
            std::erase_if(files, [](const auto& f) {
                return f.second.find('\\') == std::string::npos &&
                       isDescription(platform::asciiLower(f.second));
            });
        return true;
    }
    if (fs::isFile(path)) {
        files.emplace_back(path, path.substr(path.find_last_of('\\') + 1));
        return true;
    }
    return false;
}

} // namespace

std::vector<ItemPrint> takePrints(const std::vector<PrintItem>& items, PrintCache& cache,
                                  unsigned threads)
{
    std::vector<ItemPrint> prints(items.size());
    // Each item's files: (program path, name below the item).
    std::vector<std::vector<std::pair<std::string, std::string>>> files(items.size());
    std::vector<std::unique_ptr<Work>> work;
    std::map<std::string, std::size_t> workOf; // one read of a file named by two items
    std::vector<std::vector<const std::vector<FileDigest>*>> cached(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        prints[i].found = filesOf(items[i], files[i]);
        for (auto& [file, name] : files[i]) {
            name = platform::asciiLower(name);
            const auto stamp = fs::stampOf(file);
            if (!stamp.found || stamp.folder) {
                prints[i].problems.push_back("\"" + platform::shownPath(file) +
                                             "\" cannot be read.");
                cached[i].push_back(nullptr);
                continue;
            }
            cached[i].push_back(cache.find(file, stamp));
            if (cached[i].back() || workOf.count(file))
                continue;
            workOf[file] = work.size();
            work.push_back(std::make_unique<Work>());
            work.back()->path = file;
            work.back()->stamp = stamp;
        }
    }

    runEverywhere(work.size(), threads, [&](std::size_t i) { firstRound(*work[i]); });
    digestMembers(work, threads);
    for (auto& w : work)
        settle(*w, cache);

    for (size_t i = 0; i < items.size(); ++i) {
        auto& print = prints[i];
        for (size_t f = 0; f < files[i].size(); ++f) {
            const auto& [file, name] = files[i][f];
            const std::vector<FileDigest>* digests = cached[i][f];
            if (auto at = workOf.find(file); !digests && at != workOf.end()) {
                const Work* w = work[at->second].get();
                if (!w->problem.empty())
                    print.problems.push_back(w->problem);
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
