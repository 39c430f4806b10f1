/*
 * Runs the program's start against prepared game folders and checks what it undoes, clears,
 * deletes or leaves alone. Most tests lay out a journal, selection files or marker files first and
 * then start a session, because Init does its work from what it finds on disk. A journal that can
 * be read leads to the reset; with a missing or broken one, files and saved selections stay as
 * they are. Other tests cover how the data folder is found, the weapon check switch and the lock
 * between two copies. Environment variables and fault hooks outlast a session, so the tests that
 * set them also take them back.
 */
#include "EngineRig.h"
#include "Portable.h"
#include "catalogue/SelectionStore.h"
#include "conflict/HpiWriter.h"
#include "platform/FaultSeam.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::engine::Next;
using korvan::engine::Session;
using korvan::test::EngineRig;
using Lines = std::vector<std::string>;

TEST(Startup, undoesTheJournalInReverseOrderAndMarksItUndone)
{
    EngineRig rig;
    rig.game.file("b", "1").file("d", "2");
    // After MOVES the lines go in pairs, source then destination: a went to b, then c to d. The
    // undo starts from the end, so d goes back to c before b goes to a.
    rig.game.file("Korvan/KVN-Changes/Internal.txt", "MKDIRS\r\nMOVES\r\na\r\nb\r\nc\r\nd\r\n");
    rig.start();
    EXPECT_EQ(rig.host.logTitle, "Resetting TA Directory...");
    EXPECT_EQ(rig.host.logHeading, "Undoing all changes...");
    const std::string unchecked = "No record of the moved files' sizes and times was found: the "
                                  "files put back were not checked.";
    // Compared as a whole, so the order of the steps counts as well: files go back first, and only
    // then can the folders made for them be empty.
    EXPECT_EQ(rig.log(),
              (Lines{"Unmoving Files...", "d to c", "b to a", "Removing Extra Subdirectories...",
                     unchecked, "Removing zoMenuMod Data Files...", "Done"}));
    EXPECT_EQ(rig.game.read("a"), "1");
    EXPECT_EQ(rig.game.read("c"), "2");
    // Undone means that the two headings stay with nothing below them, so another start finds a
    // readable journal with no moves.
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"), "MKDIRS\r\nMOVES\r\n");
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Human.txt"), "");
    EXPECT_TRUE(rig.host.messages.empty());
}

TEST(Startup, aJournalFolderStillHoldingAFileStays)
{
    EngineRig rig;
    rig.game.file("maps/user.ufo").folder("anims");
    // Both folders are listed as made by the apply, but only the empty one may go. The blank first
    // line must not make the journal unreadable.
    rig.game.file("Korvan/KVN-Changes/Internal.txt", "\r\nMKDIRS\r\nmaps\r\nanims\r\nMOVES\r\n");
    rig.start();
    EXPECT_TRUE(rig.game.exists("maps/user.ufo"));
    EXPECT_FALSE(rig.game.exists("anims"));
}

TEST(Startup, missingOrBrokenJournalLeavesEverythingAlone)
{
    // The empty string stands for no journal file at all, the second text lacks the MOVES heading
    // and the third has neither heading.
    for (const char* journal : {"", "MKDIRS\r\nmaps\r\n", "nothing"}) {
        SCOPED_TRACE(testing::Message() << "journal \"" << journal << "\"");
        EngineRig rig;
        rig.game.file("Korvan/KVN-Sel/selRaces.txt", "Foo\r\n");
        if (*journal)
            rig.game.file("Korvan/KVN-Changes/Internal.txt", journal);
        else
            std::filesystem::remove(rig.game.root() / "Korvan/KVN-Changes/Internal.txt");
        rig.start();
        // The log was not even opened, so the reset never began. The selection file keeps its line
        // too, though it was loaded into memory.
        EXPECT_EQ(rig.host.logOpens, 0) << journal;
        EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selRaces.txt"), "Foo\r\n");
        EXPECT_EQ(rig.cat().selection.selRaces().names(), Lines{"Foo"});
    }
}

TEST(Startup, clearsEverySelectionFileAfterLoadingIt)
{
    EngineRig rig;
    rig.game.file("Korvan/KVN-Sel/selTC.txt", "Big TC\r\n")
        .file("Korvan/KVN-Sel/selMaps.txt", "a.ufo\r\nb.ufo\r\n");
    // One file is missing on purpose: that must not keep the others from being loaded and cleared.
    std::filesystem::remove(rig.game.root() / "Korvan/KVN-Sel/selMods.txt");
    rig.start();
    // The choices live on in memory after their files are cleared, so the loading has to come
    // before the clearing.
    EXPECT_EQ(rig.cat().selection.selTC(), "Big TC");
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Map)), "2 3rd Party Maps Enabled");
    for (const char* f : korvan::catalogue::selectionFiles())
        EXPECT_EQ(rig.game.read(std::string("Korvan/KVN-Sel/") + f), "\r\n") << f;
}

TEST(Startup, modifierFoldersGoOnlyWhenItWasOnAndMadeThem)
{
    struct Case
    {
        // The saved check mark, the note that the modifier made the folders, and whether the start
        // is expected to delete them.
        bool on, madeThem, removed;
        const char* journal = "MKDIRS\r\nMOVES\r\n"; // nullptr: none
    };
    // Both the mark and the note are needed for a removal. A missing or unreadable journal does
    // not prevent it, but a move that is still pending does: in the last row g.gui cannot go back
    // to Race-A, and deleting guis would destroy the only copy.
    for (const Case c :
         {Case{true, true, true}, Case{false, true, true},
          Case{true, false, false}, // a restart saved the mark
          Case{true, true, true, nullptr}, Case{true, true, true, "garbage\r\n"},
          // a file that could not be put back may lie in them
          Case{true, true, false, "MKDIRS\r\nMOVES\r\nKorvan\\Race-A\\g.gui\r\nguis\\g.gui\r\n"}}) {
        SCOPED_TRACE(testing::Message() << "on=" << c.on << " madeThem=" << c.madeThem
                                        << " journal=" << (c.journal ? c.journal : "none"));
        EngineRig rig;
        rig.game.file("anims/a.gaf").file("download/d.tdf").file("guis/deep/g.gui");
        rig.game.file("guis/g.gui");
        rig.game.file("Korvan/KVN-Sel/selZoXM.txt", c.on ? "True\r\n" : "False\r\n");
        if (c.madeThem)
            rig.game.file("Korvan/KVN-Changes/zoMenuMod.txt", "made\r\n");
        if (c.journal)
            rig.game.file("Korvan/KVN-Changes/Internal.txt", c.journal);
        else
            std::filesystem::remove(rig.game.root() / "Korvan/KVN-Changes/Internal.txt");
        // The way back into the release is shut: the journal keeps its move.
        korvan::platform::faults::setHook(korvan::platform::faults::failFor(
            korvan::platform::faults::Step::Rename, "g.gui", EACCES));
        // No to any question that may come up, so that a case does not stop for want of a scripted
        // answer.
        rig.host.answerAllWith(false);
        rig.start();
        // Taken off before the checks, as the hook would otherwise reach into the next case and
        // the tests after it.
        korvan::platform::faults::setHook({});
        for (const char* f : {"anims", "download", "guis"})
            EXPECT_EQ(rig.game.exists(f), !c.removed) << f << " on=" << c.on;
        // The note goes together with the folders. If it stayed, folders made later by the user
        // would look like the modifier's.
        EXPECT_EQ(rig.game.exists("Korvan/KVN-Changes/zoMenuMod.txt"), c.madeThem && !c.removed);
        if (c.removed) {
            EXPECT_NE(
                rig.host.logText.find("\r\nRemoving Directory \"" + rig.game.taDir() + "\\guis\""),
                std::string::npos);
        }
    }
}

TEST(Startup, missingDataDirectoryEndsWithTheMessage)
{
    korvan::test::GameFolder empty(false);
    korvan::test::ScriptedHost host;
    korvan::engine::Session session(host);
    // The setting must lead nowhere as well, because Init falls back on it when there is no data
    // beside the program.
    korvan::test::setEnv("KORVAN_TA_DIR", (empty.root() / "nowhere").string());
    EXPECT_EQ(session.Init(empty.taDir(), ""), Next::EndProgram);
    korvan::test::unsetEnv("KORVAN_TA_DIR");
    EXPECT_EQ(host.messages,
              Lines{"The Korvan Data Files seem to be missing.\r\n\r\nPlease reinstall KVN."});
}

TEST(Startup, fallsBackToTheSettingWhenTheDataIsNotBesideTheProgram)
{
    EngineRig rig;
    korvan::test::GameFolder elsewhere(false);
    korvan::test::setEnv("KORVAN_TA_DIR", rig.game.taDir());
    // The folder given here has no data, so Init has to take the one from the setting; taDir then
    // names that folder and not the one passed in.
    EXPECT_EQ(rig.session.Init(elsewhere.taDir(), ""), Next::Continue);
    korvan::test::unsetEnv("KORVAN_TA_DIR");
    EXPECT_EQ(rig.cat().taDir, rig.game.taDir());
}

TEST(Startup, weaponCheckRunTouchesNeitherJournalNorSelection)
{
    EngineRig rig;
    // A move that a normal start would undo, so a reset run by mistake would show at once in b and
    // in the journal.
    rig.game.file("Korvan/KVN-Changes/Internal.txt", "MKDIRS\r\nMOVES\r\na\r\nb\r\n").file("b");
    rig.game.file("Korvan/KVN-Sel/selRaces.txt", "R\r\n");
    // EndProgram is the good outcome here: the run shows its list and ends without opening the
    // main window.
    EXPECT_EQ(rig.session.Init(rig.game.taDir(), "--WIDCF"), Next::EndProgram);
    EXPECT_TRUE(rig.cat().widcfMode);
    ASSERT_EQ(rig.host.shown.size(), 1u);
    EXPECT_EQ(rig.host.shown[0].caption, "Weapon IDs");
    EXPECT_EQ(rig.host.shown[0].heading,
              "List of Weapon IDs and their assignments: 0 IDs in conflict");
    // Shown and hidden once each, so the notice does not stay up after the list is done.
    EXPECT_EQ(rig.host.workingShown, 1);
    EXPECT_EQ(rig.host.workingHidden, 1);
    ASSERT_EQ(rig.host.starts.size(), 1u);
    // The program started afterwards gets no arguments; passing the switch on would lead to yet
    // another weapon check.
    EXPECT_TRUE(rig.host.starts[0].args.empty());
    EXPECT_TRUE(rig.game.exists("b"));
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selRaces.txt"), "R\r\n");
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"), "MKDIRS\r\nMOVES\r\na\r\nb\r\n");
}

TEST(Startup, otherSpellingsOfTheSwitchStartNormally)
{
    // The switch counts only in capitals and as the whole argument text; anything else gives a
    // normal start.
    for (const char* args : {"--widcf", "--WIDCF x"}) {
        SCOPED_TRACE(args);
        EngineRig rig;
        rig.start(args);
        EXPECT_FALSE(rig.cat().widcfMode);
        EXPECT_TRUE(rig.host.shown.empty());
    }
}

TEST(Startup, journalEntriesLeadingOutsideAreLeftAlone)
{
    EngineRig rig;
    korvan::test::GameFolder outside(false);
    outside.file("victim", "keep");
    rig.game.file("inside", "x");
    // Three entries lead out: a folder above the game, a source above it and a source in another
    // folder by its full path. Undoing the first move would carry "inside" out of the game folder.
    rig.game.file("Korvan/KVN-Changes/Internal.txt",
                  "MKDIRS\r\n..\\up\r\nMOVES\r\n..\\stolen\r\ninside\r\n" + outside.taDir() +
                      "\\victim\r\nx\r\n");
    rig.start();
    EXPECT_TRUE(rig.game.exists("inside"));
    EXPECT_EQ(outside.read("victim"), "keep");
    // One message covers all the refused entries, so a damaged journal does not bring up a row of
    // boxes.
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_NE(rig.host.messages[0].find("lead outside the TA directory"), std::string::npos);
}

TEST(Startup, aSecondCopyOnTheSameFolderGivesUp)
{
    EngineRig rig;
    rig.start();
    korvan::test::ScriptedHost other;
    korvan::engine::Session second(other);
    // Long enough to try for the lock and short enough for a test; the first session keeps it
    // throughout, so the wait has to run out.
    second.runLockWait = std::chrono::milliseconds(50);
    EXPECT_EQ(second.Init(rig.game.taDir(), ""), Next::EndProgram);
    ASSERT_EQ(other.messages.size(), 1u);
    EXPECT_NE(other.messages[0].find("Another copy of Korvan is running"), std::string::npos);
}

TEST(Startup, theDontXPSwitchMarkerIsRead)
{
    EngineRig rig;
    // The file is empty: its being there is what sets the flag, not what it contains.
    rig.game.file("Korvan/DontXPSwitch.txt", "");
    rig.start();
    EXPECT_TRUE(rig.session.files().dontXPSwitch);
}

TEST(Startup, whatTheModifierMadeGoesAtTheNextStartButARestartsMarkDeletesNothing)
{
    EngineRig rig;
    const std::string page = "[GADGET0]\r\n{\r\n[COMMON]\r\n{\r\nname=ARMCON1;\r\n}\r\n}\r\n"
                             "[GADGET1]\r\n{\r\n[COMMON]\r\n{\r\nname=ARMSOLAR;\r\nheight=64;\r\n}"
                             "\r\n}\r\n";
    // Replaces the game's archive before the start with one that holds a single menu page, which
    // gives the modifier something to work on.
    ASSERT_TRUE(korvan::conflict::writeHpi(rig.game.path("totala1.hpi"),
                                           {{"guis\\ARMCON1.GUI", page}}, {}));
    rig.start();
    rig.cat().selection.setMenuMod({.mnuMMenable = true});
    // The apply writes the page as a loose file and leaves the note that the modifier made the
    // folders, which the next start relies on.
    ASSERT_EQ(rig.session.exitRun(), Next::EndProgram);
    ASSERT_TRUE(rig.cat().selection.menuMod().mnuMMenable);
    EXPECT_TRUE(rig.game.exists("guis/ARMCON1.GUI"));
    EXPECT_TRUE(rig.game.exists("Korvan/KVN-Changes/zoMenuMod.txt"));

    {
        korvan::test::ScriptedHost host;
        Session next(host);
        ASSERT_EQ(next.Init(rig.game.taDir(), ""), Next::Continue);
        EXPECT_FALSE(rig.game.exists("guis"));
        EXPECT_FALSE(rig.game.exists("anims"));
        EXPECT_FALSE(rig.game.exists("download"));
        // A restart saves the mark without applying anything.
        next.cat().selection.setMenuMod({.mnuMMenable = true});
        // The restart asks before it goes ahead, so the answer has to be scripted first.
        host.expectYesNo(true);
        EXPECT_EQ(next.RestartKVN(true), Next::EndProgram);
    }
    // By now the mark is saved, but the note went with the folders at the second start. The third
    // start therefore has no ground to delete guis, and the user's file must survive.
    rig.game.file("guis/MINE.GUI", "the user's own");
    korvan::test::ScriptedHost host;
    Session third(host);
    ASSERT_EQ(third.Init(rig.game.taDir(), ""), Next::Continue);
    EXPECT_EQ(rig.game.read("guis/MINE.GUI"), "the user's own");
}
