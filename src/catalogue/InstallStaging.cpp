#include "catalogue/InstallStaging.h"

#include "fs/Disk.h"
#include "host/Message.h"

#include <atomic>
#include <chrono>

namespace korvan::catalogue {

namespace {

// The lock is a hidden file beside the folder, so that renaming the folder into place
// leaves nothing of the installer inside the release.
std::string lockPathOf(const std::string& dataDir, const std::string& folderName)
{
    return dataDir + "\\." + folderName + ".lock";
}

} // namespace

StagingFolder::~StagingFolder()
{
    discard();
}

platform::Status StagingFolder::make(const std::string& dataDir)
{
    static std::atomic<unsigned> serial{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = std::string(kStagingPrefix) +
                                 std::to_string(platform::currentProcessId()) + "-" +
                                 std::to_string(stamp % 1000000) + "-" + std::to_string(serial++);
        const std::string folder = dataDir + "\\" + name;
        if (fs::exists(folder))
            continue;
        // The folder first, then its lock: a kill between leaves a folder without a live
        // lock, which the next start removes.
        if (platform::Status made = fs::makeFolder(folder); !made)
            return made;
        lockPath_ = lockPathOf(dataDir, name);
        if (platform::Status locked = lock_.acquire(lockPath_); !locked) {
            (void)fs::removeTree(folder);
            lockPath_.clear();
            return locked;
        }
        path_ = folder;
        return platform::Status();
    }
    return failure(Message(MsgId::NoFreeTemporaryName, dataDir), std::errc::file_exists);
}

platform::Status StagingFolder::commit(const std::string& target)
{
    if (platform::Status flushed = fs::syncTree(path_); !flushed)
        return flushed;
    if (platform::Status moved = fs::moveItem(path_, target); !moved)
        return moved;
    released();
    // The release is whole with or without this; it only makes the rename itself last.
    (void)fs::syncFolder(target.substr(0, target.find_last_of("\\/")));
    return platform::Status();
}

void StagingFolder::released()
{
    path_.clear();
    discard();
}

void StagingFolder::discard()
{
    if (!path_.empty())
        (void)fs::removeTree(path_); // what stays is removed at the next start
    path_.clear();
    if (lock_.held()) {
        lock_.release();
        (void)fs::removeFile(lockPath_);
    }
    lockPath_.clear();
}

int removeLeftoverStaging(const std::string& dataDir)
{
    auto folders = fs::listFolders(dataDir);
    if (!folders)
        return 0;
    int removed = 0;
    for (const auto& name : *folders) {
        if (!platform::startsWithIgnoreCase(name, kStagingPrefix))
            continue;
        const std::string lockPath = lockPathOf(dataDir, name);
        fs::ProcessLock probe;
        if (!probe.acquire(lockPath))
            continue; // its installer still runs
        if (fs::removeTree(dataDir + "\\" + name))
            ++removed;
        probe.release();
        (void)fs::removeFile(lockPath);
    }
    return removed;
}

} // namespace korvan::catalogue
