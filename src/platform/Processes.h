// Other programs (the game), the environment, and the one-copy-per-game-folder guard.
#pragma once

#include "platform/Status.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::platform {

std::string executablePath(); // program path of the running executable
// The program's arguments after its name, in UTF-8 (Windows hands main() the ANSI code page).
std::vector<std::string> programArguments(int argc, char** argv);
std::optional<std::string> environment(const char* name);
std::optional<std::string> findOnPath(std::string_view name);
// Starts a program without waiting for it.
Status startDetached(const std::string& program, const std::vector<std::string>& args,
                     const std::string& workingFolder = {});
bool isProcessAlive(std::int64_t pid);
// A Windows build running under Wine (which draws some text only with Qt's FreeType engine).
bool runningUnderWine();
// Whether a person can type on this stream: a terminal or console, not a file, a pipe or
// the null device (which Windows counts as a character device too).
bool isTerminal(std::FILE* stream);
std::int64_t currentProcessId();

// A lock on a file that lasts as long as the object (the one-copy-per-game-folder guard).
class ProcessLock
{
public:
    ProcessLock() = default;
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    // Never waits: a lock held by another process is resource_unavailable_try_again, a lock
    // file that cannot be made the system's reason.
    Status acquire(std::string_view programPath);
    void release();
    bool held() const;

private:
    std::intptr_t handle_ = -1; // a file descriptor, or a Windows HANDLE
};

// What starts a Windows program here: "" on Windows (it starts by itself); elsewhere the
// setting KORVAN_LAUNCHER, else Wine when it is installed; none when no launcher is found.
std::optional<std::string> windowsProgramLauncher();

} // namespace korvan::platform
