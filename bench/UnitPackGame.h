// The game folder the apply benchmarks share: 200 unit releases of 100 files each (or as
// many as asked for), half of them in a sub-folder, and the journal of one apply of all of
// them, taken out again.
#pragma once

#include "cli/TerminalHost.h"
#include "engine/Journal.h"
#include "engine/Session.h"
#include "platform/Platform.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace korvan::bench {

inline constexpr int kReleases = 200;
inline constexpr int kFilesPerRelease = 100;

class UnitPackGame
{
public:
    std::filesystem::path root;
    std::string taDir;
    engine::Journal journal; // the apply's moves and folders, in its own order

    int releases;

    // `gameObjects`: the game's own folder that the releases' "objects3d" goes into, as it
    // is spelled on disk.
    explicit UnitPackGame(const std::string& what, int releaseCount = kReleases,
                          int filesPerRelease = kFilesPerRelease,
                          const char* gameObjects = "objects3d")
        : releases(releaseCount)
    {
        namespace stdfs = std::filesystem;
        root = stdfs::temp_directory_path() /
               ("korvan-bench-" + what + "-" + std::to_string(std::random_device{}()));
        for (const char* d : {"Korvan/KVN-Sel", "Korvan/KVN-Changes", "Korvan/TC-Cavedog TA",
                              "Korvan/AI-Cavedog AI", gameObjects})
            stdfs::create_directories(root / d);
        write(root / "totala.exe", "game");
        write(root / "Korvan/KVN-Changes/Internal.txt", "MKDIRS\r\nMOVES\r\n");
        for (int r = 0; r < releases; ++r) {
            const stdfs::path rel = root / "Korvan" / ("Unit-Pack" + std::to_string(r));
            stdfs::create_directories(rel / "objects3d");
            for (int f = 0; f < filesPerRelease; ++f) {
                const std::string name = "u" + std::to_string(r) + "_" + std::to_string(f);
                write(f % 2 ? rel / "objects3d" / (name + ".3do") : rel / (name + ".ufo"), "data");
            }
        }
        taDir = platform::toProgramPath(root);
        apply();
        journal = *engine::readJournal(taDir);
        reset();
        platform::forgetFolderCache(); // no watch of Korvan's left for what runs next
    }
    // The folder another process made (a child of the benchmark): used, never removed.
    struct Attach
    {
    };
    UnitPackGame(const std::string& existingTaDir, int releaseCount, Attach)
        : taDir(existingTaDir), releases(releaseCount), owns_(false)
    {
    }
    ~UnitPackGame()
    {
        std::fclose(devNull_);
        std::error_code ec;
        if (owns_)
            std::filesystem::remove_all(root, ec);
    }
    UnitPackGame(const UnitPackGame&) = delete;
    UnitPackGame& operator=(const UnitPackGame&) = delete;

    // One run of Korvan that lays every release in.
    bool apply()
    {
        engine::Session session(host_);
        session.runLockWait = std::chrono::milliseconds(0);
        session.Init(taDir, "");
        select(session);
        return session.moveFiles();
    }
    // Every release chosen, as the window's clicks would.
    void select(engine::Session& session) const
    {
        for (int r = 0; r < releases; ++r)
            session.cat().selection.choose(korvan::catalogue::ReleaseKind::Unit,
                                           "Pack" + std::to_string(r));
    }
    cli::TerminalHost& host() { return host_; }
    // The next start, which takes them out again.
    void reset()
    {
        engine::Session next(host_);
        next.runLockWait = std::chrono::milliseconds(0);
        next.Init(taDir, "");
    }

private:
    bool owns_ = true;
    std::FILE* devNull_ = std::fopen("/dev/null", "w");
    cli::TerminalHost host_{devNull_, devNull_, nullptr};

    static void write(const std::filesystem::path& p, const char* bytes)
    {
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::fputs(bytes, f);
        std::fclose(f);
    }
};

} // namespace korvan::bench
