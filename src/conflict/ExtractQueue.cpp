#include "conflict/ExtractQueue.h"

#include "fs/Disk.h"
#include "platform/Platform.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <limits>
#include <new>
#include <system_error>

namespace korvan::conflict {

namespace {

// Four chunks (256 KiB out) a task: small enough that one large file spreads over every
// worker, large enough that handing tasks round costs nothing beside decoding them.
constexpr std::uint64_t kPieceChunks = 4;
// Small files go to the workers in batches of about one piece, so a worker is woken once
// for many of them rather than once each.
constexpr std::size_t kBatchBytes = std::size_t{256} << 10;
constexpr std::size_t kBatchFiles = 64;
constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();

} // namespace

unsigned extractionThreads()
{
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    if (const auto setting = platform::environment("KORVAN_THREADS")) {
        unsigned cap = 0;
        const char* end = setting->data() + setting->size();
        const auto [at, ec] = std::from_chars(setting->data(), end, cap);
        // A setting that is no positive number is passed over.
        if (ec == std::errc() && at == end && cap > 0)
            threads = std::min(threads, cap);
    }
    return threads;
}

WorkerPool::WorkerPool(unsigned threads)
{
    threads = std::max(1u, threads);
    try {
        for (unsigned slot = 1; slot < threads; ++slot)
            workers_.emplace_back([this, slot] { work(slot); });
    } catch (const std::system_error&) {
        // Fewer threads than asked for still do the work.
    }
    threads_ = static_cast<unsigned>(workers_.size()) + 1;
}

WorkerPool::~WorkerPool()
{
    retire();
    for (auto& t : workers_)
        t.join();
}

void WorkerPool::retire()
{
    {
        std::lock_guard lock(lock_);
        stop_ = true;
    }
    workCv_.notify_all();
}

void WorkerPool::post(Task task)
{
    {
        std::lock_guard lock(lock_);
        tasks_.push_back(std::move(task));
    }
    workCv_.notify_one();
}

void WorkerPool::runUntil(const std::function<bool()>& ready)
{
    std::unique_lock lock(lock_);
    for (;;) {
        if (ready())
            return;
        if (!tasks_.empty()) {
            Task task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task(0);
            lock.lock();
            continue;
        }
        doneCv_.wait(lock);
    }
}

void WorkerPool::settle(const std::function<void()>& change)
{
    {
        std::lock_guard lock(lock_);
        change();
    }
    doneCv_.notify_all();
}

bool WorkerPool::test(const std::function<bool()>& ready)
{
    std::lock_guard lock(lock_);
    return ready();
}

void WorkerPool::runAll(std::size_t count, const std::function<void(std::size_t job)>& job,
                        const std::function<void()>& meanwhile)
{
    std::size_t left = count;
    for (std::size_t i = 0; i < count; ++i)
        post([&, i](unsigned) {
            job(i);
            settle([&] { --left; });
        });
    if (meanwhile)
        meanwhile();
    runUntil([&] { return left == 0; });
}

void WorkerPool::work(unsigned slot)
{
    for (;;) {
        Task task;
        {
            std::unique_lock lock(lock_);
            workCv_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
            if (tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task(slot);
    }
}

struct ExtractQueue::Source
{
    HpiArchive* archive = nullptr;
    std::function<void()> release;
    std::size_t queued = 0; // files not yet handed back
    // One per slot, each made and used only by the thread of its slot.
    std::vector<std::unique_ptr<HpiArchive::Reader>> readers;
};

struct ExtractQueue::Item
{
    bool file = false;
    Source* source = nullptr;
    std::function<void()> step;
    std::size_t entry = 0;
    Done done;
    Digest digest;
    std::size_t charge = 0; // the file's size, counted against the window
    std::uint64_t pieceCount = 0;
    HpiArchive::ChunkPlan plan;      // written by the first piece's task before the others run
    std::vector<std::string> pieces; // each written by its own task
    std::string destination;         // extractTo's
    std::string key;                 // the destination in lower case
    bool writeHere = false;          // on the calling thread, in its turn
    bool written = false;            // by the worker (its failure in writeError)
    std::string writeError;
    // Under the pool's lock:
    std::uint64_t pending = 0;
    bool ready = false;
    std::string error;
    // The first failing chunk; read without the lock only to skip the pieces after it.
    std::atomic<std::uint64_t> failedAt{kNone};
};

ExtractQueue::ExtractQueue(WorkerPool& pool, HpiArchive& archive, std::size_t window)
    : ExtractQueue(pool, window)
{
    use(archive);
}

ExtractQueue::ExtractQueue(WorkerPool& pool, std::size_t window)
    : pool_(pool),
      window_(window ? window : std::max(kMinWindow, kWindowPerThread * pool.threads()))
{
}

void ExtractQueue::use(HpiArchive& archive, std::function<void()> release)
{
    Source* before = current_;
    auto source = std::make_unique<Source>();
    source->archive = &archive;
    source->release = std::move(release);
    source->readers.resize(pool_.threads());
    current_ = source.get();
    sources_.push_back(std::move(source));
    if (before && before->queued == 0)
        letGo(before);
}

void ExtractQueue::letGo(Source* source)
{
    const auto it = std::find_if(sources_.begin(), sources_.end(),
                                 [source](const auto& s) { return s.get() == source; });
    std::unique_ptr<Source> gone = std::move(*it);
    sources_.erase(it);
    gone->readers.clear(); // before the archive they read goes
    if (gone->release)
        gone->release();
}

ExtractQueue::~ExtractQueue()
{
    // The tasks still running use the items and the readers.
    flushBatch();
    pool_.runUntil([this] {
        return std::all_of(items_.begin(), items_.end(), [](const auto& i) { return i->ready; });
    });
    items_.clear();
    current_ = nullptr;
    while (!sources_.empty())
        letGo(sources_.front().get());
}

HpiArchive::Reader& ExtractQueue::reader(Source& source, unsigned slot)
{
    auto& r = source.readers[slot];
    if (!r)
        r = source.archive->reader();
    return *r;
}

std::unique_ptr<ExtractQueue::Item> ExtractQueue::makeItem(std::size_t entry, Done done,
                                                           Digest digest)
{
    auto item = std::make_unique<Item>();
    item->file = true;
    item->source = current_;
    item->entry = entry;
    item->done = std::move(done);
    item->digest = std::move(digest);
    const HpiArchive& archive = *current_->archive;
    const std::uint64_t size = archive.isFolder(entry) ? 0 : archive.fileSizeOf(entry);
    item->charge = static_cast<std::size_t>(size);
    const std::uint64_t chunks = (size + HpiArchive::kChunkBytes - 1) / HpiArchive::kChunkBytes;
    // An empty file still has its place checked, as extract() does.
    item->pieceCount = std::max<std::uint64_t>(1, (chunks + kPieceChunks - 1) / kPieceChunks);
    item->pieces.resize(item->pieceCount);
    item->pending = item->pieceCount;
    return item;
}

void ExtractQueue::extract(std::size_t entry, Done done, Digest digest)
{
    queue(makeItem(entry, std::move(done), std::move(digest)));
}

void ExtractQueue::extractTo(std::size_t entry, const std::string& destination, Done done,
                             Digest digest)
{
    auto item = makeItem(entry, std::move(done), std::move(digest));
    item->destination = destination;
    item->key = platform::asciiLower(destination);
    std::replace(item->key.begin(), item->key.end(), '/', '\\');
    // A second file to one path is written here, after the first; on one thread, all are.
    item->writeHere = pool_.threads() == 1 || destinations_[item->key]++ > 0;
    queue(std::move(item));
}

void ExtractQueue::queue(std::unique_ptr<Item> item)
{
    while (!items_.empty() && held_ + item->charge > window_)
        handFront();
    held_ += item->charge;
    ++item->source->queued;
    Item* queued = item.get();
    items_.push_back(std::move(item));
    if (queued->pieceCount == 1 && queued->charge < kBatchBytes) {
        batch_.push_back(queued);
        batchBytes_ += queued->charge;
        if (batchBytes_ >= kBatchBytes || batch_.size() >= kBatchFiles)
            flushBatch();
    } else {
        post(queued, 0);
    }
    if (pool_.threads() == 1)
        while (!items_.empty())
            handFront();
    else
        handReady();
}

void ExtractQueue::writeOnWorker(Item* item)
{
    // The folder cache behind the paths takes its own lock, so opening from here is safe; a
    // file that cannot be opened (its folder missing, most likely) goes back to be written
    // in its turn.
    fs::LockedFile out;
    if (!out.open(item->destination, fs::LockedFile::Mode::Write))
        return;
    item->written = true;
    for (const std::string& piece : item->pieces) {
        if (const platform::Status written = out.write(piece); !written) {
            item->writeError = written.message();
            break;
        }
    }
    out.close();
    std::vector<std::string>().swap(item->pieces);
}

void ExtractQueue::then(std::function<void()> step)
{
    if (items_.empty()) {
        step();
        return;
    }
    auto item = std::make_unique<Item>();
    item->step = std::move(step);
    item->ready = true;
    items_.push_back(std::move(item));
}

void ExtractQueue::finish()
{
    while (!items_.empty())
        handFront();
    if (current_) {
        Source* last = current_;
        current_ = nullptr;
        letGo(last);
    }
}

void ExtractQueue::post(Item* item, std::uint64_t piece)
{
    pool_.post([this, item, piece](unsigned slot) { decodePiece(item, piece, slot, true); });
}

void ExtractQueue::flushBatch()
{
    if (batch_.empty())
        return;
    pool_.post([this, batch = std::move(batch_)](unsigned slot) {
        std::vector<Item*> finished;
        for (Item* item : batch)
            if (decodePiece(item, 0, slot, false))
                finished.push_back(item);
        pool_.settle([&] {
            for (Item* item : finished)
                item->ready = true;
        });
    });
    batch_.clear();
    batchBytes_ = 0;
}

bool ExtractQueue::decodePiece(Item* item, std::uint64_t piece, unsigned slot, bool notify)
{
    const std::uint64_t first = piece * kPieceChunks;
    std::uint64_t failed = first;
    std::string error;
    bool posted = piece != 0;
    HpiArchive& archive = *item->source->archive;
    try {
        if (piece == 0) {
            if (!archive.planChunks(reader(*item->source, slot), item->entry, item->plan, error)) {
                pool_.settle([&] {
                    item->error = error;
                    item->failedAt = 0;
                });
                return piecesDone(item, item->pieceCount, notify);
            }
            for (std::uint64_t k = 1; k < item->pieceCount; ++k)
                post(item, k);
            posted = true;
        }
        // Pieces after a failed chunk are not needed: its reason is the one told.
        if (item->failedAt.load(std::memory_order_relaxed) < first)
            return piecesDone(item, 1, notify);
        const std::uint64_t last = std::min(item->plan.chunks, first + kPieceChunks);
        std::string out;
        if (last > first)
            out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(
                archive.fileSizeOf(item->entry) - first * HpiArchive::kChunkBytes,
                (last - first) * HpiArchive::kChunkBytes)));
        if (archive.decodeChunks(reader(*item->source, slot), item->plan, first, last, out, failed,
                                 error)) {
            item->pieces[piece] = std::move(out);
            return piecesDone(item, 1, notify);
        }
    } catch (const std::bad_alloc&) {
        error = "not enough memory for the file";
    }
    pool_.settle([&] {
        if (failed < item->failedAt) {
            item->failedAt = failed;
            item->error = error;
        }
    });
    return piecesDone(item, posted ? 1 : item->pieceCount, notify);
}

bool ExtractQueue::piecesDone(Item* item, std::uint64_t count, bool notify)
{
    const bool last = pool_.test([&] {
        item->pending -= count;
        return item->pending == 0;
    });
    if (!last)
        return false;
    if (item->failedAt == kNone && item->digest) {
        try {
            item->digest(item->pieces);
        } catch (const std::exception&) {
            // The digest keeps its own account of what it could not finish.
        }
    }
    if (item->failedAt == kNone && !item->destination.empty() && !item->writeHere) {
        try {
            writeOnWorker(item);
        } catch (const std::exception&) {
            // Left to be written in its turn.
        }
    }
    if (notify)
        pool_.settle([item] { item->ready = true; });
    return true;
}

void ExtractQueue::handFront()
{
    flushBatch();
    Item* front = items_.front().get();
    pool_.runUntil([front] { return front->ready; });
    std::unique_ptr<Item> item = std::move(items_.front());
    items_.pop_front();
    held_ -= item->charge;
    if (!item->file) {
        item->step();
        return;
    }
    Source* source = item->source;
    if (!item->key.empty()) {
        auto it = destinations_.find(item->key);
        if (it != destinations_.end() && --it->second == 0)
            destinations_.erase(it);
    }
    File file;
    file.ok = file.decoded = item->failedAt == kNone;
    if (!file.ok) {
        file.error = std::move(item->error);
    } else if (item->destination.empty()) {
        file.pieces = std::move(item->pieces);
    } else if (item->written) {
        file.ok = item->writeError.empty();
        file.error = std::move(item->writeError);
    } else {
        file.ok = writeExtracted(item->destination, item->pieces, file.error);
    }
    Done done = std::move(item->done);
    item.reset(); // its memory goes back before the next file comes in
    done(file);
    if (--source->queued == 0 && source != current_)
        letGo(source);
}

void ExtractQueue::handReady()
{
    while (!items_.empty() && pool_.test([this] { return items_.front()->ready; }))
        handFront();
}

} // namespace korvan::conflict
