#include "conflict/WeaponPreview.h"

#include "conflict/HpiArchive.h"
#include "conflict/WeaponIdFinder.h"
#include "fs/Disk.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>

namespace korvan::conflict {

namespace {

using platform::asciiLower;

struct Scratch
{
    std::string name;  // as the first writer spelled it
    std::string bytes; // as the last writer wrote it
    std::string release;
};

// The weapon files of one archive as the full check would write them, in entry order.
enum class Read : char
{
    Archive,
    NoArchive,   // its bytes are no archive
    NotReadable, // it could not be opened at all
};

using Files = std::vector<std::pair<std::string, std::string>>;

Read readArchive(const std::filesystem::path& native, Files& out)
{
    constexpr std::string_view kFolder = "weapons";
    // Most files of a setup are no archive, and their first bytes say so: a stream is made
    // for the few that may be one.
    std::array<char, 4> head{};
    const auto got = fs::readHead(native, head);
    if (!got)
        return Read::NotReadable;
    if (*got < head.size() || !isArchiveHead(head))
        return Read::NoArchive;
    auto file = std::make_unique<std::ifstream>(native, std::ios::binary | std::ios::in);
    if (!*file)
        return Read::NotReadable;
    std::string error, bytes;
    auto hpi = HpiArchive::open(std::move(file), error);
    if (!hpi)
        return Read::NoArchive;
    for (std::size_t i = 0; i < hpi->entryCount(); ++i) {
        if (hpi->isFolder(i))
            continue;
        const std::string path = hpi->path(i);
        // The finder's test: inside "weapons", ending in "tdf", safe on the disk.
        if (!platform::startsWithIgnoreCase(path, kFolder) ||
            !platform::endsWithIgnoreCase(path, "tdf") || path.size() <= kFolder.size() ||
            (path[kFolder.size()] != '\\' && path[kFolder.size()] != '/') ||
            !platform::isSafeRelativePath(path))
            continue;
        std::string name = path.substr(kFolder.size() + 1);
        // Deeper files are written but never read; hidden names are not listed.
        if (name.find_first_of("\\/") != std::string::npos || name.rfind('.', 0) == 0)
            continue;
        // The finder extracts the entry the path finds, as the game would look it up.
        const auto found = hpi->find(path);
        if (!found || hpi->isFolder(*found))
            continue;
        try {
            if (!hpi->extract(*found, bytes, error))
                continue; // a damaged entry writes nothing: an earlier copy stays
        } catch (const std::bad_alloc&) {
            continue;
        }
        out.emplace_back(std::move(name), std::move(bytes));
        bytes.clear();
    }
    return Read::Archive;
}

// The native form of a program path, its folder resolved once for a run of files in it (a
// setup's top-level files sit in a few hundred release folders, spelled as listed).
class NativeOf
{
public:
    std::filesystem::path operator()(const std::string& path)
    {
        const size_t cut = path.find_last_of('\\');
        if (cut == std::string::npos)
            return platform::toNative(path);
        const std::string_view folder(path.data(), cut);
        auto it = folders_.find(folder);
        if (it == folders_.end())
            it = folders_.emplace(std::string(folder), platform::toNative(folder)).first;
        return it->second / path.substr(cut + 1);
    }

private:
    std::map<std::string, std::filesystem::path, std::less<>> folders_;
};

} // namespace

struct WeaponReadAhead::State
{
    struct Slot
    {
        std::string path;
        Read opened = Read::NoArchive;
        Files files;
    };
    // Workers are woken for a batch, not for each file: a wake costs the adding thread
    // about as much as a worker's read.
    static constexpr std::size_t kBatch = 16;
    std::mutex lock;
    std::condition_variable more, done;
    std::deque<Slot> slots; // a deque: a worker's slots stay put while more are added
    std::size_t taken = 0, finished = 0, idle = 0;
    bool draining = false, closing = false;
    std::unordered_map<std::string, std::size_t> index; // the caller's thread only
    std::vector<std::thread> workers;

    void work()
    {
        NativeOf native;
        std::unique_lock hold(lock);
        for (;;) {
            ++idle;
            more.wait(hold, [&] {
                const std::size_t waiting = slots.size() - taken;
                return waiting >= kBatch || (waiting > 0 && draining) || closing;
            });
            --idle;
            if (closing || taken == slots.size())
                return;
            // Taken by address while held: an element stays put as more are added, the
            // deque's index of them does not.
            Slot* batch[kBatch];
            std::size_t n = 0;
            for (; n < kBatch && taken < slots.size(); ++n)
                batch[n] = &slots[taken++];
            hold.unlock();
            for (std::size_t i = 0; i < n; ++i)
                batch[i]->opened = readArchive(native(batch[i]->path), batch[i]->files);
            hold.lock();
            finished += n;
            if (finished == slots.size())
                done.notify_all();
        }
    }

    // Every slot added so far read.
    void wait()
    {
        std::unique_lock hold(lock);
        draining = true;
        more.notify_all();
        done.wait(hold, [&] { return finished == slots.size(); });
    }
};

WeaponReadAhead::WeaponReadAhead() : state_(std::make_unique<State>())
{
    // Two: more slow the plan's own listing down, in the kernel, by more than they read.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
    for (unsigned t = 0; t < threads; ++t)
        state_->workers.emplace_back([s = state_.get()] { s->work(); });
}

WeaponReadAhead::~WeaponReadAhead()
{
    {
        const std::lock_guard hold(state_->lock);
        state_->closing = true;
    }
    state_->more.notify_all();
    for (auto& t : state_->workers)
        t.join();
}

void WeaponReadAhead::add(std::string path)
{
    auto [it, fresh] = state_->index.try_emplace(std::move(path), 0);
    if (!fresh)
        return;
    bool wake = false;
    {
        const std::lock_guard hold(state_->lock);
        it->second = state_->slots.size();
        state_->slots.push_back({it->first, Read::NoArchive, {}});
        wake = state_->idle > 0 && (state_->slots.size() - state_->taken) % State::kBatch == 0;
    }
    if (wake)
        state_->more.notify_one();
}

WeaponPreview previewWeaponIDs(const std::vector<WeaponArchive>& archives, WeaponReadAhead* ahead)
{
    std::vector<Files> read(archives.size());
    std::vector<Read> opened(archives.size(), Read::NoArchive);
    std::vector<std::size_t> todo; // what the read-ahead did not read
    if (ahead)
        ahead->state_->wait();
    for (std::size_t i = 0; i < archives.size(); ++i) {
        if (ahead) {
            auto& index = ahead->state_->index;
            if (const auto it = index.find(archives[i].path); it != index.end()) {
                auto& slot = ahead->state_->slots[it->second];
                opened[i] = slot.opened;
                read[i] = std::move(slot.files);
                index.erase(it); // moved out: a second use reads again
                continue;
            }
        }
        todo.push_back(i);
    }
    // The rest are read several at a time, since opening them is most of the time.
    std::vector<std::filesystem::path> natives;
    natives.reserve(todo.size());
    NativeOf native;
    for (const std::size_t i : todo)
        natives.push_back(native(archives[i].path));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t n; (n = next++) < todo.size();)
            opened[todo[n]] = readArchive(natives[n], read[todo[n]]);
    };
    const std::size_t threads = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), 8, todo.size() / 64 + 1});
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    // A name in another letter case than on the disk resolves the whole way, here.
    for (std::size_t i = 0; i < archives.size(); ++i)
        if (opened[i] == Read::NotReadable)
            opened[i] = readArchive(platform::toNative(archives[i].path), read[i]);

    // As the full check: an archive that cannot be read at all may hold anything.
    WeaponPreview preview;
    for (std::size_t a = 0; a < archives.size(); ++a) {
        if (opened[a] != Read::NotReadable || !isArchiveName(archives[a].name))
            continue;
        if (const auto whole = fs::readFile(archives[a].path); !whole)
            preview.problems.push_back(
                Message(MsgId::WeaponArchiveNotOpened, archives[a].name, whole.status()));
    }

    // The scratch folder's "weapons", by file name in lower case.
    std::map<std::string, Scratch> scratch;
    for (std::size_t a = 0; a < archives.size(); ++a) {
        for (auto& [name, bytes] : read[a]) {
            auto [it, fresh] = scratch.try_emplace(asciiLower(name));
            if (fresh)
                it->second.name = name;
            it->second.bytes = std::move(bytes);
            it->second.release = archives[a].release;
        }
    }

    // The listing's order: ignoring case, ties in byte order.
    std::vector<const Scratch*> order;
    for (const auto& [key, file] : scratch)
        order.push_back(&file);
    std::sort(order.begin(), order.end(), [](const Scratch* a, const Scratch* b) {
        return platform::nameLess(a->name, b->name);
    });

    std::vector<std::string> table(257, "Unused");
    std::vector<std::vector<WeaponUse>> uses(257);
    std::string currentName;
    for (const Scratch* file : order) {
        scanWeaponFile(file->bytes, currentName, [&](int id, const std::string& name) {
            auto& list = uses[static_cast<std::size_t>(id)];
            if (bookWeapon(table[static_cast<std::size_t>(id)], name))
                list.assign(1, {name, file->release});
            else
                list.push_back({name, file->release});
        });
    }

    std::vector<std::string> problems;
    for (const Message& problem : preview.problems)
        problems.push_back(english(problem));
    preview.report = reportHead(problems);
    for (int id = 0; id < 256; ++id) {
        appendReportLine(preview.report, id, table[id]);
        if (uses[id].size() >= 2)
            preview.clashes.push_back({id, uses[id]});
    }
    return preview;
}

} // namespace korvan::conflict
