// Other programs (the game), the environment, and the one-copy-per-game-folder guard.
#pragma once

#include "platform/Status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::platform {

std::string executablePath(); // program path of the running executable
std::optional<std::string> environment(const char* name);
std::optional<std::string> findOnPath(std::string_view name);
// Starts a program without waiting for it; false with lastError() when it cannot start.
bool startDetached(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingFolder = {});
bool isProcessAlive(std::int64_t pid);
std::int64_t currentProcessId();

// A lock on a file that lasts as long as the object (the one-copy-per-game-folder guard).
class ProcessLock
{
public:
    ProcessLock() = default;
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    bool tryLock(std::string_view programPath); // non-blocking
    // The same, telling a lock held by another process (resource_unavailable_try_again) from
    // a lock file that cannot be made (the system's reason).
    Status acquire(std::string_view programPath);
    void release();
    bool held() const;

private:
    std::intptr_t handle_ = -1; // a file descriptor, or a Windows HANDLE
};

} // namespace korvan::platform
