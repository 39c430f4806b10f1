#include "platform/Platform.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#ifdef __linux__
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#endif
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace korvan::platform {

namespace {
thread_local std::string gLastError;

bool fail(std::string text)
{
    gLastError = std::move(text);
    return false;
}

bool failErrno(std::string_view what, std::string_view path, int err = errno)
{
    return fail(std::string(what) + " \"" + std::string(path) + "\": " + std::strerror(err));
}

bool failCode(std::string_view what, std::string_view path, const std::error_code& ec)
{
    return fail(std::string(what) + " \"" + std::string(path) + "\": " + ec.message());
}

char lowerByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

const std::string& lastError()
{
    return gLastError;
}

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = lowerByte(c);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (a.data() == b.data())
        return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerByte(a[i]) != lowerByte(b[i]))
            return false;
    return true;
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

namespace {
bool safeRelative(std::string_view path, bool colonInNames)
{
    if (path.empty() || path.front() == '\\' || path.front() == '/')
        return false;
    if (path.find('\0') != std::string_view::npos)
        return false;
    if (colonInNames ? (path.size() >= 2 && path[1] == ':')
                     : path.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    for (size_t end = 0; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '\\' && path[end] != '/')
            continue;
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

bool isSafeRelativePath(std::string_view path)
{
    return safeRelative(path, false);
}

bool isSafeJournalPath(std::string_view path)
{
#ifdef _WIN32
    return safeRelative(path, false);
#else
    return safeRelative(path, true);
#endif
}

// --- resolution ---------------------------------------------------------------------

namespace {
// A program path resolved: the native path, and what is known of it on the way.
struct Resolved
{
    std::string native;
    bool exists = false;
    bool isDir = false;       // the entry is a folder (a link to a folder counts)
    bool parentKnown = false; // the parent folder was seen to exist
};

} // namespace

#ifdef _WIN32

// The file system ignores letter case already.
NativePath toNative(std::string_view programPath)
{
    std::string s(programPath);
    std::replace(s.begin(), s.end(), '/', '\\');
    return fs::u8path(s);
}

std::string toProgramPath(const NativePath& native)
{
    std::string s = native.u8string();
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

void forgetFolderCache() {}

namespace {
void noteChange(const NativePath&, bool, int = -1) {}
void noteState(const NativePath&) {}
void forgetBelow(const NativePath&) {}

Resolved resolve(std::string_view programPath, bool = true, bool = false)
{
    Resolved r;
    const NativePath p = toNative(programPath);
    r.native = p.u8string();
    std::error_code ec;
    const auto st = fs::symlink_status(p, ec);
    r.exists = fs::exists(st);
    r.isDir = fs::is_directory(p, ec);
    return r;
}
} // namespace

#else

namespace {

// What the resolver remembers of a folder: its entries by lower-case name, each with the
// names that match in name order. Two ways keep it true:
// - Watched (Linux, local file systems): the kernel reports every change of the folder's
//   entries, whoever makes them, and the reports are applied before each lookup; the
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
    signed char dir = 0; // 1 a folder (a link to one counts), 0 not, -1 not known yet
};

bool byName(const Entry& a, const Entry& b)
{
    return a.name < b.name;
}

// The entries whose names are one name ignoring case, in name order: nearly always a single
// one, which is kept in place (no allocation of its own, no pointer to follow).
class Variants
{
public:
    Entry* begin() { return more_.empty() ? &one_ : more_.data(); }
    Entry* end()
    {
        return more_.empty() ? &one_ + (one_.name.empty() ? 0 : 1) : more_.data() + more_.size();
    }
    bool empty() const { return more_.empty() && one_.name.empty(); }
    Entry& front() { return *begin(); }

    // Adds an entry, or sets the kind of the one of that name.
    void put(Entry e)
    {
        for (Entry& known : *this)
            if (known.name == e.name) {
                known.dir = e.dir;
                return;
            }
        if (empty()) {
            one_ = std::move(e);
            return;
        }
        if (more_.empty()) {
            more_.push_back(std::move(one_));
            one_.name.clear();
        }
        more_.push_back(std::move(e));
        std::sort(more_.begin(), more_.end(), byName);
    }
    void drop(const std::string& name)
    {
        if (more_.empty()) {
            if (one_.name == name)
                one_.name.clear();
            return;
        }
        std::erase_if(more_, [&](const Entry& e) { return e.name == name; });
        if (more_.size() == 1) {
            one_ = std::move(more_.front());
            more_.clear();
        }
    }

private:
    Entry one_; // the only one while `more_` is empty
    std::vector<Entry> more_;
};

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
    std::unordered_map<std::string, Variants> byLower;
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
        byLower[asciiLower(name)].put(Entry{name, dir});
    }
    void remove(const std::string& name)
    {
        auto it = byLower.find(asciiLower(name));
        if (it == byLower.end())
            return;
        it->second.drop(name);
        if (it->second.empty())
            byLower.erase(it);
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
    bool isFolder(Entry& e) const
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

constexpr auto kBindingTrust = std::chrono::milliseconds(500);

// The clock of the binding trust: its few milliseconds of coarseness are nothing against
// half a second, and it costs less to read on every lookup than the precise one.
std::chrono::nanoseconds trustClock()
{
#ifdef CLOCK_MONOTONIC_COARSE
    struct timespec ts
    {
    };
    if (::clock_gettime(CLOCK_MONOTONIC_COARSE, &ts) == 0)
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
#endif
    return std::chrono::steady_clock::now().time_since_epoch();
}
constexpr size_t kMaxRemembered = 256; // folders (each holds a handle)

std::mutex gCacheMutex;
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
FolderCache gCache;
// How many remembered folders lie at or below each path: a move learns at once whether it
// takes any of them along.
PathMap<int> gAtOrBelow;
size_t gTimedCount = 0; // remembered folders checked by their change times
// The folder the last lookup used: the moves into one folder come one after another.
FolderCache::value_type* gLastUsed = nullptr;
std::uint64_t gUseClock = 0;

void countAtOrBelow(std::string_view dir, int by)
{
    for (std::string_view path = dir;;) {
        auto it = gAtOrBelow.find(path);
        if (it == gAtOrBelow.end())
            gAtOrBelow.emplace(std::string(path), by);
        else if ((it->second += by) <= 0)
            gAtOrBelow.erase(it);
        const size_t cut = path.find_last_of('/');
        if (cut == std::string_view::npos || cut == 0)
            return;
        path = path.substr(0, cut);
    }
}

FolderCache::value_type& cacheInsert(const std::string& dir, FolderIndex&& index)
{
    auto& slot = *gCache.try_emplace(dir).first;
    slot.second = std::move(index);
    if (slot.second.wd < 0)
        ++gTimedCount;
    countAtOrBelow(dir, 1);
    return slot;
}

void cacheErase(FolderCache::iterator it)
{
    if (&*it == gLastUsed)
        gLastUsed = nullptr;
    if (it->second.wd < 0)
        --gTimedCount;
    countAtOrBelow(it->first, -1);
    gCache.erase(it);
}

void cacheClear()
{
    gCache.clear();
    gAtOrBelow.clear();
    gTimedCount = 0;
    gLastUsed = nullptr;
}

#ifdef __linux__
int gWatcher = -2; // the change reports' handle; -2 not opened yet, -1 none to be had
// A folder a watch serves; `index` is set once the folder's index has its place in gCache
// (whose entries never move), so a report reaches it without looking up its path.
struct WatchUser
{
    std::string dir;
    FolderIndex* index = nullptr;
};
std::unordered_map<int, std::vector<WatchUser>> gWatched; // watch -> folders it serves

void forgetWatched(int wd);
void forgetBelowLocked(std::string_view path);

void watcherForked()
{
    // The child shares the parent's report queue: it must neither read it nor end watches.
    if (gWatcher >= 0)
        ::close(gWatcher);
    gWatcher = -1;
    gWatched.clear();
    cacheClear();
    gCacheMutex.unlock();
}

int watcher()
{
    if (gWatcher == -2) {
        gWatcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (gWatcher >= 0)
            ::pthread_atfork([] { gCacheMutex.lock(); }, [] { gCacheMutex.unlock(); },
                             watcherForked);
    }
    return gWatcher;
}

// File systems on which every change passes through this machine's kernel, so the reports
// are complete. Network and user-space file systems are checked by their change times.
bool reportsEveryChange(int fd)
{
    struct statfs sf
    {
    };
    if (::fstatfs(fd, &sf) != 0)
        return false;
    switch (static_cast<unsigned long>(sf.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // f2fs
    case 0x7366746E: // ntfs3
    case 0x4D44:     // vfat
    case 0x2011BAB0: // exfat
    case 0x2FC12FC1: // zfs
    case 0x794C7630: // overlayfs
        return true;
    default:
        return false;
    }
}

void watch(const std::string& dir, FolderIndex& index)
{
    if (watcher() < 0 || !reportsEveryChange(index.fd))
        return;
    const int wd = ::inotify_add_watch(gWatcher, dir.c_str(),
                                       IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                           IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
    if (wd < 0)
        return; // no watch to be had (the limit reached): change times it is
    index.wd = wd;
    gWatched[wd].push_back(WatchUser{dir, nullptr});
}

// Tells the watch of an index placed in gCache where it is.
void placed(const std::string& dir, FolderIndex& index)
{
    if (index.wd < 0)
        return;
    for (auto& user : gWatched[index.wd])
        if (user.dir == dir)
            user.index = &index;
}

// The folder of a dropped index no longer needs its watch, unless another path shares it.
void unwatch(int wd, const std::string& dir)
{
    auto it = gWatched.find(wd);
    if (it == gWatched.end())
        return;
    std::erase_if(it->second, [&](const WatchUser& user) { return user.dir == dir; });
    if (it->second.empty()) {
        gWatched.erase(it);
        ::inotify_rm_watch(gWatcher, wd);
    }
}

// Drops every folder a watch serves (the watch itself has ended or is ending).
void forgetWatched(int wd)
{
    auto it = gWatched.find(wd);
    if (it == gWatched.end())
        return;
    const std::vector<WatchUser> users = std::move(it->second);
    gWatched.erase(it);
    for (const auto& user : users) {
        auto known = gCache.find(user.dir);
        if (known != gCache.end() && known->second.wd == wd) {
            cacheErase(known);
            // The watch has ended already: nothing to remove.
        }
    }
    ::inotify_rm_watch(gWatcher, wd);
}

void forgetAllWatched()
{
    std::vector<int> all;
    for (const auto& [wd, users] : gWatched)
        all.push_back(wd);
    for (int wd : all)
        forgetWatched(wd);
}

// Applies every change reported since the last look.
void applyReports()
{
    if (gWatcher < 0 || gWatched.empty())
        return;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(gWatcher, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return; // nothing more
        if (got <= 0) {
            // The reports cannot be read: what is watched can no longer be trusted, and
            // folders are checked by their change times from now on.
            forgetAllWatched();
            ::close(gWatcher);
            gWatcher = -1;
            return;
        }
        // A read takes all that fits: with room left for another report, none was left.
        const bool drained = got + static_cast<ssize_t>(sizeof(inotify_event) + NAME_MAX + 1) <=
                             static_cast<ssize_t>(sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            if (ev->mask & IN_Q_OVERFLOW) {
                forgetAllWatched(); // reports were lost: nothing watched can be trusted
                continue;
            }
            if (ev->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                forgetWatched(ev->wd);
                continue;
            }
            auto served = gWatched.find(ev->wd);
            if (served == gWatched.end() || ev->len == 0)
                continue;
            const std::string name = ev->name; // NUL-padded
            std::vector<std::string> goneFolders;
            for (const auto& user : served->second) {
                FolderIndex* known = user.index;
                if (!known)
                    continue;
                if (ev->mask & (IN_CREATE | IN_MOVED_TO)) {
                    known->add(name, (ev->mask & IN_ISDIR) ? 1 : known->kindOfNew(name));
                } else if (ev->mask & (IN_DELETE | IN_MOVED_FROM)) {
                    known->remove(name);
                    if (ev->mask & IN_ISDIR)
                        goneFolders.push_back(user.dir + "/" + name);
                }
            }
            // What is remembered below a folder that went is no longer at those paths.
            for (const auto& folder : goneFolders)
                forgetBelowLocked(folder);
        }
        if (drained)
            return;
    }
}
#else
void watch(const std::string&, FolderIndex&) {}
void placed(const std::string&, FolderIndex&) {}
void unwatch(int, const std::string&) {}
void applyReports() {}
#endif

FolderIndex& FolderIndex::operator=(FolderIndex&& o) noexcept
{
    if (this != &o) {
        if (fd >= 0)
            ::close(fd);
        mtime = o.mtime;
        ctime = o.ctime;
        dev = o.dev;
        ino = o.ino;
        fd = o.fd;
        wd = o.wd;
        boundAt = o.boundAt;
        lastUse = o.lastUse;
        byLower = std::move(o.byLower);
        expected = std::move(o.expected);
        o.fd = -1;
        o.wd = -1;
    }
    return *this;
}

FolderIndex::~FolderIndex()
{
    if (fd >= 0)
        ::close(fd);
}

// Drops a remembered folder with its watch.
void forgetIndex(FolderCache::iterator it)
{
    if (it->second.wd >= 0)
        unwatch(it->second.wd, it->first);
    cacheErase(it);
}

void forgetAllIndexes()
{
    while (!gCache.empty())
        forgetIndex(gCache.begin());
}

// Makes room for one more folder by forgetting the one used longest ago: an apply walks
// hundreds of release folders, while the game's own few are used on every move.
void forgetLeastUsed()
{
    auto oldest = gCache.begin();
    for (auto it = gCache.begin(); it != gCache.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse)
            oldest = it;
    if (oldest != gCache.end())
        forgetIndex(oldest);
}

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether what is remembered of a folder (whose stat is `st`) is still true.
bool upToDate(const FolderIndex& index, const struct stat& st)
{
    if (index.ino != st.st_ino || index.dev != st.st_dev)
        return false;
    return index.wd >= 0 ||
           (sameTime(index.mtime, st.st_mtim) && sameTime(index.ctime, st.st_ctim));
}

// Reads a folder (whose stat is `st`) into the cache.
FolderIndex* folderIndex(const std::string& dir, const struct stat& st)
{
    auto known = gCache.find(dir);
    if (known != gCache.end()) {
        if (upToDate(known->second, st)) {
            known->second.lastUse = ++gUseClock;
            return &known->second;
        }
        forgetIndex(known);
    }
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    FolderIndex index;
    index.fd = fd;
    // Watched before it is read, so a change made meanwhile is reported afterwards.
    watch(dir, index);
    const int readFd = ::dup(fd);
    DIR* d = readFd >= 0 ? ::fdopendir(readFd) : nullptr;
    if (!d) {
        if (readFd >= 0)
            ::close(readFd);
        if (index.wd >= 0)
            unwatch(index.wd, dir);
        return nullptr;
    }
    index.mtime = st.st_mtim;
    index.ctime = st.st_ctim;
    index.dev = st.st_dev;
    index.ino = st.st_ino;
    index.boundAt = trustClock();
    index.lastUse = ++gUseClock;
    std::vector<Entry> entries;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        signed char dirFlag = 0;
        if (e->d_type == DT_DIR)
            dirFlag = 1;
        else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK)
            dirFlag = -1; // looked up when asked
        entries.push_back(Entry{std::move(name), dirFlag});
    }
    closedir(d);
    std::sort(entries.begin(), entries.end(), byName);
    for (auto& e : entries) {
        auto& same = index.byLower[asciiLower(e.name)];
        same.put(std::move(e));
    }
    if (gCache.size() >= kMaxRemembered)
        forgetLeastUsed();
    auto& slot = cacheInsert(dir, std::move(index));
    placed(dir, slot.second);
    gLastUsed = &slot;
    return &slot.second;
}

// The current stat of a remembered folder: through its handle while its path is trusted,
// else through its path (which must still name the same folder). False when it is gone.
// A watched folder needs no look while its path is trusted.
bool checkRemembered(const std::string& dir, FolderIndex& index, struct stat& st)
{
    const auto now = trustClock();
    if (index.fd >= 0 && now - index.boundAt < kBindingTrust) {
        if (index.wd >= 0) {
            st.st_ino = index.ino;
            st.st_dev = index.dev;
            return true;
        }
        return ::fstat(index.fd, &st) == 0;
    }
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_ino != index.ino ||
        st.st_dev != index.dev)
        return false;
    index.boundAt = now;
    return true;
}

// A remembered folder brought up to date, or null when it is not remembered.
FolderIndex* rememberedIndex(std::string_view dir)
{
    FolderCache::value_type* known = gLastUsed;
    if (!known || known->first != dir) {
        auto it = gCache.find(dir);
        if (it == gCache.end())
            return nullptr;
        known = &*it;
    }
    struct stat st
    {
    };
    if (!checkRemembered(known->first, known->second, st)) {
        forgetIndex(gCache.find(dir));
        return nullptr;
    }
    if (upToDate(known->second, st)) {
        known->second.lastUse = ++gUseClock;
        gLastUsed = known;
        return &known->second;
    }
    return folderIndex(std::string(dir), st);
}

std::string_view parentOf(std::string_view path)
{
    const size_t cut = path.find_last_of('/');
    if (cut == std::string_view::npos)
        return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

std::string_view nameOf(std::string_view path)
{
    const size_t cut = path.find_last_of('/');
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// Whether the parent of `path` is remembered and checked by its change times: a watched one
// learns of this program's changes from the reports like of any other.
bool hasTimedParent(const std::string& path)
{
    if (gTimedCount == 0)
        return false;
    auto it = gCache.find(parentOf(path));
    return it != gCache.end() && it->second.wd < 0;
}

// That parent brought up to date, or null.
FolderIndex* timedParent(const std::string& path, struct stat& ds)
{
    if (gTimedCount == 0)
        return nullptr;
    auto it = gCache.find(parentOf(path));
    if (it == gCache.end() || it->second.wd >= 0)
        return nullptr;
    if (!checkRemembered(it->first, it->second, ds)) {
        forgetIndex(it);
        return nullptr;
    }
    return &it->second;
}

// Brings a remembered folder up to date after this program added or removed one entry
// (`dirHint`: whether an added entry is a folder, when the caller knows; -1 otherwise).
void noteChangeLocked(const std::string& path, bool added, int dirHint)
{
    if (added && dirHint >= 0) {
        auto watched = gCache.find(parentOf(path));
        if (watched != gCache.end() && watched->second.wd >= 0) {
            if (watched->second.expected.size() < 4096)
                watched->second.expected[std::string(nameOf(path))] =
                    static_cast<signed char>(dirHint);
            return;
        }
    }
    struct stat ds
    {
    };
    FolderIndex* index = timedParent(path, ds);
    if (!index)
        return;
    const std::string name(nameOf(path));
    if (added) {
        signed char dirFlag = dirHint == 1;
        if (dirHint < 0) {
            struct stat es
            {
            };
            dirFlag = ::stat(path.c_str(), &es) == 0 && S_ISDIR(es.st_mode);
        }
        index->add(name, dirFlag);
    } else {
        index->remove(name);
    }
    index->mtime = ds.st_mtim;
    index->ctime = ds.st_ctim;
}

// After this program moved `from` to `to` (native paths, the kind of entry not known):
// nothing remembered below `from` is there any more, and timed parents learn of both ends.
void noteMoved(const std::string& from, const std::string& to)
{
    std::lock_guard lock(gCacheMutex);
    forgetBelowLocked(from);
    noteChangeLocked(from, false, -1);
    noteChangeLocked(to, true, -1);
}

void noteChange(const NativePath& changed, bool added, int dirHint = -1)
{
    std::lock_guard lock(gCacheMutex);
    noteChangeLocked(changed.string(), added, dirHint);
}

// Tells the resolver what is at a path now, after a change whose outcome is not known.
void noteState(const NativePath& path)
{
    {
        std::lock_guard lock(gCacheMutex);
        if (!hasTimedParent(path.string()))
            return;
    }
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) == 0)
        noteChange(path, true, S_ISDIR(st.st_mode) ? 1 : 0);
    else
        noteChange(path, false);
}

// Drops what is remembered of a folder and of everything below it.
void forgetBelow(const NativePath& changed)
{
    std::lock_guard lock(gCacheMutex);
    forgetBelowLocked(changed.string());
}

void forgetBelowLocked(std::string_view path)
{
    if (!gAtOrBelow.contains(path))
        return;
    for (auto it = gCache.begin(); it != gCache.end();) {
        const std::string_view dir = it->first;
        const bool below =
            dir.starts_with(path) && (dir.size() == path.size() || dir[path.size()] == '/');
        auto next = std::next(it);
        if (below)
            forgetIndex(it);
        it = next;
    }
}

std::vector<std::string> splitComponents(std::string_view path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The entry of `folder` (whose stat is `ds`) that `part` names ignoring case, or empty
// (folders only if asked); `isDir` tells whether the match is a folder.
std::string matchInFolder(const std::string& folder, const struct stat& ds, const std::string& part,
                          bool wantFolder, bool& isDir)
{
    FolderIndex* index = folderIndex(folder, ds);
    if (!index)
        return {};
    auto it = index->byLower.find(asciiLower(part));
    if (it == index->byLower.end())
        return {};
    for (auto& e : it->second)
        if (!wantFolder || index->isFolder(e)) {
            isDir = index->isFolder(e);
            return e.name;
        }
    return {};
}

std::string matchInFolder(const std::string& folder, const std::string& part, bool wantFolder,
                          bool& isDir)
{
    struct stat ds
    {
    };
    if (::stat(folder.c_str(), &ds) != 0 || !S_ISDIR(ds.st_mode))
        return {};
    return matchInFolder(folder, ds, part, wantFolder, isDir);
}

std::string joinNative(std::string_view folder, std::string_view name)
{
    if (folder == ".")
        return std::string(name);
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    if (folder != "/")
        joined.append(folder);
    return joined.append("/").append(name);
}

} // namespace

void forgetFolderCache()
{
    std::lock_guard lock(gCacheMutex);
    forgetAllIndexes();
}

namespace {

void typeOf(Resolved& r, const struct stat& st)
{
    r.exists = true;
    if (S_ISLNK(st.st_mode)) {
        struct stat target
        {
        };
        r.isDir = ::stat(r.native.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
    } else {
        r.isDir = S_ISDIR(st.st_mode);
    }
}

// `fresh`: the reports of changes are applied first; a caller that resolved another path
// a moment ago, with no change of its own since, may leave them for the next look.
// `learnFolder`: a folder not yet remembered is read, for a caller that will likely look at
// its other entries next (a move takes the files of a folder one after another).
Resolved resolve(std::string_view programPath, bool fresh = true, bool learnFolder = false)
{
    Resolved r;
    r.native.assign(programPath);
    std::replace(r.native.begin(), r.native.end(), '\\', '/');
    if (r.native.empty())
        return r;
    struct stat st
    {
    };
    {
        // A folder already indexed answers for its entries with at most one look at it.
        std::lock_guard lock(gCacheMutex);
        if (fresh)
            applyReports();
        const std::string_view parent = parentOf(r.native);
        const std::string_view name = nameOf(r.native);
        FolderIndex* index = nullptr;
        if (!name.empty() && name != "." && name != "..") {
            index = rememberedIndex(parent);
            if (!index && learnFolder) {
                const std::string folder(parent);
                struct stat ps
                {
                };
                if (::stat(folder.c_str(), &ps) == 0 && S_ISDIR(ps.st_mode))
                    index = folderIndex(folder, ps);
            }
        }
        if (index) {
            r.parentKnown = true;
            auto it = index->byLower.find(asciiLower(name));
            if (it != index->byLower.end() && !it->second.empty()) {
                Entry* pick = &it->second.front();
                for (auto& e : it->second)
                    if (e.name == name)
                        pick = &e; // the exact name first
                r.native = joinNative(parent, pick->name);
                r.exists = true;
                r.isDir = index->isFolder(*pick);
            }
            return r;
        }
    }
    if (::lstat(r.native.c_str(), &st) == 0) {
        typeOf(r, st); // every component exists as spelled
        return r;
    }

    std::lock_guard lock(gCacheMutex);
    std::string given = r.native;
    while (given.size() > 1 && given.back() == '/')
        given.pop_back();
    // Usually only the last component is missing or spelled otherwise.
    const std::string parent(parentOf(given));
    if (::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        r.parentKnown = true;
        const std::string name(nameOf(given));
        if (name == "." || name == "..")
            return r;
        bool isDir = false;
        std::string match = matchInFolder(parent, st, name, false, isDir);
        if (!match.empty()) {
            r.native = joinNative(parent, match);
            r.exists = true;
            r.isDir = isDir;
        }
        return r;
    }

    const bool absolute = given.front() == '/';
    const std::vector<std::string> parts = splitComponents(given);
    std::string current = absolute ? "/" : ".";
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const std::string& part = parts[i];
        std::string exact = joinNative(current, part);
        struct stat es
        {
        };
        bool isDir = false;
        bool found = part == "." || part == "..";
        if (!found && (last ? ::lstat(exact.c_str(), &es) == 0
                            : (::stat(exact.c_str(), &es) == 0 && S_ISDIR(es.st_mode)))) {
            found = true;
            isDir = S_ISDIR(es.st_mode);
        }
        if (!found) {
            std::string match = matchInFolder(current, part, !last, isDir);
            if (!match.empty()) {
                exact = joinNative(current, match);
                found = true;
            }
        }
        if (!found) {
            // The rest does not exist: keep the spelling given.
            for (size_t j = i + 1; j < parts.size(); ++j)
                exact += "/" + parts[j];
            r.native = exact;
            r.parentKnown = last;
            return r;
        }
        current = exact;
        if (last) {
            r.exists = true;
            r.isDir = isDir;
        }
    }
    r.native = current;
    return r;
}

} // namespace

NativePath toNative(std::string_view programPath)
{
    return resolve(programPath).native;
}

std::string toProgramPath(const NativePath& native)
{
    std::string s = native.string();
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

#endif

// --- existence ----------------------------------------------------------------------

bool exists(std::string_view programPath)
{
    return !programPath.empty() && resolve(programPath).exists;
}

bool isFolder(std::string_view programPath)
{
    return !programPath.empty() && resolve(programPath).isDir;
}

bool isFile(std::string_view programPath)
{
    if (programPath.empty())
        return false;
    std::error_code ec;
    const auto st = fs::status(toNative(programPath), ec);
    return fs::exists(st) && !fs::is_directory(st);
}

bool isLink(std::string_view programPath)
{
    if (programPath.empty())
        return false;
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(toNative(programPath), ec));
}

bool canListFolder(std::string_view programPath)
{
    if (programPath.empty())
        return false;
    std::error_code ec;
    fs::directory_iterator it(toNative(programPath), ec);
    return !ec;
}

std::optional<std::uint64_t> fileSize(std::string_view programPath)
{
    std::error_code ec;
    auto size = fs::file_size(toNative(programPath), ec);
    if (ec)
        return std::nullopt;
    return size;
}

// --- changes ------------------------------------------------------------------------

namespace {

bool syncFile(const NativePath& path)
{
#ifdef _WIN32
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = FlushFileBuffers(h) != 0;
    CloseHandle(h);
    return ok;
#else
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#endif
}

// Copies a file's bytes, permissions and times, and flushes the copy.
bool copyOneFile(const NativePath& from, const NativePath& to)
{
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return failCode("Cannot copy", from.string(), ec);
    auto t = fs::last_write_time(from, ec);
    if (!ec)
        fs::last_write_time(to, t, ec);
    syncFile(to);
    return true;
}

bool copyTree(const NativePath& from, const NativePath& to)
{
    std::error_code ec;
    if (!fs::is_directory(from, ec))
        return copyOneFile(from, to);
    fs::create_directories(to, ec);
    if (ec)
        return failCode("Cannot make the folder", to.string(), ec);
    bool ok = true;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        ok = copyTree(it->path(), to / it->path().filename()) && ok;
    if (ec)
        return failCode("Cannot list", from.string(), ec);
    return ok;
}

#ifdef _WIN32
bool renameNoReplace(const NativePath& from, const NativePath& to, int& err)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    err = GetLastError() == ERROR_NOT_SAME_DEVICE ? EXDEV : EIO;
    return false;
}
#else
bool renameNoReplace(const char* from, const char* to, int& err)
{
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 1u) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) {
        err = errno;
        return false;
    }
#endif
    struct stat st
    {
    };
    if (::lstat(to, &st) == 0) {
        err = EEXIST;
        return false;
    }
    if (::rename(from, to) == 0)
        return true;
    err = errno;
    return false;
}

bool renameNoReplace(const NativePath& from, const NativePath& to, int& err)
{
    return renameNoReplace(from.c_str(), to.c_str(), err);
}
#endif

// Makes the missing folders of `folder`, telling the resolver about each.
bool makeParents(const NativePath& folder)
{
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec))
        return true;
    NativePath top = folder;
    while (top.has_parent_path() && top.parent_path() != top && !fs::exists(top.parent_path(), ec))
        top = top.parent_path();
    fs::create_directories(folder, ec);
    noteState(top);
    return fs::is_directory(folder, ec);
}

} // namespace

MoveResult moveEntry(std::string_view from, std::string_view to)
{
#ifndef _WIN32
    // The common case: the source spelled as it is on disk and the target absent from a
    // folder that is there. The rename itself confirms the source, so its folder is never
    // read or watched (a move's source folders are many, its target folders few).
    if (!from.empty() && !to.empty()) {
        const Resolved target = resolve(to);
        if (!target.exists && target.parentKnown) {
            std::string source(from);
            std::replace(source.begin(), source.end(), '\\', '/');
            while (source.size() > 1 && source.back() == '/')
                source.pop_back(); // the entry's own path, as the cache knows folders
            int err = 0;
            if (renameNoReplace(source.c_str(), target.native.c_str(), err)) {
                noteMoved(source, target.native);
                return MoveResult::Moved;
            }
            if (err == EEXIST) {
                failErrno("Cannot move", from, err);
                return MoveResult::TargetExists;
            }
            // Anything else (a source spelled otherwise or gone, another file system) takes
            // the general way.
        }
    }
#endif
    const Resolved src = resolve(from, true, true);
    if (from.empty() || !src.exists) {
        fail("The source \"" + std::string(from) + "\" is missing");
        return MoveResult::SourceMissing;
    }
    if (to.empty()) {
        fail("No target given");
        return MoveResult::Failed;
    }
    const Resolved dstInfo = resolve(to, false);
    NativePath srcPath = src.native;
    NativePath dst = dstInfo.native;
    std::error_code ec;
    if (dstInfo.exists) {
        // The same entry named in other letter case: a rename of its spelling.
        auto lastName = [](std::string_view path) {
            const size_t cut = path.find_last_of("\\/");
            return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
        };
        const std::string givenName = lastName(to);
        if (!fs::equivalent(srcPath, dst, ec) || srcPath.filename().string() == givenName ||
            lastName(from) == givenName) {
            fail("The target \"" + std::string(to) + "\" exists already");
            return MoveResult::TargetExists;
        }
        dst = dst.parent_path() / givenName;
        const NativePath step = dst.parent_path() / (dst.filename().string() + ".kvn-case");
        int err = 0;
        if (src.isDir)
            forgetBelow(srcPath);
        const bool ok = renameNoReplace(srcPath, step, err) && renameNoReplace(step, dst, err);
        noteState(srcPath);
        noteState(step);
        noteState(dst);
        if (ok)
            return MoveResult::Moved;
        failErrno("Cannot rename", from, err);
        return MoveResult::Failed;
    }
    if (!dstInfo.parentKnown)
        makeParents(dst.parent_path());
    if (src.isDir)
        forgetBelow(srcPath);
    int err = 0;
    if (renameNoReplace(srcPath, dst, err)) {
        noteChange(srcPath, false);
        noteChange(dst, true, src.isDir ? 1 : 0);
        return MoveResult::Moved;
    }
    if (err == EEXIST || err == ENOTEMPTY) {
        failErrno("Cannot move", from, err);
        return MoveResult::TargetExists;
    }
    if (err != EXDEV) {
        failErrno("Cannot move", from, err);
        return MoveResult::Failed;
    }
    // Another file system: copy, flush, and only then remove the source.
    const bool copied = copyTree(srcPath, dst);
    if (!copied) {
        std::error_code ignored;
        fs::remove_all(dst, ignored);
        forgetBelow(dst);
        noteState(dst);
        return MoveResult::Failed;
    }
    noteState(dst);
    fs::remove_all(srcPath, ec);
    noteState(srcPath);
    if (ec) {
        failCode("Moved, but cannot remove", from, ec);
        return MoveResult::Failed;
    }
    return MoveResult::Moved;
}

bool movePath(std::string_view from, std::string_view to)
{
    return moveEntry(from, to) == MoveResult::Moved;
}

bool copyPath(std::string_view from, std::string_view to)
{
    const NativePath src = toNative(from);
    const NativePath dst = toNative(to);
    std::error_code ec;
    if (!fs::exists(src, ec))
        return fail("The source \"" + std::string(from) + "\" is missing");
    makeParents(dst.parent_path());
    forgetBelow(dst);
    const bool ok = copyTree(src, dst);
    noteState(dst);
    return ok;
}

bool removeFile(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(p, ec)))
        return fail("\"" + std::string(programPath) + "\" is a folder");
    const bool removed = fs::remove(p, ec);
    noteState(p);
    if (!removed)
        return ec ? failCode("Cannot delete", programPath, ec)
                  : fail("\"" + std::string(programPath) + "\" is missing");
    return true;
}

bool removeTree(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    fs::remove_all(p, ec);
    forgetBelow(p);
    noteState(p);
    if (ec)
        return failCode("Cannot delete", programPath, ec);
    return true;
}

bool makeFolder(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    fs::create_directory(p, ec);
    noteState(p);
    if (fs::is_directory(p, ec))
        return true;
    return failCode("Cannot make the folder", programPath, ec);
}

bool makeFolders(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    if (makeParents(p))
        return true;
    return failCode("Cannot make the folder", programPath, ec);
}

bool removeFolder(std::string_view programPath)
{
    const NativePath p = toNative(programPath);
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(p, ec)))
        return fail("\"" + std::string(programPath) + "\" is no folder");
    const bool removed = fs::remove(p, ec);
    forgetBelow(p);
    noteState(p);
    if (!removed)
        return failCode("Cannot remove the folder", programPath, ec);
    return true;
}

// --- listings -----------------------------------------------------------------------

namespace {

// Sorts names ignoring case (ties in byte order), each lower-cased once.
void sortIgnoringCase(std::vector<std::string>& names)
{
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (auto& n : names)
        keyed.emplace_back(asciiLower(n), std::move(n));
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i)
        names[i] = std::move(keyed[i].second);
}

std::optional<std::vector<std::string>> listEntries(std::string_view programPath, bool folders)
{
    if (programPath.empty()) {
        fail("No folder given");
        return std::nullopt;
    }
    const NativePath dir = toNative(programPath);
    std::vector<std::string> names;
#ifdef _WIN32
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        failCode("Cannot list", programPath, ec);
        return std::nullopt;
    }
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        std::string name = it->path().filename().u8string();
        if (name.empty() || name.front() == '.' || name.find('\\') != std::string::npos)
            continue;
        DWORD attrs = GetFileAttributesW(it->path().c_str());
        if (attrs != INVALID_FILE_ATTRIBUTES &&
            (attrs & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            continue;
        std::error_code sec;
        if (it->is_directory(sec) != folders)
            continue;
        names.push_back(std::move(name));
    }
    if (ec) {
        failCode("Cannot list", programPath, ec);
        return std::nullopt;
    }
#else
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        failErrno("Cannot list", programPath);
        return std::nullopt;
    }
    const int fd = ::dirfd(d);
    errno = 0;
    while (dirent* e = ::readdir(d)) {
        const char* name = e->d_name;
        if (name[0] == '.' || std::strchr(name, '\\'))
            continue; // hidden, or no program path can name it
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st
            {
            };
            if (::fstatat(fd, name, &st, 0) != 0)
                continue; // a dangling link names nothing
            isDir = S_ISDIR(st.st_mode);
        }
        if (isDir == folders)
            names.emplace_back(name);
        errno = 0;
    }
    const int err = errno;
    ::closedir(d);
    if (err != 0) {
        failErrno("Cannot list", programPath, err);
        return std::nullopt;
    }
#endif
    sortIgnoringCase(names);
    return names;
}

} // namespace

std::optional<std::vector<std::string>> listFolders(std::string_view programPath)
{
    return listEntries(programPath, true);
}

std::optional<std::vector<std::string>> listFiles(std::string_view programPath)
{
    return listEntries(programPath, false);
}

// --- text files ---------------------------------------------------------------------

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    forEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    size_t total = 0;
    for (const auto& l : lines)
        total += l.size() + 2;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

LockedFile::~LockedFile()
{
    close();
}

LockedFile::LockedFile(LockedFile&& other) noexcept
{
    *this = std::move(other);
}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept
{
    if (this != &other) {
        close();
#ifdef _WIN32
        handle_ = other.handle_;
        other.handle_ = nullptr;
#else
        fd_ = other.fd_;
        cutAtEnd_ = other.cutAtEnd_;
        written_ = other.written_;
        other.fd_ = -1;
#endif
    }
    return *this;
}

namespace {
constexpr int kLockTries = 20; // 20 x 50 ms: a lock held longer is reported, not waited out
constexpr auto kLockPause = std::chrono::milliseconds(50);
} // namespace

bool LockedFile::open(std::string_view programPath, Mode mode)
{
    close();
    const NativePath p = toNative(programPath);
#ifdef _WIN32
    HANDLE h = CreateFileW(
        p.c_str(), mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        mode == Mode::Read ? OPEN_EXISTING : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return fail("Cannot open \"" + std::string(programPath) + "\"");
    OVERLAPPED ov{};
    bool locked = false;
    for (int i = 0; i < kLockTries && !locked; ++i) {
        locked = LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                            MAXDWORD, &ov) != 0;
        if (!locked)
            std::this_thread::sleep_for(kLockPause);
    }
    if (!locked) {
        CloseHandle(h);
        return fail("The file \"" + std::string(programPath) + "\" is in use by another program");
    }
    if (mode == Mode::Write) {
        SetFilePointer(h, 0, nullptr, FILE_BEGIN);
        SetEndOfFile(h);
    }
    handle_ = h;
    return true;
#else
    const int flags = mode == Mode::Read ? O_RDONLY : (O_RDWR | O_CREAT);
    int fd = ::open(p.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        return failErrno("Cannot open", programPath);
    bool locked = false;
    for (int i = 0; i < kLockTries && !locked; ++i) {
        locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!locked) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            std::this_thread::sleep_for(kLockPause);
        }
    }
    if (!locked) {
        ::close(fd);
        return fail("The file \"" + std::string(programPath) + "\" is in use by another program");
    }
    fd_ = fd;
    cutAtEnd_ = mode == Mode::Write;
    written_ = 0;
    if (mode == Mode::Write)
        noteChange(p, true);
    return true;
#endif
}

bool LockedFile::isOpen() const
{
#ifdef _WIN32
    return handle_ != nullptr;
#else
    return fd_ >= 0;
#endif
}

std::optional<std::string> LockedFile::readAll()
{
    if (!isOpen())
        return std::nullopt;
    std::string out;
    char buf[65536];
#ifdef _WIN32
    DWORD got = 0;
    while (ReadFile(static_cast<HANDLE>(handle_), buf, sizeof buf, &got, nullptr) && got > 0)
        out.append(buf, got);
#else
    for (;;) {
        ssize_t got = ::read(fd_, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failErrno("Cannot read", "file");
            return std::nullopt;
        }
        if (got == 0)
            break;
        out.append(buf, static_cast<size_t>(got));
    }
#endif
    return out;
}

bool LockedFile::write(std::string_view bytes)
{
    if (!isOpen())
        return fail("The file is not open");
#ifdef _WIN32
    while (!bytes.empty()) {
        DWORD done = 0;
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1 << 20));
        if (!WriteFile(static_cast<HANDLE>(handle_), bytes.data(), chunk, &done, nullptr))
            return fail("Cannot write the file");
        bytes.remove_prefix(done);
    }
#else
    while (!bytes.empty()) {
        ssize_t done = ::write(fd_, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return failErrno("Cannot write", "file");
        }
        bytes.remove_prefix(static_cast<size_t>(done));
        written_ += static_cast<std::uint64_t>(done);
    }
#endif
    return true;
}

bool LockedFile::flush()
{
    if (!isOpen())
        return false;
#ifdef _WIN32
    return FlushFileBuffers(static_cast<HANDLE>(handle_)) != 0 || fail("Cannot flush the file");
#else
    return (cut() && ::fsync(fd_) == 0) || failErrno("Cannot flush", "file");
#endif
}

void LockedFile::close()
{
#ifdef _WIN32
    if (handle_) {
        OVERLAPPED ov{};
        UnlockFileEx(static_cast<HANDLE>(handle_), 0, MAXDWORD, MAXDWORD, &ov);
        CloseHandle(static_cast<HANDLE>(handle_));
        handle_ = nullptr;
    }
#else
    if (fd_ >= 0) {
        cut();
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
#endif
}

#ifndef _WIN32
bool LockedFile::cut()
{
    if (!cutAtEnd_)
        return true;
    struct stat st
    {
    };
    if (::fstat(fd_, &st) == 0 && static_cast<std::uint64_t>(st.st_size) == written_)
        return true;
    return ::ftruncate(fd_, static_cast<off_t>(written_)) == 0;
}
#endif

std::optional<std::string> readFile(std::string_view programPath)
{
    LockedFile f;
    if (!f.open(programPath, LockedFile::Mode::Read))
        return std::nullopt;
    return f.readAll();
}

std::optional<std::vector<std::string>> readLines(std::string_view programPath)
{
    auto bytes = readFile(programPath);
    if (!bytes)
        return std::nullopt;
    return splitLines(*bytes);
}

bool writeFile(std::string_view programPath, std::string_view bytes)
{
    LockedFile f;
    return f.open(programPath, LockedFile::Mode::Write) && f.write(bytes) && f.flush();
}

bool writeLines(std::string_view programPath, const std::vector<std::string>& lines)
{
    return writeFile(programPath, joinLines(lines));
}

bool writeFileAtomic(std::string_view programPath, std::string_view bytes)
{
    const NativePath target = toNative(programPath);
    const NativePath temp = target.parent_path() / (target.filename().string() + ".kvn-new-" +
                                                    std::to_string(currentProcessId()));
#ifndef _WIN32
    // Held on the old file while the new one is made, so two writers never interleave.
    LockedFile guard;
    {
        int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            if (!guard.open(programPath, LockedFile::Mode::Read))
                return false;
        }
    }
#endif
    {
        LockedFile out;
        if (!out.open(toProgramPath(temp), LockedFile::Mode::Write) || !out.write(bytes) ||
            !out.flush()) {
            std::error_code ec;
            fs::remove(temp, ec);
            noteState(temp);
            return false;
        }
    }
#ifdef _WIN32
    if (!MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        std::error_code ec;
        fs::remove(temp, ec);
        return fail("Cannot replace \"" + std::string(programPath) + "\"");
    }
#else
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        std::error_code ec;
        fs::remove(temp, ec);
        return failErrno("Cannot replace", programPath, err);
    }
    noteChange(temp, false);
    noteChange(target, true);
    syncFile(target.parent_path().empty() ? NativePath(".") : target.parent_path());
#endif
    return true;
}

// --- processes ----------------------------------------------------------------------

std::string executablePath()
{
#ifdef _WIN32
    wchar_t buf[32768];
    DWORD n = GetModuleFileNameW(nullptr, buf, 32768);
    return toProgramPath(NativePath(std::wstring(buf, n)));
#else
    std::error_code ec;
    auto p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : toProgramPath(p);
#endif
}

std::optional<std::string> environment(const char* name)
{
    const char* v = std::getenv(name);
    if (!v)
        return std::nullopt;
    return std::string(v);
}

std::optional<std::string> findOnPath(std::string_view name)
{
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return isFile(name) ? std::optional<std::string>(std::string(name)) : std::nullopt;
    auto path = environment("PATH");
    if (!path)
        return std::nullopt;
#ifdef _WIN32
    const char sep = ';';
#else
    const char sep = ':';
#endif
    size_t start = 0;
    while (start <= path->size()) {
        size_t end = path->find(sep, start);
        if (end == std::string::npos)
            end = path->size();
        std::string dir = path->substr(start, end - start);
        if (!dir.empty()) {
            NativePath candidate = NativePath(dir) / std::string(name);
            std::error_code ec;
#ifdef _WIN32
            if (fs::is_regular_file(candidate, ec))
                return candidate.string();
#else
            if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
#endif
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool startDetached(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingFolder)
{
#ifdef _WIN32
    std::wstring cmd = L"\"" + toNative(program).wstring() + L"\"";
    for (const auto& a : args)
        cmd += L" \"" + fs::u8path(a).wstring() + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring wd = workingFolder.empty() ? std::wstring() : toNative(workingFolder).wstring();
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        wd.empty() ? nullptr : wd.c_str(), &si, &pi))
        return fail("Cannot start \"" + program + "\" (error " + std::to_string(GetLastError()) +
                    ")");
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
#else
    std::string native;
    if (program.find('/') != std::string::npos || program.find('\\') != std::string::npos) {
        native = toNative(program).string();
        struct stat st
        {
        };
        if (::stat(native.c_str(), &st) != 0)
            return failErrno("Cannot start", program);
        if (S_ISDIR(st.st_mode) || ::access(native.c_str(), X_OK) != 0)
            return fail("Cannot start \"" + program + "\": it is not an executable program");
    } else {
        auto found = findOnPath(program);
        if (!found)
            return fail("Cannot start \"" + program + "\": no such program on the PATH");
        native = *found;
    }
    std::vector<std::string> argvStore;
    argvStore.push_back(native);
    for (const auto& a : args)
        argvStore.push_back(a);
    std::vector<char*> argv;
    for (auto& a : argvStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, toNative(workingFolder).c_str());
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, native.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0)
        return failErrno("Cannot start", program, rc);
    // The child is not waited for; a reaper keeps it from lingering as a zombie.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
#endif
}

bool isProcessAlive(std::int64_t pid)
{
#ifdef _WIN32
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!h)
        return false;
    const bool alive = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return alive;
#else
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

std::int64_t currentProcessId()
{
#ifdef _WIN32
    return static_cast<std::int64_t>(GetCurrentProcessId());
#else
    return static_cast<std::int64_t>(::getpid());
#endif
}

ProcessLock::~ProcessLock()
{
    release();
}

bool ProcessLock::tryLock(std::string_view programPath)
{
    release();
    const NativePath p = toNative(programPath);
#ifdef _WIN32
    HANDLE h = CreateFileW(p.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return fail("Cannot lock \"" + std::string(programPath) + "\"");
    handle_ = h;
    return true;
#else
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return failErrno("Cannot open", programPath);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return fail("\"" + std::string(programPath) + "\" is locked by another program");
    }
    fd_ = fd;
    return true;
#endif
}

void ProcessLock::release()
{
#ifdef _WIN32
    if (handle_) {
        CloseHandle(static_cast<HANDLE>(handle_));
        handle_ = nullptr;
    }
#else
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
#endif
}

bool ProcessLock::held() const
{
#ifdef _WIN32
    return handle_ != nullptr;
#else
    return fd_ >= 0;
#endif
}

} // namespace korvan::platform
