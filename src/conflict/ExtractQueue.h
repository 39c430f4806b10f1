// Archive files decoded on worker threads and handed back to the calling thread in the order
// they were queued: the caller tells and pumps there, in the same order as with one thread,
// so the result never depends on the number of threads. Workers read the archive, decode,
// and write a file only where that cannot change what a later file finds; they never make
// folders and never touch the host.
#pragma once

#include "conflict/HpiArchive.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korvan::conflict {

// The machine's hardware threads, capped by the setting KORVAN_THREADS (1: no worker
// threads, every file decoded on the calling thread as it is queued).
unsigned extractionThreads();

class WorkerPool
{
public:
    // `threads` counts the calling thread, which decodes too while it waits.
    explicit WorkerPool(unsigned threads = extractionThreads());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned threads() const { return threads_; }

    // A task gets the slot of the thread that runs it (0: the calling thread); a task must
    // not throw.
    using Task = std::function<void(unsigned slot)>;
    void post(Task task);
    // On the calling thread: runs queued tasks until `ready` (tested under the pool's lock).
    void runUntil(const std::function<bool()>& ready);
    // Makes a change that runUntil's test reads (under the lock) and wakes the waiter.
    void settle(const std::function<void()>& change);
    // Reads what settle() changes.
    bool test(const std::function<bool()>& ready);
    // Runs job(0) to job(count - 1) across the workers and this thread, back when all ran;
    // `meanwhile` (if any) runs on this thread once the jobs are queued, before it takes
    // any. A job must not throw.
    void runAll(std::size_t count, const std::function<void(std::size_t job)>& job,
                const std::function<void()>& meanwhile = {});
    // Lets the workers end once the tasks queued are run, so they are gone by the time the
    // pool is: what is posted later is run by runUntil on the calling thread.
    void retire();

private:
    void work(unsigned slot);

    unsigned threads_ = 1;
    std::mutex lock_;
    std::condition_variable workCv_;
    std::condition_variable doneCv_;
    std::deque<Task> tasks_;
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

class ExtractQueue
{
public:
    // Queued files whose bytes together pass the window wait for earlier ones to be handed
    // back (a single larger file goes alone): memory stays bounded per worker. 0: the
    // default, 512 KiB a thread and 2 MB at least.
    static constexpr std::size_t kWindowPerThread = std::size_t{512} << 10;
    static constexpr std::size_t kMinWindow = std::size_t{2} << 20;

    struct File
    {
        bool ok = false;
        bool decoded = false;            // false: nothing of it reached the disk
        std::string error;               // when not ok: the reason extract() gives
        std::vector<std::string> pieces; // the bytes, in order
    };
    using Done = std::function<void(File& file)>;
    // Sees the pieces of a file that decoded, on the worker that finished it.
    using Digest = std::function<void(const std::vector<std::string>& pieces)>;

    ExtractQueue(WorkerPool& pool, HpiArchive& archive, std::size_t window = 0);
    // A queue over several archives in turn (see use()): the workers go on to the next
    // archive's files while the last ones of the one before are still decoding.
    explicit ExtractQueue(WorkerPool& pool, std::size_t window = 0);
    ~ExtractQueue();
    ExtractQueue(const ExtractQueue&) = delete;
    ExtractQueue& operator=(const ExtractQueue&) = delete;

    // The files queued from now on are entries of `archive`. `release` (if any) runs on this
    // thread once the last of them is handed back and the queue has gone on to another
    // archive or finished: the archive is in use until then.
    void use(HpiArchive& archive, std::function<void()> release = {});

    // Queues a file of the archive; `done` runs on this thread, after everything queued
    // before it. Hands back what is ready meanwhile.
    void extract(std::size_t entry, Done done, Digest digest = {});
    // Queues a file to be written to `destination` (a program path, a file there replaced):
    // by the worker that decoded it when its folder is there and nothing queued before it
    // goes to the same path, else on this thread in its turn, making the missing folders.
    // `done` sees whether it was written (else the reason); the pieces are gone by then.
    // Workers never make folders: a folder made out of turn could change a later name's
    // spelling.
    void extractTo(std::size_t entry, const std::string& destination, Done done,
                   Digest digest = {});
    // Queues a step to run on this thread in its turn.
    void then(std::function<void()> step);
    // Hands back everything queued.
    void finish();

private:
    struct Item;
    struct Source;
    void post(Item* item, std::uint64_t piece);
    void flushBatch();
    // Both true when the item is finished; `notify`: mark it ready too.
    bool decodePiece(Item* item, std::uint64_t piece, unsigned slot, bool notify);
    bool piecesDone(Item* item, std::uint64_t count, bool notify);
    void handFront();
    void handReady();
    HpiArchive::Reader& reader(Source& source, unsigned slot);
    void letGo(Source* source);

    std::unique_ptr<Item> makeItem(std::size_t entry, Done done, Digest digest);
    void queue(std::unique_ptr<Item> item);
    void writeOnWorker(Item* item);

    WorkerPool& pool_;
    // The archive files are queued from, then the earlier ones with files still queued.
    Source* current_ = nullptr;
    std::vector<std::unique_ptr<Source>> sources_;
    // Destinations queued and not yet handed back, in lower case: a second file to one of
    // them is written here, after the first.
    std::map<std::string, int> destinations_;
    std::size_t window_;
    std::size_t held_ = 0;
    std::deque<std::unique_ptr<Item>> items_;
    std::vector<Item*> batch_; // small files not yet handed to the pool
    std::size_t batchBytes_ = 0;
};

} // namespace korvan::conflict
