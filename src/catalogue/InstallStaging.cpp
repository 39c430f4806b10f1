#include "catalogue/InstallStaging.h"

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

bool StagingFolder::make(const std::string& dataDir, std::string& error)
{
    static std::atomic<unsigned> serial{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = std::string(kStagingPrefix) +
                                 std::to_string(platform::currentProcessId()) + "-" +
                                 std::to_string(stamp % 1000000) + "-" + std::to_string(serial++);
        const std::string folder = dataDir + "\\" + name;
        if (platform::exists(folder))
            continue;
        // The folder first, then its lock: a kill between leaves a folder without a live
        // lock, which the next start removes.
        if (!platform::makeFolder(folder)) {
            error = platform::lastError();
            return false;
        }
        lockPath_ = lockPathOf(dataDir, name);
        if (!lock_.tryLock(lockPath_)) {
            error = platform::lastError();
            platform::removeTree(folder);
            lockPath_.clear();
            return false;
        }
        path_ = folder;
        return true;
    }
    error = "No free name for a temporary folder in \"" + dataDir + "\"";
    return false;
}

void StagingFolder::released()
{
    path_.clear();
    discard();
}

void StagingFolder::discard()
{
    if (!path_.empty())
        platform::removeTree(path_);
    path_.clear();
    if (lock_.held()) {
        lock_.release();
        platform::removeFile(lockPath_);
    }
    lockPath_.clear();
}

int removeLeftoverStaging(const std::string& dataDir)
{
    auto folders = platform::listFolders(dataDir);
    if (!folders)
        return 0;
    int removed = 0;
    for (const auto& name : *folders) {
        if (!platform::startsWithIgnoreCase(name, kStagingPrefix))
            continue;
        const std::string lockPath = lockPathOf(dataDir, name);
        platform::ProcessLock probe;
        if (!probe.tryLock(lockPath))
            continue; // its installer still runs
        if (platform::removeTree(dataDir + "\\" + name))
            ++removed;
        probe.release();
        platform::removeFile(lockPath);
    }
    return removed;
}

} // namespace korvan::catalogue
