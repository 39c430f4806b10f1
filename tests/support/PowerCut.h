// A crash-simulating file layer: a recorder on the platform's fault seam sees the disk before
// every write, rename, folder call, removal and flush of a command, and from that record
// builds the disks a power cut at each of those points may leave, under the rules written in
// docs/power-cuts.md. POSIX only (it tells files apart by their inode numbers).
#pragma once

#include "platform/FaultSeam.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvan::test::powercut {

// What a flush promises, and in which order the rest reaches the disk.
enum class Rules
{
    // ext4 (data=ordered) and xfs: one journal, committed in order, and every fsync commits
    // all of it; file data not flushed may be missing or cut.
    Journal,
    // btrfs (and vfat, as far as renames are whole there): changes reach the disk in order
    // at each commit, and an fsync puts only the flushed file or folder ahead of that order.
    Logged
};

// The disk as one moment left it: folder entries by (folder id, name), file bytes by id.
struct Disk
{
    std::map<std::pair<std::uint64_t, std::string>, std::uint64_t> entries;
    std::map<std::uint64_t, std::shared_ptr<const std::string>> files;
    std::map<std::uint64_t, std::int64_t> times; // modification times (ns), kept by a copy
};

struct Step
{
    platform::faults::Step kind;
    std::string path;
    std::uint64_t flushed = 0; // the file or folder a Flush names (0: none found)
    Disk before;               // the disk just before this step
};

// One disk a power cut may leave.
struct CrashState
{
    std::size_t point = 0; // the cut came just before this step (the step count: at the end)
    std::string how;       // which changes reached the disk, for a failing test's message
    Disk disk;
};

// A file's whole content (empty when it cannot be read).
std::string bytesOf(const std::filesystem::path& file);

class Recorder
{
public:
    // Records every step below `root` from now until the object goes or finish() is called.
    explicit Recorder(std::filesystem::path root);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void finish();
    const std::vector<Step>& steps() const { return steps_; }
    const Disk& start() const { return start_; }
    const Disk& end() const { return end_; }

    // The disks a cut just before step `point` (steps().size(): after the last) may leave;
    // at most `most` of them, the extremes always among them.
    std::vector<CrashState> statesAt(std::size_t point, Rules rules, std::size_t most,
                                     std::uint32_t seed) const;
    // Writes `disk` out as the folder `to` (made fresh).
    static void materialise(const Disk& disk, const std::filesystem::path& to);
    // "Rename of x" and the like, for messages.
    std::string describe(std::size_t step) const;

private:
    Disk scan();
    void scanFolder(const std::filesystem::path& folder, std::uint64_t folderId, Disk& disk,
                    std::set<std::uint64_t>& seen);
    std::uint64_t idOf(std::uint64_t inode, bool fresh, bool isDir, std::set<std::uint64_t>& seen);
    const Disk& snapshot(std::size_t i) const; // 0 the start, then before each step, the end

    std::filesystem::path root_;
    std::mutex mutex_;
    bool recording_ = false;
    Disk start_, end_;
    std::vector<Step> steps_;
    // What the scans know: inode -> id, and per id its size and time and bytes.
    std::map<std::uint64_t, std::uint64_t> ids_;
    struct Known
    {
        std::int64_t size = -1, time = 0;
        std::shared_ptr<const std::string> bytes;
    };
    std::map<std::uint64_t, Known> known_;
    std::set<std::uint64_t> folders_;
    std::uint64_t next_ = 2; // 1 is the root
};

} // namespace korvan::test::powercut
