// Runs a piece of a test as an ordinary user: root ignores file permissions, so a test of
// what a read-only folder or an unreadable file does runs, under root, in a child process
// as the user nobody, on trees handed to that user first.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#ifndef _WIN32
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace korvan::test {

// 0 when `work` answered true, 1 when false, 77 when it could not be run unprivileged.
inline int runUnprivileged(std::initializer_list<std::filesystem::path> trees,
                           const std::function<bool()>& work)
{
#ifdef _WIN32
    (void)trees;
    (void)work;
    return 77; // file modes do not bar anyone there
#else
    if (::geteuid() != 0)
        return work() ? 0 : 1;
    const uid_t nobody = 65534;
    for (const auto& tree : trees) {
        std::error_code ec;
        if (::lchown(tree.c_str(), nobody, nobody) != 0)
            return 77;
        for (auto it = std::filesystem::recursive_directory_iterator(tree, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (::lchown(it->path().c_str(), nobody, nobody) != 0)
                return 77;
    }
    const pid_t pid = ::fork();
    if (pid < 0)
        return 77;
    if (pid == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(77);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 77;
#endif
}

} // namespace korvan::test
