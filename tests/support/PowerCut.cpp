/*
 * Turns one run of the program into the disks a power cut could have left. The fault hook scans
 * the root before each step, under ids that stay with files and folders through renames, so
 * comparing two scans shows which entries changed. Once finish() has taken the last scan,
 * statesAt() works out from the flushes before a point which changes and bytes must be there, and
 * varies the rest. materialise() writes such a disk out as a real folder.
 */
#include "PowerCut.h"

#include "platform/Paths.h"

#ifndef _WIN32
#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace stdfs = std::filesystem;
namespace faults = korvan::platform::faults;

namespace korvan::test::powercut {

namespace {

using Key = std::pair<std::uint64_t, std::string>;
// One step's change of the folder entries: each key's entry after it (0: none).
using MetaChange = std::map<Key, std::uint64_t>;

// A rename of file 7 from a to b in the root comes out as one change, {(1,a): 0, (1,b): 7}, so it
// is later applied whole or not at all. A write into an existing file changes no entry.
MetaChange diff(const Disk& a, const Disk& b)
{
    MetaChange out;
    for (const auto& [key, child] : a.entries) {
        const auto it = b.entries.find(key);
        if (it == b.entries.end())
            out[key] = 0;
        else if (it->second != child)
            out[key] = it->second;
    }
    for (const auto& [key, child] : b.entries)
        if (!a.entries.count(key))
            out[key] = child;
    return out;
}

bool sameBytes(const std::shared_ptr<const std::string>& a,
               const std::shared_ptr<const std::string>& b)
{
    return a == b || (a && b && *a == *b);
}

} // namespace

std::string bytesOf(const stdfs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Recorder::Recorder(stdfs::path root) : root_(std::move(root))
{
    // Scanned before the hook goes in, so that step 0 has a disk to be compared with.
    start_ = scan();
    recording_ = true;
    faults::setHook([this](faults::Step step, std::string_view path) {
        std::lock_guard lock(mutex_);
        if (!recording_)
            return 0;
        // The scan has to come before the lookup in ids_ below: a file made since the previous
        // step gets its id only here.
        Step s{step, std::string(path), 0, scan()};
        if (step == faults::Step::Flush && !path.empty()) {
            std::string native(path);
            std::replace(native.begin(), native.end(), '\\', '/');
            struct stat st
            {
            };
            if (::lstat(native.c_str(), &st) == 0) {
                const auto it = ids_.find(static_cast<std::uint64_t>(st.st_ino));
                if (it != ids_.end())
                    s.flushed = it->second;
            }
        }
        steps_.push_back(std::move(s));
        return 0;
    });
}

Recorder::~Recorder()
{
    finish();
}

// A second call returns early, so the destructor neither replaces end_ nor removes a hook that
// another Recorder has set since.
void Recorder::finish()
{
    {
        std::lock_guard lock(mutex_);
        if (!recording_)
            return;
        recording_ = false;
        end_ = scan();
    }
    // Called without the lock: a step waiting for the mutex can then get in, find recording_ false
    // and leave.
    faults::setHook({});
}

// Ids only count up and are not used twice, so an old file in the record cannot be mistaken for a
// later one under the same inode number.
std::uint64_t Recorder::idOf(std::uint64_t inode, bool fresh, bool isDir,
                             std::set<std::uint64_t>& seen)
{
    seen.insert(inode);
    auto it = ids_.find(inode);
    if (it == ids_.end() || fresh) {
        const std::uint64_t id = next_++;
        ids_[inode] = id;
        if (isDir)
            folders_.insert(id);
        return id;
    }
    return it->second;
}

void Recorder::scanFolder(const stdfs::path& folder, std::uint64_t folderId, Disk& disk,
                          std::set<std::uint64_t>& seen)
{
    std::error_code ec;
    for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st
        {
        };
        if (::lstat(it->path().c_str(), &st) != 0)
            continue; // gone while we looked
        const bool isDir = S_ISDIR(st.st_mode);
        const auto inode = static_cast<std::uint64_t>(st.st_ino);
        // A file that turned into a folder (or back) under one inode number is a new one.
        const auto old = ids_.find(inode);
        const bool fresh = old != ids_.end() && folders_.count(old->second) != (isDir ? 1u : 0u);
        const std::uint64_t id = idOf(inode, fresh, isDir, seen);
        disk.entries[{folderId, it->path().filename().string()}] = id;
        if (isDir) {
            scanFolder(it->path(), id, disk, seen);
            continue;
        }
        // A new id has no bytes yet and is read at once; a known one is read again only when its
        // size or time moved. Otherwise the disks share one string.
        Known& k = known_[id];
        const std::int64_t time =
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        if (!k.bytes || k.size != st.st_size || k.time != time) {
            k.bytes = std::make_shared<const std::string>(bytesOf(it->path()));
            k.size = st.st_size;
            k.time = time;
        }
        disk.files[id] = k.bytes;
        disk.times[id] = time;
    }
}

// Once the hook is in place the caller must hold mutex_. Only ids_ is pruned: statesAt() still
// asks folders_ about folders that are gone by now but present in an earlier state.
Disk Recorder::scan()
{
    Disk disk;
    std::set<std::uint64_t> seen;
    scanFolder(root_, 1, disk, seen);
    // An inode number set free may come back as another file.
    for (auto it = ids_.begin(); it != ids_.end();)
        it = seen.count(it->first) ? std::next(it) : ids_.erase(it);
    return disk;
}

// With 3 steps, 1 to 3 are the disks before steps 0 to 2, and 4 is end_, which stays empty until
// finish() has run.
const Disk& Recorder::snapshot(std::size_t i) const
{
    // 0 the start, i the disk just before step i-1, steps + 1 the end.
    if (i == 0)
        return start_;
    return i <= steps_.size() ? steps_[i - 1].before : end_;
}

// One reading of the file systems' rules, step by step as docs/power-cuts.md gives them: split
// up, the rules would no longer read as the document states them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::vector<CrashState> Recorder::statesAt(std::size_t point, Rules rules, std::size_t most,
                                           std::uint32_t seed) const
{
    // In memory at the cut: snapshot(point + 1); change k (1..last) led from snapshot k-1 to k.
    const std::size_t last = point + 1;
    // changes[0] stays empty, so a change has the number of the snapshot it leads to. For a cut
    // before step 2, last is 3, and change 3 is what step 1 did.
    std::vector<MetaChange> changes(last + 1);
    for (std::size_t k = 1; k <= last; ++k)
        changes[k] = diff(snapshot(k - 1), snapshot(k));

    // What the flushes finished before the cut put on the disk for certain.
    std::size_t prefix = 0; // changes 1..prefix
    std::set<std::size_t> forced;
    std::map<std::uint64_t, std::shared_ptr<const std::string>> durable; // file bytes
    // Step i runs after change i + 1, so a flush at step 1 vouches for changes 1 and 2 and the
    // bytes in its own `before`. A flush at the cut itself has not happened yet.
    for (std::size_t i = 0; i < point && i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        const std::size_t upTo = i + 1;
        if (s.kind == faults::Step::FlushAll) {
            prefix = upTo;
            for (const auto& [id, bytes] : s.before.files)
                durable[id] = bytes;
        } else if (s.kind == faults::Step::Flush) {
            if (rules == Rules::Journal)
                prefix = upTo; // the fsync commits the whole journal
            if (s.flushed == 0)
                continue;
            if (const auto it = s.before.files.find(s.flushed); it != s.before.files.end())
                durable[s.flushed] = it->second;
            // The folder's entries, or the entry that names the file.
            for (std::size_t k = 1; k <= upTo; ++k)
                for (const auto& [key, child] : changes[k])
                    if (key.first == s.flushed || (child == s.flushed && child != 0))
                        forced.insert(k);
        }
    }
    // A change that reached the disk brings the making of the folders it is in.
    std::map<std::uint64_t, std::size_t> madeIn;
    for (std::size_t k = 1; k <= last; ++k)
        for (const auto& [key, child] : changes[k])
            if (child != 0 && folders_.count(child) && !madeIn.count(child))
                madeIn[child] = k;
    // Say change 2 makes a, change 3 makes a/b and change 5 puts a file in a/b. From {5}, 3 is
    // added, and 3 in turn adds 2; without them materialise() would never reach the file.
    auto close = [&](std::set<std::size_t> set) {
        std::vector<std::size_t> todo(set.begin(), set.end());
        while (!todo.empty()) {
            const std::size_t k = todo.back();
            todo.pop_back();
            for (const auto& [key, child] : changes[k])
                if (const auto it = madeIn.find(key.first);
                    it != madeIn.end() && it->second < k && set.insert(it->second).second)
                    todo.push_back(it->second);
        }
        return set;
    };

    // Searched backwards from the cut, because a file deleted by then may still be named in a
    // state that lacks the deletion.
    auto lastBytes = [&](std::uint64_t id) -> std::shared_ptr<const std::string> {
        for (std::size_t i = last + 1; i-- > 0;)
            if (const auto it = snapshot(i).files.find(id); it != snapshot(i).files.end())
                return it->second;
        return nullptr;
    };
    auto lastTime = [&](std::uint64_t id) -> std::int64_t {
        for (std::size_t i = last + 1; i-- > 0;)
            if (const auto it = snapshot(i).times.find(id); it != snapshot(i).times.end())
                return it->second;
        return 0;
    };
    // What survives whatever happens: the bytes of the last flush, else those of the start, which
    // counts as fully written, else nothing for a file made since.
    auto durableBytes = [&](std::uint64_t id) -> std::shared_ptr<const std::string> {
        if (const auto it = durable.find(id); it != durable.end())
            return it->second;
        if (const auto it = start_.files.find(id); it != start_.files.end())
            return it->second;
        return std::make_shared<const std::string>();
    };

    std::mt19937 random(seed + static_cast<std::uint32_t>(point) * 7919u);
    std::vector<CrashState> out;
    std::set<std::string> made;
    // kept: how many changes of the order reached the disk; data: 'w' whole, 'o' as flushed
    // last (empty for a new file), 'c' cut in half, 'r' each file at random.
    auto add = [&](std::size_t kept, char data) {
        std::set<std::size_t> applied = forced;
        for (std::size_t k = 1; k <= kept; ++k)
            applied.insert(k);
        applied = close(applied);
        CrashState state;
        state.point = point;
        state.disk.entries = start_.entries;
        for (std::size_t k : applied)
            for (const auto& [key, child] : changes[k]) {
                if (child == 0)
                    state.disk.entries.erase(key);
                else
                    state.disk.entries[key] = child;
            }
        // With last 5, kept 1 and a forced change 4 that needs the folder from change 3, applied
        // is {1, 3, 4} and the text reads "1/5 changes and 2 flushed ahead".
        std::string how = std::to_string(kept) + "/" + std::to_string(last) + " changes";
        if (applied.size() > kept)
            how += " and " + std::to_string(applied.size() - kept) + " flushed ahead";
        std::string files;
        for (const auto& [key, child] : state.disk.entries) {
            if (folders_.count(child))
                continue;
            state.disk.times[child] = lastTime(child);
            auto now = lastBytes(child);
            auto old = durableBytes(child);
            if (!now)
                now = old;
            if (sameBytes(now, old)) {
                state.disk.files[child] = now;
                continue;
            }
            // Only 'r' draws for each file; the other letters treat all unflushed files alike.
            // Cut, a file of 9 bytes keeps 4 and one of 1 byte becomes empty.
            const char v = data == 'r' ? "woc"[random() % 3] : data;
            files += v;
            if (v == 'w')
                state.disk.files[child] = now;
            else if (v == 'o')
                state.disk.files[child] = old;
            else
                state.disk.files[child] =
                    std::make_shared<const std::string>(now->substr(0, now->size() / 2));
        }
        if (!files.empty())
            how += ", unflushed files " + files + " (w whole, o old or empty, c cut)";
        // forced is the same for the whole call, so kept and the letters tell two states apart.
        // With nothing unflushed, 'w', 'o' and 'c' give one text and the first is kept.
        if (made.insert(how).second) {
            state.how = how;
            out.push_back(std::move(state));
        }
    };
    const std::size_t low = std::min(prefix, last);
    for (const char d : {'w', 'o', 'c'}) {
        add(last, d);
        add(low, d);
    }
    // Duplicates add nothing to out, so the tries are bounded too; a point with few possible
    // states would otherwise loop forever. With low 2 and last 5, kept is drawn from 2 to 5.
    for (std::size_t tries = 0; out.size() < most && tries < most * 4; ++tries)
        add(low + random() % (last - low + 1), tries % 2 ? 'r' : "woc"[random() % 3]);
    if (out.size() > most)
        out.resize(most);
    return out;
}

std::string Recorder::describe(std::size_t step) const
{
    if (step >= steps_.size())
        return "the end";
    const Step& s = steps_[step];
    using K = faults::Step;
    const K k = s.kind;
    const char* name = k == K::Rename                                             ? "rename"
                       : k == K::Replace                                          ? "replace"
                       : k == K::Flush                                            ? "flush"
                       : k == K::FlushAll                                         ? "syncfs"
                       : k == K::MakeFolder                                       ? "folder made"
                       : k == K::Delete || k == K::Remove || k == K::RemoveFolder ? "delete"
                                                                                  : "write";
    return std::string(name) + " " + s.path;
}

void Recorder::materialise(const Disk& disk, const stdfs::path& to)
{
    std::error_code ec;
    stdfs::remove_all(to, ec);
    stdfs::create_directories(to);
    // Changed behind the program's back: what it remembers of the folders there is stale.
    platform::forgetFolderCache();
    std::map<std::uint64_t, std::vector<std::pair<std::string, std::uint64_t>>> below;
    for (const auto& [key, child] : disk.entries)
        below[key.first].emplace_back(key.second, child);
    std::set<std::uint64_t> done{1};
    std::vector<std::pair<std::uint64_t, stdfs::path>> todo{{1, to}};
    while (!todo.empty()) {
        const auto [id, path] = todo.back();
        todo.pop_back();
        for (const auto& [name, child] : below[id]) {
            const stdfs::path p = path / name;
            if (const auto f = disk.files.find(child); f != disk.files.end()) {
                std::ofstream(p, std::ios::binary) << *f->second;
                // Set after the temporary stream has closed the file, as a later write would
                // replace the time. 2500000000 ns becomes 2 s and 500000000 ns.
                if (const auto t = disk.times.find(child); t != disk.times.end()) {
                    const struct timespec times[2] = {
                        {0, UTIME_OMIT},
                        {static_cast<time_t>(t->second / 1000000000), t->second % 1000000000}};
                    ::utimensat(AT_FDCWD, p.c_str(), times, 0);
                }
            } else if (done.insert(child).second) {
                // Changes taken out of order can leave a moved folder under two names; it is made
                // only under the first one reached.
                stdfs::create_directory(p);
                todo.emplace_back(child, p);
            }
        }
    }
}

} // namespace korvan::test::powercut
#endif
