// A run killed at any point of the apply or of the undo must never lose or double a file:
// the next start puts the game folder and every release folder back as they were.
#include "Elsewhere.h"
#include "EngineRig.h"
#include "platform/FaultSeam.h"

#include <csignal>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using korvan::catalogue::ReleaseKind;
using korvan::engine::Next;
using korvan::engine::Session;
using korvan::test::anyLeftover;
using korvan::test::conflictQuestion;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;

namespace {

// About fifty moves: sub-folders, a clash answered each way, a parked game file, an accepted
// EXE, a loose map, a map folder in other letter case than the game's.
void buildSetup(GameFolder& game)
{
    // The capital M matters: release Foo brings maps/foo.ufo in small letters, so the apply has to
    // use the folder that is there instead of making a second one. armgame.gaf exists so that B's
    // file of the same name has something to push aside.
    game.file("Maps/game.ufo", "game map").file("anims/armgame.gaf", "game gaf");
    GameFolder::Release a, b, mod, map, unit;
    // Each prefix belongs to one release, so these forty files clash with nothing and make up the
    // bulk of the moves. Their contents differ too (a3.ufo holds "A3"), so a file that came back
    // under the wrong name shows in a snapshot.
    for (int i = 0; i < 10; ++i) {
        a.files["a" + std::to_string(i) + ".ufo"] = "A" + std::to_string(i);
        b.files["b" + std::to_string(i) + ".ufo"] = "B" + std::to_string(i);
        unit.files["u" + std::to_string(i) + ".ufo"] = "U" + std::to_string(i);
        mod.files["guis/g" + std::to_string(i) + ".gui"] = "G" + std::to_string(i);
    }
    a.files["anims/armx.gaf"] = "A's armx";
    a.files["anims/a.gaf"] = "A's a";
    a.info = "race A";
    b.files["anims/armx.gaf"] = "B's armx";
    b.files["anims/armgame.gaf"] = "B's armgame";
    mod.files["m.exe"] = "mod exe";
    map.files["maps/foo.ufo"] = "foo";
    map.files["maps/foo2.ufo"] = "foo2";
    unit.files["totala1.hpi"] = "unit hpi";
    game.release(ReleaseKind::Race, "A", a)
        .release(ReleaseKind::Race, "B", b)
        .release(ReleaseKind::Mod, "M", mod)
        .release(ReleaseKind::Map, "Foo", map)
        .release(ReleaseKind::Unit, "U", unit)
        .loose(ReleaseKind::Map, "Desert.ufo", "desert");
}

// Scripts the answers to the questions the apply will ask, so it has to run after Init and before
// moveFiles. The one No keeps the game's own totala1.hpi; the three Yes answers let B win both
// files in anims and put m.exe in place of the game's EXE.
void chooseSetup(Session& session, ScriptedHost& host)
{
    auto& cat = session.cat();
    cat.selection.choose(ReleaseKind::Map, "Foo");
    cat.selection.choose(ReleaseKind::Map, "Desert.ufo");
    cat.selection.choose(ReleaseKind::Unit, "U");
    cat.selection.choose(ReleaseKind::Race, "A");
    cat.selection.choose(ReleaseKind::Race, "B");
    cat.selection.choose(ReleaseKind::Mod, "M");
    host.expectYesNo(
        false, conflictQuestion("U", "Unit", "Cavedog TA", "Total Conversion", "totala1.hpi"));
    host.expectYesNo(true, conflictQuestion("B", "Race", "Cavedog TA", "Total Conversion",
                                            "anims\\armgame.gaf"));
    host.expectYesNo(true, conflictQuestion("B", "Race", "A", "Race", "anims\\armx.gaf"));
    host.expectYesNo(true, "The \"M\" Modification includes an EXE file.\r\n\r\nDo you want to "
                           "use this EXE (m.exe) instead of the CaveDog one?");
}

#ifndef _WIN32
// Runs `work` in a child process that kills itself with SIGKILL from inside the log when
// `killAt` move lines have been logged after `section` (-1: never).
void runChild(const std::function<void(ScriptedHost&, int&)>& work, int* waitStatus = nullptr)
{
    // The child works on its own copy of the test's memory: hooks and counters it changes never
    // reach the parent, and a failed EXPECT in it would not be counted here. What comes back is
    // the files on disk and the wait status.
    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        ScriptedHost* host = new ScriptedHost; // never destroyed: the child ends by a kill
        int dummy = 0;
        work(*host, dummy);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (waitStatus)
        *waitStatus = status;
}

// Kills the process once `moves` move lines have followed the line `section` (an empty
// section: from the first line), just before the next move or at the section's end.
void killAfter(ScriptedHost& host, const std::string& section, int moves)
{
    // The count lives in the lambda: -1 waits for the section line, 0 and up counts the lines
    // after it, -2 is finished for good. With "Moving Files..." and moves 2, the next two lines
    // raise it to 2 and the third one kills.
    host.onLogLine = [section, moves,
                      seen = section.empty() ? 0 : -1](const std::string& line) mutable {
        if (seen < 0) {
            if (line == section && seen == -1)
                seen = 0;
            return;
        }
        // Tested before the end of the section is, so when moves equals the number of lines
        // counted, the closing line itself still kills. Once that line has passed, nothing matches
        // any more and the caller has to end the child.
        if (seen == moves)
            ::kill(::getpid(), SIGKILL);
        if (line == "Done" || line == "Removing Extra Subdirectories...")
            seen = -2;
        else
            ++seen;
    };
}

#endif

// A move takes two journal lines after the MOVES line, which must be there. The integer division
// swallows one odd line at the end: four or five lines after MOVES both give 2.
int countMoves(const GameFolder& game)
{
    const std::string internal = game.read("Korvan/KVN-Changes/Internal.txt");
    const auto lines = korvan::platform::splitLines(internal);
    size_t i = 0;
    while (i < lines.size() && lines[i] != "MOVES")
        ++i;
    return static_cast<int>((lines.size() - i - 1) / 2);
}

} // namespace

// Runs the setup without a kill, so that a wrong question or answer shows up here and not as a
// puzzling failure of the crash tests below.
TEST(CrashSafety, aFullApplyOfTheSetupAsksAsExpected)
{
    korvan::test::EngineRig rig;
    buildSetup(rig.game);
    rig.start();
    chooseSetup(rig.session, rig.host);
    ASSERT_TRUE(rig.session.moveFiles());
    // The numbered files alone give forty; the bound also demands moves from the clashes, the maps
    // and the EXE.
    EXPECT_GE(countMoves(rig.game), 45);
    EXPECT_EQ(rig.game.read("totala.exe"), "mod exe");
    EXPECT_EQ(rig.game.read("anims/armx.gaf"), "B's armx");
    EXPECT_EQ(rig.game.read("totala1.hpi"), "archive");
    EXPECT_EQ(rig.game.read("Maps/foo.ufo"), "foo");
    EXPECT_FALSE(rig.game.exists("maps"));
}

// A probe run counts the moves. Each round then kills an apply in a child and starts a new session
// on what is left; calling Init is enough, as the undo of the earlier run happens inside it.
TEST(CrashSafety, aKillAfterAnyMoveOfTheApplyIsUndoneByTheNextStart)
{
#ifdef _WIN32
    GTEST_SKIP() << "a process killed at a chosen moment needs fork and signals";
#else
    int total = 0;
    {
        korvan::test::EngineRig probe;
        buildSetup(probe.game);
        probe.start();
        chooseSetup(probe.session, probe.host);
        probe.session.moveFiles();
        total = countMoves(probe.game);
    }
    ASSERT_GT(total, 0);
    // Both ends are included: 0 dies on the first line after "Moving Files...", and total dies on
    // the line that closes the section, with the moves done but the run unfinished.
    for (int k = 0; k <= total; ++k) {
        GameFolder game;
        buildSetup(game);
        const auto before = game.contentSnapshot();
        runChild([&](ScriptedHost& host, int&) {
            Session session(host);
            session.runLockWait = std::chrono::milliseconds(0);
            if (session.Init(game.taDir(), "") != Next::Continue)
                ::_exit(3);
            chooseSetup(session, host);
            killAfter(host, "Moving Files...", k);
            session.moveFiles();
            ::kill(::getpid(), SIGKILL);
        });
        // Without this check the loop could pass with children that moved nothing, because an
        // untouched folder equals the snapshot as well.
        if (k == total / 2) { // the kill really stopped the apply half way
            EXPECT_NE(game.contentSnapshot(), before);
        }
        ScriptedHost host;
        Session session(host);
        ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue) << "kill after move " << k;
        EXPECT_EQ(game.contentSnapshot(), before) << "kill after move " << k;
    }
#endif
}

// Here the setup is applied whole and saved by exitRun, and the kill hits the following start
// while its Init undoes it. One more start must finish the work, and as the choices were saved,
// both races must still be selected.
TEST(CrashSafety, aKillInTheMiddleOfTheUndoIsFinishedByTheNextStart)
{
#ifdef _WIN32
    GTEST_SKIP() << "a process killed at a chosen moment needs fork and signals";
#else
    int total = 0;
    {
        korvan::test::EngineRig probe;
        buildSetup(probe.game);
        probe.start();
        chooseSetup(probe.session, probe.host);
        probe.session.moveFiles();
        total = countMoves(probe.game);
    }
    // With 49 moves the rounds are 0, 3 and so on up to 48, seventeen in all. The empty section
    // makes killAfter count from the start's first log line, so j counts log lines, not strictly
    // undone moves.
    for (int j = 0; j <= total + 1; j += 3) {
        GameFolder game;
        buildSetup(game);
        const auto before = game.contentSnapshot();
        {
            ScriptedHost host;
            Session session(host);
            ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue);
            chooseSetup(session, host);
            ASSERT_EQ(session.exitRun(), Next::EndProgram);
        }
        runChild([&](ScriptedHost& host, int&) {
            killAfter(host, "", j);
            Session session(host);
            session.runLockWait = std::chrono::milliseconds(0);
            session.Init(game.taDir(), "");
            ::kill(::getpid(), SIGKILL);
        });
        ScriptedHost host;
        host.answerAllWith(false);
        Session session(host);
        ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue) << "kill after undo " << j;
        EXPECT_EQ(game.contentSnapshot(), before) << "kill after undo " << j;
        EXPECT_TRUE(session.resetProblem().empty())
            << "kill after undo " << j << ": " << session.resetProblem();
        EXPECT_EQ(session.cat().selection.selRaces().count(), 2) << "kill after undo " << j;
    }
#endif
}

namespace {

namespace faults = korvan::platform::faults;

#ifndef _WIN32
// Kills the process at the `nth` time the move reaches `step`.
faults::Hook killAt(faults::Step step, int nth)
{
    // The step is compared first, so arrivals at other steps do not raise the count. With nth 2
    // the first arrival makes seen 1 and returns 0, and the move goes on; the second one kills.
    return [step, nth, seen = 0](faults::Step s, std::string_view) mutable {
        if (s == step && ++seen == nth)
            ::kill(::getpid(), SIGKILL);
        return 0;
    };
}
#endif

} // namespace

// Moves between file systems copy first: a kill while a copy is written, or after it is in
// place and before its source goes, leaves one whole copy and a temporary the next start
// removes, in the apply and in the undo alike.
TEST(CrashSafety, aKillDuringAMoveBetweenFileSystemsLeavesOneWholeCopy)
{
#ifdef _WIN32
    GTEST_SKIP() << "a process killed at a chosen moment needs fork and signals";
#else
    const std::map<std::string, std::string> files = {{"a1.ufo", std::string(300000, '1')},
                                                      {"a2.ufo", std::string(70000, '2')},
                                                      {"maps/m.ufo", std::string(1, 'm')}};
    for (const bool inUndo : {false, true}) {
        for (const faults::Step step : {faults::Step::CopyWrite, faults::Step::CopyCommitted}) {
            for (int nth = 1; nth <= 3; ++nth) {
                const std::string at = std::string(inUndo ? "undo" : "apply") +
                                       (step == faults::Step::CopyWrite ? " copy " : " commit ") +
                                       std::to_string(nth);
                GameFolder game;
                const auto base = korvan::test::Elsewhere::base(game.root());
                if (!base)
                    GTEST_SKIP() << "no second file system at /dev/shm";
                korvan::test::Elsewhere elsewhere(*base);
                elsewhere.linkRelease(game.root(), "Race-A", files);
                const auto before = game.contentSnapshot();
                const auto elsewhereBefore = elsewhere.snapshot();
                auto apply = [&](Session& session) {
                    session.runLockWait = std::chrono::milliseconds(0);
                    if (session.Init(game.taDir(), "") != Next::Continue)
                        ::_exit(3);
                    session.cat().selection.choose(ReleaseKind::Race, "A");
                    return session.moveFiles();
                };
                // This apply runs in the parent, where no hook is set, so the child's kill can
                // only fall in the undo.
                if (inUndo) {
                    ScriptedHost host;
                    Session session(host);
                    ASSERT_TRUE(apply(session)) << at;
                }
                int status = 0;
                runChild(
                    [&](ScriptedHost& host, int&) {
                        // Set after the fork, so the hook dies with the child and the parent's
                        // recovery start runs without it.
                        faults::setHook(killAt(step, nth));
                        Session session(host);
                        if (inUndo) {
                            session.runLockWait = std::chrono::milliseconds(0);
                            session.Init(game.taDir(), "");
                        } else {
                            apply(session);
                        }
                        ::_exit(4); // the kill point was not reached
                    },
                    &status);
                // True only for a death by signal. The exits with 3 (Init did not continue) and 4
                // (the work ran to its end) fail here, so no round passes without its kill.
                ASSERT_TRUE(WIFSIGNALED(status)) << at << ": the kill point was not reached";
                ScriptedHost host;
                Session session(host);
                ASSERT_EQ(session.Init(game.taDir(), ""), Next::Continue) << at;
                EXPECT_TRUE(session.resetProblem().empty()) << at << session.resetProblem();
                EXPECT_EQ(game.contentSnapshot(), before) << at;
                EXPECT_EQ(elsewhere.snapshot(), elsewhereBefore) << at;
                EXPECT_FALSE(anyLeftover(game.root())) << at;
                EXPECT_FALSE(anyLeftover(elsewhere.dir)) << at;
            }
        }
    }
#endif
}
