/*
 * Runs a session to its end by launch, exit, restart or the weapon command and checks what is left
 * on disk and which program the host was asked to start. A test puts releases in the rig's game
 * folder, starts the session, makes choices and then calls the end it is about. The scripted host
 * records starts and messages instead of acting on them, so the checks read those records next to
 * the selection files and the journal. Launch, exit and the weapon command apply and save the
 * choices, while a restart drops them.
 */
#include "EngineRig.h"
#include "Portable.h"

#include <cstdlib>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::engine::Next;
using korvan::test::EngineRig;

namespace {
// Sets the variable for one test and unsets it when the test leaves, also by a failed ASSERT.
// Declared ahead of the rig, it outlives the session that launches.
struct LauncherSetting
{
    explicit LauncherSetting(const char* value) { korvan::test::setEnv("KORVAN_LAUNCHER", value); }
    ~LauncherSetting() { korvan::test::unsetEnv("KORVAN_LAUNCHER"); }
};
} // namespace

TEST(Ends, launchAppliesStartsTheGameThroughTheLauncherAndSaves)
{
    LauncherSetting launcher("my-launcher");
    EngineRig rig;
    rig.game.release(ReleaseKind::Race, "R", {.files = {{"r.ufo", "r"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "R");
    EXPECT_EQ(rig.session.launch(), Next::EndProgram);
    ASSERT_EQ(rig.host.starts.size(), 1u);
#ifdef _WIN32
    // There the game runs by itself, from the game folder.
    EXPECT_EQ(rig.host.starts[0].program, rig.game.path("totala.exe"));
    EXPECT_TRUE(rig.host.starts[0].args.empty());
#else
    EXPECT_EQ(rig.host.starts[0].program, "my-launcher");
    ASSERT_EQ(rig.host.starts[0].args.size(), 1u);
    // The launcher is the program, and the game's EXE is passed to it as its single argument, by
    // full path.
    EXPECT_EQ(rig.host.starts[0].args[0], (rig.game.root() / "totala.exe").string());
#endif
    EXPECT_EQ(rig.host.starts[0].workingFolder, rig.game.taDir());
    EXPECT_TRUE(rig.game.exists("r.ufo"));
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selRaces.txt"), "R\r\n");
    // No total conversion was chosen, so the default is what gets saved.
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selTC.txt"), "Cavedog TA\r\n");
}

TEST(Ends, aGameThatCannotStartIsNamedAndTheSelectionStillSaved)
{
    LauncherSetting launcher("my-launcher");
    EngineRig rig;
    rig.start();
    // No release of this name exists, so there is nothing to move, yet the name must reach
    // selMods.txt although the start of the game fails.
    rig.cat().selection.choose(ReleaseKind::Mod, "Gone");
    rig.host.startFailure = [](const std::string&) { return std::string("no such program"); };
    EXPECT_EQ(rig.session.launch(), Next::EndProgram);
    ASSERT_EQ(rig.host.messages.size(), 1u);
#ifdef _WIN32
    const std::string started = rig.game.path("totala.exe");
#else
    const std::string started = "my-launcher";
#endif
    EXPECT_EQ(rig.host.messages[0],
              "Korvan could not start the game \"" + started + "\".\r\n\r\nno such program");
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selMods.txt"), "Gone\r\n");
}

TEST(Ends, aMissingGameIsReported)
{
    EngineRig rig;
    // Removed before the start: Init still continues, and only launch reports the missing file,
    // without asking the host to start anything.
    std::filesystem::remove(rig.game.root() / "totala.exe");
    rig.start();
    EXPECT_EQ(rig.session.launch(), Next::EndProgram);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_NE(rig.host.messages[0].find("The file is missing"), std::string::npos);
    EXPECT_TRUE(rig.host.starts.empty());
}

TEST(Ends, exitLeavesTheSetupInPlaceAndTheNextStartRemovesIt)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Map, "Foo", {.files = {{"maps/foo.ufo", "foo"}}});
    const auto before = rig.game.contentSnapshot();
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Map, "Foo");
    EXPECT_EQ(rig.session.exitRun(), Next::EndProgram);
    EXPECT_TRUE(rig.game.exists("maps/foo.ufo"));
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selMaps.txt"), "Foo\r\n");

    // A second session on the same folder while the first object still exists; this works only
    // after exitRun, which has ended the first run.
    korvan::test::ScriptedHost host;
    korvan::engine::Session next(host);
    ASSERT_EQ(next.Init(rig.game.taDir(), ""), Next::Continue);
    EXPECT_EQ(rig.game.contentSnapshot(), before);
    EXPECT_EQ(next.cat().selection.selMaps().names(), std::vector<std::string>{"Foo"});
}

TEST(Ends, revertThenExitJournalsNothing)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Race, "R", {.files = {{"r.ufo", "r"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "R");
    rig.cat().selection.choose(ReleaseKind::TC, "Other");
    rig.session.revert();
    EXPECT_EQ(english(rig.cat().selection.summary(ReleaseKind::Race)), "0 3rd Party Races Enabled");
    rig.session.exitRun();
    // Just the two headings: with the choices reverted before the exit, no folder was made and no
    // file moved.
    EXPECT_EQ(rig.game.read("Korvan/KVN-Changes/Internal.txt"), "MKDIRS\r\nMOVES\r\n");
}

TEST(Ends, restartAnsweredNoChangesNothing)
{
    EngineRig rig;
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "R");
    rig.host.expectYesNo(false, "It is suggested that you close and then restart Korvan "
                                "now.\r\n\r\nWould you like to do so?");
    EXPECT_EQ(rig.session.RestartKVN(true), Next::Continue);
    EXPECT_EQ(rig.cat().selection.selRaces().count(), 1);
    EXPECT_TRUE(rig.host.starts.empty());
}

TEST(Ends, restartSavesTheDefaultsAndStartsANewCopyWithoutApplying)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Race, "R", {.files = {{"r.ufo", "r"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "R");
    rig.cat().selection.setMenuMod({.mnuMMenable = true});
    rig.host.expectYesNo(true);
    EXPECT_EQ(rig.session.RestartKVN(true), Next::EndProgram);
    EXPECT_FALSE(rig.game.exists("r.ufo"));
    // The chosen race is gone from the saved selection, while the menu setting made beside it is
    // kept in selZoXM.txt.
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selRaces.txt"), "");
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selZoXM.txt"), "True\r\nFalse\r\nFalse\r\n");
    ASSERT_EQ(rig.host.starts.size(), 1u);
    EXPECT_EQ(rig.host.starts[0].program, rig.session.selfProgram);
}

TEST(Ends, weaponCommandAppliesSavesAndHandsOverWithTheSwitch)
{
    EngineRig rig;
    rig.game.release(ReleaseKind::Race, "R", {.files = {{"r.ufo", "r"}}});
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "R");
    EXPECT_EQ(rig.session.mnuFCweapon_Click(), Next::EndProgram);
    EXPECT_TRUE(rig.game.exists("r.ufo"));
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selRaces.txt"), "R\r\n");
    ASSERT_EQ(rig.host.starts.size(), 1u);
    // Unlike the restart, this end has moved r.ufo and saved the race before the new program gets
    // its switch.
    EXPECT_EQ(rig.host.starts[0].args, std::vector<std::string>{"--WIDCF"});
}
