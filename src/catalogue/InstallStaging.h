// The folders a release is unpacked into before it is renamed into place: inside the data
// directory (so the rename never crosses disks), each with a lock beside it that says its
// installer still runs. The startup removes every one whose installer is gone.
#pragma once

#include "fs/Disk.h"
#include "platform/Platform.h"

#include <string>

namespace korvan::catalogue {

// "KVN-" names belong to no release kind, so the lists never show these folders.
inline constexpr const char* kStagingPrefix = "KVN-Installing-";

// A staging folder held for as long as the object lives; removed with all it holds unless
// it was renamed away.
class StagingFolder
{
public:
    StagingFolder() = default;
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Makes a new staging folder in the data directory and takes its lock. Never asks.
    platform::Status make(const std::string& dataDir);
    const std::string& path() const { return path_; }
    // Flushes all the folder holds, then renames it to `target` (never over anything), so that
    // a power cut leaves no release or a whole one, never one with empty files. Never asks.
    platform::Status commit(const std::string& target);
    // The folder was renamed into place: only the lock is left to remove.
    void released();
    // Removes the folder (a cancel or a failure) and the lock.
    void discard();

private:
    std::string path_, lockPath_;
    fs::ProcessLock lock_;
};

// Removes the staging folders whose installer no longer runs (killed, or its machine
// switched off); returns how many. Never asks.
int removeLeftoverStaging(const std::string& dataDir);

} // namespace korvan::catalogue
