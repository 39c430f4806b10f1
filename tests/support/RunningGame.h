// A stand-in game that really runs: a copy of the system's "sleep" (on Windows, of the tests'
// stand-in) put at `exe` and started from there, with `commandWord` (by default the same
// path) as the first word of its command line, as Wine shows a Windows program's path; ended
// with the object.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;
#endif

namespace korvan::test {

#ifdef _WIN32
// A copy of the tests' own stand-in program; the command line is its own (Wine's way of
// showing a program is a Linux matter).
class RunningGame
{
public:
    explicit RunningGame(const std::filesystem::path& exe, std::string = {})
    {
        std::error_code ec;
        std::filesystem::copy_file(KORVAN_STAND_IN, exe,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
            return;
        std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        // No console of its own: a console host made for it can outlive it, holding the
        // test's output open.
        if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                            DETACHED_PROCESS, nullptr, nullptr, &startup, &started))
            return;
        ::CloseHandle(started.hThread);
        process_ = started.hProcess;
    }
    ~RunningGame()
    {
        if (process_) {
            ::TerminateProcess(process_, 1);
            ::WaitForSingleObject(process_, 10000);
            ::CloseHandle(process_);
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    bool started() const { return process_ != nullptr; }

private:
    HANDLE process_ = nullptr;
};
#else

class RunningGame
{
public:
    // started() is false when it cannot run.
    explicit RunningGame(const std::filesystem::path& exe, std::string commandWord = {})
    {
        std::error_code ec;
        std::filesystem::copy_file("/bin/sleep", exe,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
            return;
        std::string program = exe.string(), seconds = "60";
        if (commandWord.empty())
            commandWord = program;
        char* argv[] = {commandWord.data(), seconds.data(), nullptr};
        if (::posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ) != 0)
            pid_ = -1;
        // Until the new image is in place, /proc shows the test's own; a loaded machine may
        // take a while to get there.
        const std::string proc = "/proc/" + std::to_string(pid_);
        for (int i = 0; i < 2000 && pid_ > 0; ++i) {
            std::error_code rc;
            const auto image = std::filesystem::read_symlink(proc + "/exe", rc);
            std::ifstream cmdline(proc + "/cmdline", std::ios::binary);
            std::string first;
            std::getline(cmdline, first, '\0');
            if (!rc && image.filename() == exe.filename() && first == commandWord)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~RunningGame()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};
#endif

} // namespace korvan::test
