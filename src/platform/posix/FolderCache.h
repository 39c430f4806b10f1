// What the POSIX resolver remembers of folders, shared by the resolver and the folder
// watch that keeps it true. Internal to platform/.
#pragma once

#include "platform/Paths.h"
#include "text/Case.h"
#include "text/Hash.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korvan::platform::detail {

// What the resolver remembers of a folder: its entries by lower-case name, each with the
// names that match in name order. Two ways keep it true:
// - Watched (Linux, local file systems): the kernel reports every change of the folder's
//   entries, whoever makes them, and the reports are applied before each lookup (within a
//   MoveBatch, before every few moves' targets, this program's moves entered at once); the
//   folder is read once.
// - Otherwise it is checked against the folder's change times on every use and read again
//   when they differ; this program's own changes are entered as they happen, with the
//   folder's new times. (An outside change within the file system's clock tick after a
//   read could go unseen there.)
// Either way the path is confirmed to still name that folder every half second; a folder
// swapped for another within that moment could go unseen, and nothing else writes to a game
// folder while Korvan moves files in it.
struct Entry
{
    std::string name;
    mutable signed char dir = 0; // 1 a folder (a link to one counts), 0 not, -1 not known yet
};

// Entries are kept by their own name and found ignoring case: no second, lower-case copy of
// each name, and no node beyond the entry's own (a folder the apply fills holds thousands).
struct LowerHash
{
    using is_transparent = void;
    size_t operator()(std::string_view name) const noexcept
    {
        return static_cast<size_t>(text::foldedHash(name));
    }
    // Not noexcept on purpose: the table then keeps each entry's hash beside it (in the
    // allocation's slack), and walking a bucket does not hash every name on the way again.
    size_t operator()(const Entry& e) const { return (*this)(std::string_view(e.name)); }
};
struct LowerEqual
{
    using is_transparent = void;
    static std::string_view of(const Entry& e) { return e.name; }
    static std::string_view of(std::string_view name) { return name; }
    template <class A, class B> bool operator()(const A& a, const B& b) const noexcept
    {
        return equalsIgnoreCase(of(a), of(b));
    }
};
using Entries = std::unordered_multiset<Entry, LowerHash, LowerEqual>;

struct FolderIndex
{
    struct timespec mtime
    {
    };
    struct timespec ctime
    {
    };
    dev_t dev = 0;
    ino_t ino = 0;
    int fd = -1;
    int wd = -1;                        // the watch, when watched
    std::chrono::nanoseconds boundAt{}; // on the trust clock
    std::uint64_t lastUse = 0;
    Entries entries;
    // What this program put there, by name, until its report comes: a report does not tell
    // a file from a link to a folder. A hint taken by another report that came first
    // (an outside change) only gives a name that is gone or is looked up again anyway.
    std::unordered_map<std::string, signed char> expected;

    FolderIndex() = default;
    FolderIndex(const FolderIndex&) = delete;
    FolderIndex& operator=(const FolderIndex&) = delete;
    FolderIndex(FolderIndex&& o) noexcept { *this = std::move(o); }
    FolderIndex& operator=(FolderIndex&& o) noexcept;
    ~FolderIndex();

    void add(const std::string& name, signed char dir)
    {
        auto [at, end] = entries.equal_range(std::string_view(name));
        for (; at != end; ++at)
            if (at->name == name) {
                at->dir = dir;
                return;
            }
        entries.insert(Entry{name, dir});
    }
    void remove(const std::string& name)
    {
        auto [at, end] = entries.equal_range(std::string_view(name));
        for (; at != end; ++at)
            if (at->name == name) {
                entries.erase(at);
                return;
            }
    }
    // The entries that `name` names ignoring case, in name order, until `take` says enough;
    // nearly always one.
    template <class Take> const Entry* firstOf(std::string_view name, Take take) const
    {
        auto [at, end] = entries.equal_range(name);
        if (at == end)
            return nullptr;
        if (std::next(at) == end)
            return take(*at) ? &*at : nullptr;
        std::vector<const Entry*> same;
        for (; at != end; ++at)
            same.push_back(&*at);
        std::sort(same.begin(), same.end(),
                  [](const Entry* a, const Entry* b) { return a->name < b->name; });
        for (const Entry* e : same)
            if (take(*e))
                return e;
        return nullptr;
    }
    signed char kindOfNew(const std::string& name)
    {
        auto it = expected.find(name);
        if (it == expected.end())
            return -1;
        const signed char dir = it->second;
        expected.erase(it);
        return dir;
    }
    // Whether an entry is a folder, looked up the first time it is asked.
    bool isFolder(const Entry& e) const
    {
        if (e.dir < 0) {
            struct stat st
            {
            };
            e.dir = fd >= 0 && ::fstatat(fd, e.name.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        return e.dir == 1;
    }
};

struct PathHash
{
    using is_transparent = void;
    size_t operator()(std::string_view path) const noexcept
    {
        return std::hash<std::string_view>{}(path);
    }
};
template <class T> using PathMap = std::unordered_map<std::string, T, PathHash, std::equal_to<>>;
using FolderCache = PathMap<FolderIndex>;

extern std::mutex gCacheMutex;
extern FolderCache gCache;

void cacheErase(FolderCache::iterator it);
void cacheClear();
void forgetBelowLocked(std::string_view path);
// After this program moved `from` to `to` (native paths, the kind of entry not known).
void noteMoved(const std::string& from, const std::string& to);
// After the change reports were read (the cache's lock held).
void reportsRead();
// Whether a move's target must be looked up with the change reports read first: always,
// but within a MoveBatch only every few moves and after a change not entered at once.
bool reportsDue();
// The spelling on disk of a folder (a native path, perhaps in other letter case) as the
// remembered folders tell it without a look at the disk, or nothing when they cannot.
std::optional<std::string> rememberedFolder(std::string_view nativeDir);

// The change reports (where the system has them) that keep remembered folders true.
void watch(const std::string& dir, FolderIndex& index);
// Tells the watch of an index placed in gCache where it is.
void placed(const std::string& dir, FolderIndex& index);
// The folder of a dropped index no longer needs its watch, unless another path shares it.
void unwatch(int wd, const std::string& dir);
// Applies every change reported since the last look.
void applyReports();

} // namespace korvan::platform::detail
