// korvan-cli run and reset killed before each step that changes the disk (a rename, a flush, a
// delete, a folder made or removed): the next start must put the game folder back byte for
// byte, its folders included, leave a journal with no moves, exit 0, and the run after it must
// work.
#include "CliRunner.h"
#include "Elsewhere.h"
#include "GameFolder.h"
#include "Portable.h"
#include "engine/Journal.h"
#include "platform/FaultSeam.h"
#include "platform/Platform.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;

namespace {

namespace faults = korvan::platform::faults;

korvan::test::CliResult cli(const GameFolder& game, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--ta", korvan::test::utf8Of(game.root())});
    return korvan::test::runCliCaptured(args);
}

// A total conversion with its own totala.exe, a race whose file parks a game file, a unit
// into the game's own empty folder and a folder the game lacks.
void buildSetup(GameFolder& game)
{
    game.folder("objects3d").folder("gamedata").file("anims/armx.gaf", "game gaf");
    game.release(ReleaseKind::TC, "T", {.files = {{"totala.exe", "tc exe"}, {"t.hpi", "tc"}}});
    game.release(ReleaseKind::Race, "A",
                 {.files = {{"anims/armx.gaf", "A's armx"}, {"a.ufo", "a"}}});
    game.release(ReleaseKind::Unit, "U",
                 {.files = {{"objects3d/u.3do", "model"}, {"units/ARMPLUS.FBI", "unit"}}});
}

const std::vector<std::string> kRun = {"--yes-all", "run", "--tc",   "T",
                                       "--race",    "A",   "--unit", "U"};

int journalMoves(const GameFolder& game)
{
    const auto journal = korvan::engine::parseJournal(game.read("Korvan/KVN-Changes/Internal.txt"));
    return journal ? static_cast<int>(journal->moves.size()) : -1;
}

#ifndef _WIN32
// Runs korvan-cli in a child killed at its `nth` disk step; false when it ended before.
bool killedAt(const GameFolder& game, const std::vector<std::string>& args, int nth)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        faults::setHook(faults::atNthDiskStep(nth, [] { ::kill(::getpid(), SIGKILL); }));
        (void)cli(game, args);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

// The start after a kill puts everything back, and a whole run and reset work after it.
void expectHealed(const GameFolder& game, const std::vector<std::string>& run,
                  const std::function<std::map<std::string, std::string>()>& state,
                  const std::map<std::string, std::string>& before, const std::string& at)
{
    const auto reset = cli(game, {"reset"});
    EXPECT_EQ(reset.code, 0) << at << "\n" << reset.err;
    EXPECT_EQ(state(), before) << at;
    EXPECT_EQ(journalMoves(game), 0) << at;
    EXPECT_FALSE(korvan::test::anyLeftover(game.root())) << at;
    const auto again = cli(game, run);
    EXPECT_EQ(again.code, 0) << at << "\n" << again.err;
    EXPECT_EQ(game.read("totala.exe"), "tc exe") << at;
    EXPECT_EQ(cli(game, {"reset"}).code, 0) << at;
    EXPECT_EQ(state(), before) << at;
}

// Kills `run`, or the reset after it, at every disk step in turn; `extra` adds to each fresh
// game folder and returns what else must come back as it was.
void sweep(
    const std::vector<std::string>& run,
    const std::function<std::function<std::map<std::string, std::string>()>(GameFolder&)>& extra)
{
    for (const bool inReset : {false, true}) {
        int steps = 0;
        for (int nth = 1;; ++nth) {
            const std::string at =
                std::string(inReset ? "reset" : "run") + " killed at step " + std::to_string(nth);
            GameFolder game;
            buildSetup(game);
            const auto others = extra(game);
            const auto state = [&] {
                auto all = game.contentSnapshot();
                for (auto& [path, bytes] : others())
                    all["elsewhere/" + path] = bytes;
                return all;
            };
            const auto before = state();
            if (inReset) {
                ASSERT_EQ(cli(game, run).code, 0);
            }
            if (!killedAt(game, inReset ? std::vector<std::string>{"reset"} : run, nth))
                break; // past the last step
            ++steps;
            expectHealed(game, run, state, before, at);
            if (::testing::Test::HasFailure())
                return;
        }
        // Each whole-file write, folder and move is a few steps: the sweep met them all.
        EXPECT_GT(steps, 20) << (inReset ? "reset" : "run");
    }
}
#endif

} // namespace

TEST(KillSweep, aRunOrAResetKilledBeforeAnyDiskStepHealsAtTheNextStart)
{
#ifdef _WIN32
    GTEST_SKIP() << "a process killed at a chosen moment needs fork and signals";
#else
    sweep(kRun, [](GameFolder&) { return [] { return std::map<std::string, std::string>(); }; });
#endif
}

// The same with a release on another drive holding a read-only file (as copied from a CD):
// its moves are copies, flushes and deletes, each a kill point of its own.
TEST(KillSweep, aReleaseOnAnotherDriveWithAReadOnlyFileHealsToo)
{
#ifdef _WIN32
    GTEST_SKIP() << "a process killed at a chosen moment needs fork and signals";
#else
    {
        GameFolder probe;
        if (!korvan::test::Elsewhere::base(probe.root()))
            GTEST_SKIP() << "no second file system at /dev/shm";
    }
    std::vector<std::unique_ptr<korvan::test::Elsewhere>> drives;
    std::vector<std::string> run = kRun;
    run.insert(run.end(), {"--race", "B"});
    sweep(run, [&](GameFolder& game) {
        auto& drive = *drives.emplace_back(
            std::make_unique<korvan::test::Elsewhere>(*korvan::test::Elsewhere::base(game.root())));
        drive.linkRelease(game.root(), "Race-B",
                          {{"b.ufo", "from the CD"}, {"objects3d/b.3do", "b model"}});
        std::filesystem::permissions(drive.dir / "Race-B" / "b.ufo",
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        return [&drive] { return drive.snapshot(); };
    });
#endif
}

// A parking move that fails with no kill at all (the game file cannot leave): the apply
// tells it, and the next start finds the release's file never came, so nothing is locked
// and the game's file never goes into the release.
TEST(KillSweep, aParkingMoveThatFailedLeavesNothingToUndo)
{
    GameFolder game;
    buildSetup(game);
    const auto before = game.contentSnapshot();
    faults::setHook([](faults::Step s, std::string_view path) {
        return s == faults::Step::Rename && path.find("TC-Cavedog TA") != std::string_view::npos
                   ? EACCES
                   : 0;
    });
    const auto failed = cli(game, kRun);
    faults::setHook({});
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(game.read("totala.exe"), "game executable");
    EXPECT_GT(journalMoves(game), 0);
    // The names alone tell it, without the sizes-and-times record.
    std::filesystem::remove(game.root() / "Korvan/KVN-Changes/Check.txt");

    const auto reset = cli(game, {"reset"});
    EXPECT_EQ(reset.code, 0) << reset.err;
    EXPECT_EQ(game.contentSnapshot(), before);
    EXPECT_EQ(journalMoves(game), 0);
    EXPECT_EQ(cli(game, kRun).code, 0);
    EXPECT_EQ(game.read("totala.exe"), "tc exe");
    EXPECT_EQ(cli(game, {"reset"}).code, 0);
    EXPECT_EQ(game.contentSnapshot(), before);
}
