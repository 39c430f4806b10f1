/*
 * Checks the clean, which moves files that are neither the game's nor Korvan's into CleanedFiles,
 * and its undo. A test puts strangers into the game folder, starts the session, scripts the answer
 * to the question and calls cmdClean_Click. A clean that moves something resets the selection and
 * leaves a record, Korvan/KVN-Changes/Clean.txt, from which undoLastClean brings back files and
 * selection. The next start uses the same record to take back a clean that was killed halfway.
 */
#include "engine/Cleaner.h"

#include "EngineRig.h"
#include "Portable.h"
#include "platform/FaultSeam.h"
#include "platform/Platform.h"

#include <csignal>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using korvan::test::EngineRig;

namespace {
#ifndef _WIN32
// The TA directory without the data directory, which a start writes in (the kill test's).
std::map<std::string, std::string> outsideData(const korvan::test::GameFolder& game)
{
    auto all = game.snapshot();
    // Searching backwards from position 0 tests for a prefix, so a path that has "Korvan/" further
    // along stays in. CleanedFiles stays in too, so leftovers there show up in a comparison.
    std::erase_if(all, [](const auto& e) { return e.first.rfind("Korvan/", 0) == 0; });
    return all;
}
#endif
// The closing star stands for the list of names, which differs from test to test. Tests that care
// about the list search host.questions for it.
const char* kQuestion = "This will move ALL non-CD/non-KVN files from your TA Directory into a "
                        "CleanedFiles subdirectory.\r\n\r\nThese will be moved:*";
} // namespace

// Names are matched without regard to case, and on the whole name: TOTALA.EXE stays while
// totala2.hpi moves.
TEST(Cleaner, movesEverythingButTheKeepListsAndTheDataDirectory)
{
    EngineRig rig;
    std::vector<const char*> kept = {"TOTALA.EXE", "TotalA.ini",   "korvan.exe",    "HPIUTIL.DLL",
                                     "dplayx.dll", "smackw32.dll", "spank.dll",     "ccdata.ccx",
                                     "rev31.gp3",  "btmaps.ccx",   "korvan-cli.exe"};
    // The programs' names outside Windows; there "korvan" would be the data folder itself.
    if (korvan::test::namesDifferInCase(rig.game.root()))
        kept.insert(kept.end(), {"korvan", "korvan-cli"});
    const char* moved[] = {"readme.txt", "totala2.hpi", "setup.exe", "glide2x.dll", "map.ufo"};
    // The rig's own totala.exe makes way for the TOTALA.EXE of the kept list; on a case-sensitive
    // disk the two would stand side by side.
    std::filesystem::remove(rig.game.root() / "totala.exe");
    for (const char* f : kept)
        rig.game.file(f);
    for (const char* f : moved)
        rig.game.file(f);
    rig.game.file("maps/a.ufo").file("guis/b.gui").folder("cleanedfiles");
    rig.start();
    // Something has to be chosen, or the check below that the clean empties the selection would
    // prove nothing.
    rig.cat().selection.choose(korvan::catalogue::ReleaseKind::Race, "R");
    rig.host.expectYesNo(true, kQuestion);
    rig.session.cmdClean_Click();
    for (const char* f : kept)
        EXPECT_TRUE(rig.game.exists(f)) << f;
    for (const char* f : moved)
        EXPECT_TRUE(rig.game.exists(std::string("cleanedfiles/") + f)) << f;
    EXPECT_TRUE(rig.game.exists("cleanedfiles/maps/a.ufo"));
    EXPECT_TRUE(rig.game.exists("cleanedfiles/guis/b.gui"));
    EXPECT_TRUE(rig.game.exists("Korvan/KVN-Sel"));
    EXPECT_FALSE(rig.game.exists("CleanedFiles")); // the existing folder, in its own spelling
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 0);
    EXPECT_EQ(rig.host.workingShown, 1);
    EXPECT_EQ(rig.host.workingHidden, 1);
    // The question named each stranger, and the log lists what moved.
    const std::string& question = rig.host.questions.at(0);
    // The line break and indent before the name and the line break after it make this a match of a
    // whole line, so a longer name containing this one does not count.
    for (const char* f : moved)
        EXPECT_NE(question.find(std::string("\r\n    ") + f + "\r\n"), std::string::npos) << f;
    // A folder is listed as one entry with a closing separator, here in the platform's own form.
    // The log line checked below has the backslash.
    EXPECT_NE(question.find("\r\n    " + korvan::platform::shownPath("maps\\")), std::string::npos);
    EXPECT_EQ(question.find("TOTALA.EXE"), std::string::npos);
    EXPECT_EQ(rig.host.logHeading, "Moved into CleanedFiles:");
    auto lines = rig.host.logLines();
    for (const char* f : moved)
        EXPECT_NE(std::find(lines.begin(), lines.end(), f), lines.end()) << f;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "guis\\"), lines.end());
}

TEST(Cleaner, aFolderWithNothingToCleanSaysSoWithoutAsking)
{
    EngineRig rig;
    // readme.txt is on no keep list and would be moved, as the first test shows, so it has to go
    // for the folder to count as clean.
    std::filesystem::remove(rig.game.root() / "readme.txt");
    rig.start();
    rig.session.cmdClean_Click(); // no question expected
    EXPECT_EQ(rig.host.messages,
              std::vector<std::string>{"The TA directory holds only the game's and Korvan's own "
                                       "files: there is nothing to clean."});
}

// The selection must survive as well as the files: it is emptied after a clean has moved
// something, not when the question is asked.
TEST(Cleaner, answeredNoChangesNothing)
{
    EngineRig rig;
    rig.game.file("extra.ufo");
    rig.start();
    rig.cat().selection.choose(korvan::catalogue::ReleaseKind::Race, "R");
    const auto before = rig.game.snapshot();
    rig.host.expectYesNo(false, kQuestion);
    rig.session.cmdClean_Click();
    EXPECT_EQ(rig.game.snapshot(), before);
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 1);
}

TEST(Cleaner, aNameCleanedBeforeIsRefusedAndStays)
{
    EngineRig rig;
    // Leaves extra.ufo as the one stranger, so that its refusal means nothing moved at all.
    std::filesystem::remove(rig.game.root() / "readme.txt");
    rig.game.file("extra.ufo", "new").file("CleanedFiles/extra.ufo", "old");
    rig.game.release(korvan::catalogue::ReleaseKind::Race, "R");
    rig.start();
    rig.cat().selection.choose(korvan::catalogue::ReleaseKind::Race, "R");
    rig.host.expectYesNo(true, kQuestion);
    rig.session.cmdClean_Click();
    EXPECT_EQ(rig.game.read("extra.ufo"), "new");
    // Neither copy may be lost: the file in CleanedFiles is not overwritten and the new one is not
    // renamed to fit.
    EXPECT_EQ(rig.game.read("CleanedFiles/extra.ufo"), "old");
    // Nothing moved: nothing to undo, and the selection is kept.
    EXPECT_FALSE(rig.game.exists("Korvan/KVN-Changes/Clean.txt"));
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 1);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_NE(rig.host.messages[0].find("I was trying to move"), std::string::npos);
    const auto lines = rig.host.logLines();
    // What stayed is told at the end of the log under a heading of its own, so the last two lines
    // are the heading and the name.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"Not moved (left in the TA directory):", "extra.ufo"}));
}

TEST(Cleaner, keepsTheRunningProgramWhateverItsName)
{
    EngineRig rig;
    // The stray file gives the clean something to move. Without it there would be no question, and
    // the program's file would stay for the wrong reason.
    rig.game.file("my-korvan-build").file("stray.txt");
    // The name is on no keep list; it is spared because the session is told that this path is the
    // running program.
    rig.session.selfProgram = rig.game.path("my-korvan-build");
    rig.start();
    rig.host.expectYesNo(true, kQuestion);
    rig.session.cmdClean_Click();
    EXPECT_TRUE(rig.game.exists("my-korvan-build"));
}

// What the installation's list names stays, whatever it is; what it does not name moves.
TEST(Cleaner, sparesWhatTheInstallationListsAndNothingElse)
{
    EngineRig rig;
    rig.game.file("Qt6Core.dll").file("libstdc++-6.dll").file("Korvan-Windows.txt");
    rig.game.file("platforms/qwindows.dll").file("glide2x.dll").file("mods/x.ufo");
    // The list has one path per line, relative to the TA directory and with backslashes. The line
    // platforms\qwindows.dll has to spare a file inside a folder, not just names at the top.
    rig.game.file("Korvan/KVN-Misc/Installed.txt",
                  "Korvan.exe\r\nQt6Core.dll\r\nlibstdc++-6.dll\r\nKorvan-Windows.txt\r\n"
                  "platforms\\qwindows.dll\r\n");
    rig.start();
    rig.host.expectYesNo(true, kQuestion);
    EXPECT_TRUE(rig.session.cmdClean_Click());
    // totala.exe is not in the list and stays: the list adds to the built-in keep names and does
    // not replace them.
    for (const char* kept : {"Qt6Core.dll", "libstdc++-6.dll", "Korvan-Windows.txt",
                             "platforms/qwindows.dll", "totala.exe"})
        EXPECT_TRUE(rig.game.exists(kept)) << kept;
    for (const char* moved : {"CleanedFiles/glide2x.dll", "CleanedFiles/mods/x.ufo"})
        EXPECT_TRUE(rig.game.exists(moved)) << moved;
    const std::string& question = rig.host.questions.at(0);
    EXPECT_EQ(question.find("Qt6Core"), std::string::npos);
    // The folder holds nothing but a listed file, so the question must not offer it either.
    EXPECT_EQ(question.find("platforms"), std::string::npos);
}

// An undo may succeed in part. What can go back does, the rest stays in CleanedFiles with the
// record, and a later call finishes the work.
TEST(Cleaner, undoPutsEveryFileBackWithTheSelectionAndRefusesATakenPlace)
{
    EngineRig rig;
    rig.game.file("stray.txt", "s").file("junk/a.ufo", "a").file("map.ufo", "m");
    rig.game.release(korvan::catalogue::ReleaseKind::Race, "R");
    rig.start();
    rig.cat().selection.choose(korvan::catalogue::ReleaseKind::Race, "R");
    // Covers the data directory too, so the equality at the end also requires that no record of
    // the clean is left.
    const auto before = rig.game.snapshot();
    rig.host.expectYesNo(true, kQuestion);
    ASSERT_TRUE(rig.session.cmdClean_Click());
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 0);
    ASSERT_TRUE(rig.game.exists("CleanedFiles/map.ufo"));

    rig.game.file("map.ufo", "new"); // its place is taken since
    rig.host.messages.clear();
    // False because one file could not return, though stray.txt and junk went back. The newer
    // map.ufo is kept, and the message names the file that was held up.
    EXPECT_FALSE(rig.session.undoLastClean());
    EXPECT_EQ(rig.game.read("stray.txt"), "s");
    EXPECT_EQ(rig.game.read("junk/a.ufo"), "a");
    EXPECT_EQ(rig.game.read("map.ufo"), "new");
    EXPECT_EQ(rig.game.read("CleanedFiles/map.ufo"), "m");
    // The selection comes back with the first undo, even a partial one.
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 1);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_NE(rig.host.messages[0].find("    map.ufo"), std::string::npos);

    // Once the place is free the rest comes back; the selection chosen since stays.
    std::filesystem::remove(rig.game.root() / "map.ufo");
    // Emptied by hand between the two undos: if the second one brought the saved selection back
    // again, the count below would be 1 and not 0.
    rig.cat().selection.reset();
    EXPECT_TRUE(rig.session.undoLastClean());
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 0);
    EXPECT_EQ(rig.game.snapshot(), before);
    rig.host.messages.clear();
    // The finished undo has used up the record, so a third call finds nothing and says so.
    EXPECT_FALSE(rig.session.undoLastClean());
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{"There is no clean to undo."});
}

TEST(Cleaner, aGarbledRecordIsToldAsUnreadableAndMovesNothing)
{
    EngineRig rig;
    // A record with the right section words but no usable name: one climbs out of the folder and
    // the other is the data directory itself.
    rig.game.file("CleanedFiles/a.ufo", "a")
        .file("Korvan/KVN-Changes/Clean.txt", "CLEANED\r\nMOVES\r\n..\\..\\etc\r\nKorvan\\\r\n");
    rig.start();
    // Names that could lead elsewhere are dropped: nothing is left to undo.
    EXPECT_FALSE(rig.session.undoLastClean());
    EXPECT_TRUE(rig.game.exists("CleanedFiles/a.ufo"));
    // Now the section words are missing too. That is a different case, a record that cannot be
    // read, and it gets its own message.
    rig.game.file("Korvan/KVN-Changes/Clean.txt", "garbage\r\n");
    rig.host.messages.clear();
    EXPECT_FALSE(rig.session.undoLastClean());
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_NE(rig.host.messages[0].find("could not read the record of the clean"),
              std::string::npos);
    EXPECT_TRUE(rig.game.exists("CleanedFiles/a.ufo"));
}

// The values are picked to upset a careless text form: names with spaces, an equals sign inside a
// value, a folder with its closing backslash, a list of two, and switches whose order shows.
TEST(Cleaner, recordRoundTripsTheSelection)
{
    korvan::engine::CleanRecord r;
    r.madeFolder = true;
    r.names = {"a.ufo", "maps\\"};
    korvan::catalogue::SavedSelection s;
    s.selTC = "TC x";
    s.selAI = "AI=y";
    s.selRaces = {"R1", "R 2"};
    s.selMaps = {"M"};
    s.menuMod = {true, false, true};
    r.selection = s;
    const auto back = korvan::engine::parseCleanRecord(korvan::engine::cleanRecordText(r));
    ASSERT_TRUE(back);
    // Never set above, so the default has to survive the text. An unfinished record must not read
    // back as finished.
    EXPECT_FALSE(back->finished);
    EXPECT_TRUE(back->madeFolder);
    EXPECT_EQ(back->names, r.names);
    ASSERT_TRUE(back->selection);
    EXPECT_EQ(back->selection->selTC, "TC x");
    EXPECT_EQ(back->selection->selAI, "AI=y");
    EXPECT_EQ(back->selection->selRaces, s.selRaces);
    EXPECT_EQ(back->selection->selMaps, s.selMaps);
    EXPECT_EQ(back->selection->menuMod, s.menuMod);
}

#ifndef _WIN32
// A clean killed before its Nth move (and after its last) is taken back by the next start:
// the folder as it was, the record gone, and the next clean works.
TEST(Cleaner, aKilledCleanIsTakenBackAtTheNextStart)
{
    for (int killAt = 1; killAt <= 4; ++killAt) {
        SCOPED_TRACE(killAt);
        korvan::test::GameFolder game;
        game.file("a.ufo", "a").file("b.ufo", "b").file("junk/c.ufo", "c");
        // Taken in the parent before the fork, so it shows the folder before the child's start and
        // clean.
        const auto before = outsideData(game);
        const pid_t pid = ::fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            auto* host = new korvan::test::ScriptedHost; // the child ends by a kill
            auto* session = new korvan::engine::Session(*host);
            session->runLockWait = std::chrono::milliseconds(0);
            // Leaving by _exit skips the test framework's own ending in the child. It is also a
            // normal exit, so the parent's check for a signal fails and prints the status.
            if (session->Init(game.taDir(), "") != korvan::engine::Next::Continue)
                ::_exit(3);
            host->expectYesNo(true);
            // Set after Init, so renames during the start are not counted, and set in the child
            // alone, so the parent has no hook to clear.
            korvan::platform::faults::setHook(
                [killAt, n = 0](korvan::platform::faults::Step step, std::string_view) mutable {
                    // The count goes up on renames and on no other step. With killAt 2 the first
                    // rename makes n 1 and goes through; the second makes it 2 and the child dies
                    // there.
                    if (step == korvan::platform::faults::Step::Rename && ++n == killAt)
                        ::kill(::getpid(), SIGKILL);
                    return 0;
                });
            session->cmdClean_Click();
            ::kill(::getpid(), SIGKILL); // after the last move, before its record is finished
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Proves that the clean was really cut off; a child that had ended by itself would make
        // the checks below meaningless.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;

        korvan::test::ScriptedHost host;
        korvan::engine::Session session(host);
        // With no waiting time the start must get the run lock at once, although its last holder
        // was killed and could not let go of it in order.
        session.runLockWait = std::chrono::milliseconds(0);
        ASSERT_EQ(session.Init(game.taDir(), ""), korvan::engine::Next::Continue);
        // Whatever had reached CleanedFiles must be back in its place, whichever move the kill
        // came at.
        EXPECT_EQ(outsideData(game), before);
        EXPECT_FALSE(game.exists("Korvan/KVN-Changes/Clean.txt"));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(host.messages[0].find("was stopped before it ended"), std::string::npos);
        // The question is scripted after the start, because taking back the broken clean is told
        // in a message and not asked about.
        host.expectYesNo(true);
        EXPECT_TRUE(session.cmdClean_Click());
        EXPECT_TRUE(game.exists("CleanedFiles/junk/c.ufo"));
    }
}
#endif
