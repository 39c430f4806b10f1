/*
 * Checks what applying a selection does to a game folder. A test fills the rig's folder, calls
 * start, makes its choices and then calls moveFiles. The outcome is read back from the files
 * themselves, from the two journals under Korvan/KVN-Changes and from the rig's host, which gives
 * the scripted answers and keeps the questions, messages and log lines. The later tests turn to
 * applies that are refused or fail, and to the menu modifier, whose trouble shows after the
 * setup's own files are in.
 */
#include "EngineRig.h"
#include "platform/FaultSeam.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::test::conflictQuestion;
using korvan::test::EngineRig;
using korvan::test::exeQuestion;
using korvan::test::GameFolder;
using Lines = std::vector<std::string>;

// With nothing chosen the apply still succeeds: the internal journal gets its two section words
// and the human one reads as empty.
TEST(Apply, defaultsMoveNothingAndJournalOnlyTheSectionWords)
{
    EngineRig rig;
    rig.start();
    // The start uses the same log, so its text is dropped here; otherwise the exact comparison
    // below would see more than the apply's three lines.
    rig.host.logText.clear();
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"), "MKDIRS\r\nMOVES\r\n");
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Human.txt"), "");
    EXPECT_EQ(rig.host.logTitle, "Rearranging TA Directory...");
    EXPECT_EQ(rig.host.logHeading, "Updating for chosen settings...");
    EXPECT_EQ(rig.log(), (Lines{"Creating Needed Subdirectories...", "Moving Files...", "Done"}));
    EXPECT_EQ(rig.host.pauses, 2); // the reset's and the apply's
    EXPECT_TRUE(rig.host.questions.empty());
}

// A text file stays behind by its place, not its ending: info.txt and readme.txt at the release's
// top remain, while anims/notes.txt lies one level down and moves with the rest.
TEST(Apply, releaseFilesGoToTheSameRelativePlaceAndTopTextFilesStay)
{
    EngineRig rig;
    GameFolder::Release r;
    r.files = {{"rx.ufo", "rx"}, {"anims/rx.gaf", "gaf"}, {"anims/notes.txt", "notes"}};
    r.info = "about";
    r.readme = "readme";
    rig.game.release(ReleaseKind::Race, "A/B", r);
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "A/B");
    ASSERT_TRUE(rig.session.moveFiles());
    // Moves are pairs of lines, source then target. The top folder's file comes before those of
    // anims, and there notes.txt comes before rx.gaf, although the release was given the other way
    // round. The slash of "A/B" is a tilde in the folder name.
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"),
              "MKDIRS\r\nanims\r\nMOVES\r\n"
              "Korvan\\Race-A~B\\rx.ufo\r\nrx.ufo\r\n"
              "Korvan\\Race-A~B\\anims\\notes.txt\r\nanims\\notes.txt\r\n"
              "Korvan\\Race-A~B\\anims\\rx.gaf\r\nanims\\rx.gaf\r\n");
    // The human journal keeps the release's own name, "A/B", and repeats the heading before each
    // move.
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Human.txt"),
              " Folder Made If Not Existing:\r\nanims\r\n"
              " Move for A/B 4:\r\nKorvan\\Race-A~B\\rx.ufo\t --> \trx.ufo\r\n"
              " Move for A/B 4:\r\nKorvan\\Race-A~B\\anims\\notes.txt\t --> \tanims\\notes.txt\r\n"
              " Move for A/B 4:\r\nKorvan\\Race-A~B\\anims\\rx.gaf\t --> \tanims\\rx.gaf\r\n");
    EXPECT_EQ(rig.game.read("anims/rx.gaf"), "gaf");
    EXPECT_EQ(rig.game.read("rx.ufo"), "rx");
    EXPECT_TRUE(rig.game.exists("Korvan/Race-A~B/info.txt"));
    EXPECT_TRUE(rig.game.exists("Korvan/Race-A~B/readme.txt"));
}

TEST(Apply, journalOfFoldersParkedFileAndAcceptedExe)
{
    EngineRig rig;
    rig.game.file("Maps/old.ufo", "game map");
    GameFolder::Release mod;
    mod.files = {{"maps/old.ufo", "mod map"}, {"run.exe", "mod exe"}};
    rig.game.release(ReleaseKind::Mod, "M", mod);
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Mod, "M");
    // The question spells the path as the release does, "maps", while the parked file is
    // journalled below in the game's spelling, "Maps".
    rig.host.expectYesNo(true, conflictQuestion("M", "Modification", "Cavedog TA",
                                                "Total Conversion", "maps\\old.ufo"));
    rig.host.expectYesNo(true, exeQuestion("M", "Modification", "run.exe"));
    ASSERT_TRUE(rig.session.moveFiles());
    // The game has the folder: the apply makes none, so the journal names none.
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"),
              "MKDIRS\r\nMOVES\r\n"
              "totala.exe\r\nKorvan\\TC-Cavedog TA\\totala.exe\r\n"
              "Maps\\old.ufo\r\nKorvan\\TC-Cavedog TA\\Maps\\old.ufo\r\n"
              "Korvan\\Mod-M\\run.exe\r\ntotala.exe\r\n"
              "Korvan\\Mod-M\\maps\\old.ufo\r\nmaps\\old.ufo\r\n");
    // The order matters: both game files are parked under TC-Cavedog TA before the mod's files
    // arrive, because run.exe is to become totala.exe and old.ufo needs a place that is still
    // taken.
    EXPECT_EQ(
        rig.game.read("Korvan/KVN-Changes/Human.txt"),
        " Move for Cavedog TA 3:\r\ntotala.exe\t --> \tKorvan\\TC-Cavedog TA\\totala.exe\r\n"
        " Move for Cavedog TA 3:\r\nMaps\\old.ufo\t --> \tKorvan\\TC-Cavedog TA\\Maps\\old.ufo\r\n"
        " Move for M 5:\r\nKorvan\\Mod-M\\run.exe\t --> \ttotala.exe\r\n"
        " Move for M 5:\r\nKorvan\\Mod-M\\maps\\old.ufo\t --> \tmaps\\old.ufo\r\n");
    // One folder, in the game's spelling: the release's "maps" is the game's "Maps".
    EXPECT_EQ(rig.game.read("Maps/old.ufo"), "mod map");
    // Two folders differing in case would be possible on a case-sensitive disk, so the release's
    // spelling must not have become a second one.
    EXPECT_FALSE(rig.game.exists("maps"));
    EXPECT_EQ(rig.game.read("totala.exe"), "mod exe");
    EXPECT_EQ(rig.game.read("Korvan/TC-Cavedog TA/totala.exe"), "game executable");
    EXPECT_EQ(rig.game.read("Korvan/TC-Cavedog TA/Maps/old.ufo"), "game map");
}

// At most one release may supply totala.exe. After Yes for r.exe the mod's executable is not
// offered; after No the offer passes on to m.EXE, whose capital ending counts as well.
TEST(Apply, exeOfferEndsAtTheFirstYesAndGoesOnAfterNo)
{
    for (bool firstAnswer : {true, false}) {
        SCOPED_TRACE(firstAnswer ? "first answer Yes" : "first answer No");
        EngineRig rig;
        rig.game.release(ReleaseKind::Race, "R", {.files = {{"r.exe", "r"}}});
        rig.game.release(ReleaseKind::Mod, "M", {.files = {{"m.EXE", "m"}}});
        rig.start();
        rig.cat().selection.choose(ReleaseKind::Race, "R");
        rig.cat().selection.choose(ReleaseKind::Mod, "M");
        rig.host.expectYesNo(firstAnswer, exeQuestion("R", "Race", "r.exe"));
        if (!firstAnswer)
            rig.host.expectYesNo(true, exeQuestion("M", "Modification", "m.EXE"));
        ASSERT_TRUE(rig.session.moveFiles());
        EXPECT_EQ(rig.game.read("totala.exe"), firstAnswer ? "r" : "m");
        // The executable that did not become totala.exe is still moved in under its own name:
        // m.EXE after a first Yes, r.exe after a first No.
        EXPECT_EQ(rig.game.exists(firstAnswer ? "m.EXE" : "r.exe"), true);
    }
}

// Parking depends on the game's file being there. Without totala.exe the journal holds one move,
// the mod's, where the earlier test has a parking move ahead of it.
TEST(Apply, acceptedExeWithoutAGameExecutableParksNothing)
{
    EngineRig rig;
    std::filesystem::remove(rig.game.root() / "totala.exe");
    rig.game.release(ReleaseKind::Mod, "M", {.files = {{"m.exe", "m"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Mod, "M");
    rig.host.expectYesNo(true, exeQuestion("M", "Modification", "m.exe"));
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"),
              "MKDIRS\r\nMOVES\r\nKorvan\\Mod-M\\m.exe\r\ntotala.exe\r\n");
}

// The disk has DESERT.UFO and the selection says Desert.ufo. The file is found all the same, and
// the journal and the moved file take the selection's spelling.
TEST(Apply, looseMapComesFromTheMiscFolderWhateverItsCase)
{
    EngineRig rig;
    rig.game.loose(ReleaseKind::Map, "DESERT.UFO", "desert");
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Map, "Desert.ufo");
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"),
              "MKDIRS\r\nMOVES\r\nKorvan\\Map-Misc\\Desert.ufo\r\nDesert.ufo\r\n");
    EXPECT_EQ(rig.game.read("Desert.ufo"), "desert");
}

// A choice that cannot be used does not stop the apply. "Gone" has no folder and the map's name
// climbs out of its own, so neither adds a line to the journal, yet moveFiles returns true.
TEST(Apply, missingReleaseAndUnsafeNamesContributeNothing)
{
    EngineRig rig;
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "Gone");
    rig.cat().selection.choose(ReleaseKind::Map, "..\\..\\etc");
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"), "MKDIRS\r\nMOVES\r\n");
}

TEST(Apply, unwritableJournalChangesNothingAndSaysSo)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Race, "R", {.files = {{"r.ufo", "r"}, {"anims/a.gaf", "a"}}});
    rig.start();
    // Taken away after the start and before the snapshot, so the snapshot already lacks it and any
    // difference later is the apply's doing.
    std::filesystem::remove_all(rig.game.root() / "Korvan/KVN-Changes");
    rig.cat().selection.choose(ReleaseKind::Race, "R");
    const auto before = rig.game.snapshot();
    const int opensBefore = rig.host.logOpens;
    EXPECT_FALSE(rig.session.moveFiles());
    EXPECT_EQ(rig.game.snapshot(), before);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_NE(rig.host.messages[0].find("could not write its change journal"), std::string::npos);
    // The journal has to be written before anything moves, and the failure is told in a message
    // without the log being opened. The count is compared with an earlier one because the log may
    // have been opened before.
    EXPECT_EQ(rig.host.logOpens, opensBefore);
}

TEST(Apply, aSecondApplyWhileOneRunsIsRefused)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Race, "R", {.files = {{"r.ufo", "r"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "R");
    int refused = 0;
    // The host pumps while an apply is under way, which is how a second click could get in. From
    // inside the pump a nested moveFiles must return false, and launch must answer Continue while
    // the first apply is still running.
    rig.host.onPump = [&] {
        if (rig.session.applying() && !rig.session.moveFiles())
            ++refused;
        if (rig.session.applying()) {
            EXPECT_EQ(rig.session.launch(), korvan::engine::Next::Continue);
        }
    };
    ASSERT_TRUE(rig.session.moveFiles());
    // The hook refers to a local declared after the rig and so destroyed before it; a pump during
    // the rig's teardown must not reach it.
    rig.host.onPump = nullptr;
    // Without this the test would pass even if the host never pumped during the apply.
    EXPECT_GT(refused, 0);
    EXPECT_EQ(rig.game.read("r.ufo"), "r");
}

// A record of the modifier's folders still there at the apply (its folders left by a killed
// rebuild) is dealt with before the setup's files move into those folders, never after.
TEST(Apply, modifierLeftoversGoBeforeTheSetupsFilesMoveIn)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Mod, "G", {.files = {{"guis/mine.gui", "precious"}}});
    rig.start();
    // Written after the start, so that it is the apply that meets the record. The record names
    // guis, the very folder the release is about to fill.
    rig.game.file("guis/half.gui", "half")
        .file("Korvan/KVN-Changes/zoMenuMod.txt",
              "zoMenuMod made anims, download and guis\r\nguis\r\n");
    rig.cat().selection.choose(ReleaseKind::Mod, "G");
    rig.cat().selection.setMenuMod({.mnuMMenable = true});
    ASSERT_TRUE(rig.session.moveFiles());
    // If the recorded folder were cleared after the move, mine.gui would go along with half.gui.
    EXPECT_EQ(rig.game.read("guis/mine.gui"), "precious");
    EXPECT_FALSE(rig.game.exists("guis/half.gui"));
    // The release brings "guis": the modifier refuses, as without the leftovers.
    EXPECT_FALSE(rig.cat().selection.menuMod().mnuMMenable);
}

TEST(Apply, refusedModifierIsSwitchedOffBeforeTheSave)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Mod, "G", {.files = {{"guis/x.gui", "x"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Mod, "G");
    rig.cat().selection.setMenuMod({.mnuMMenable = true});
    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_FALSE(rig.cat().selection.menuMod().mnuMMenable);
    // Saved after the apply, so the file shows the switch as the refusal left it: the release
    // brings its own guis, and three times False is written.
    rig.session.saveSels();
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selZoXM.txt"), "False\r\nFalse\r\nFalse\r\n");
}

TEST(Apply, aModifierThatCannotWriteEndsTheApplyInFailureNotDone)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Unit, "U", {.files = {{"u.ufo", "u"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Unit, "U");
    rig.cat().selection.setMenuMod({.mnuMMenable = true});
    // The fault is tied to the name zoMenuMod, so the modifier's write fails while the setup's own
    // file still goes in.
    korvan::platform::faults::setHook(korvan::platform::faults::failFor(
        korvan::platform::faults::Step::AtomicWrite, "zoMenuMod", ENOSPC));
    const bool applied = rig.session.moveFiles();
    // The hook is global. It is cleared before the checks, since a failing ASSERT returns at once
    // and would leave it set for the tests that follow.
    korvan::platform::faults::setHook({});
    EXPECT_FALSE(applied);
    EXPECT_EQ(rig.game.read("u.ufo"), "u"); // the setup itself is in
    EXPECT_EQ(rig.host.logLines().back(), "Done, but the build menus could not be rebuilt");
    ASSERT_EQ(rig.host.messages.size(), 1u);
    // The message carries the system's text for the error, so the user learns the cause and not
    // just that something failed.
    EXPECT_NE(rig.host.messages[0].find(std::strerror(ENOSPC)), std::string::npos);
    // Chosen still: the next apply tries again.
    EXPECT_TRUE(rig.cat().selection.menuMod().mnuMMenable);
}
