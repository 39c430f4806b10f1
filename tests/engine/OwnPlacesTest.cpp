// A release never takes one of Korvan's own places: the data directory, its programs and
// what its installation brought are left out of the plan, and the player is told which.
#include "EngineRig.h"
#include "engine/SetupPreview.h"

#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::test::EngineRig;
using korvan::test::GameFolder;

TEST(OwnPlaces, releaseEntriesOnKorvansPlacesArePassedOverWithAMessage)
{
    EngineRig rig;
    // Two of the places are real files listed in Installed.txt. KORVAN-GUI and Korvan.exe are not
    // put there by this test, yet a release's files of those names must be passed over as well,
    // whatever their letter case.
    rig.game.file("korvan-cli", "the program").file("Qt6Core.dll", "the library");
    rig.game.file("Korvan/KVN-Misc/Installed.txt", "korvan-cli\r\nQt6Core.dll\r\n");
    GameFolder::Release r;
    r.files = {{"units/ok.fbi", "fine"},
               {"Korvan/KVN-Sel/selTC.txt", "overwritten"},
               {"Korvan/KVN-Help/x.htm", "into the data directory"},
               {"korvan-cli", "a stranger's program"},
               {"KORVAN-GUI", "another"},
               {"Qt6Core.dll", "a stranger's library"}};
    rig.game.release(ReleaseKind::Race, "R", r).loose(ReleaseKind::Map, "Korvan.exe", "loose");
    rig.start();
    rig.cat().selection.choose(ReleaseKind::Race, "R");
    rig.cat().selection.choose(ReleaseKind::Map, "Korvan.exe");
    // Read after start() and the choices, so the comparison at the end covers only what the
    // preview and the apply do.
    const auto selTC = rig.game.read("Korvan/KVN-Sel/selTC.txt");

    const auto preview = rig.session.previewSetup();
    // Six of the seven files are off limits but five entries are told: the two below Korvan/ are
    // named once, by their folder.
    const std::vector<std::string> expected = {
        "Korvan\\Race-R\\Korvan", "Korvan\\Race-R\\KORVAN-GUI", "Korvan\\Race-R\\korvan-cli",
        "Korvan\\Race-R\\Qt6Core.dll", "Korvan\\Map-Misc\\Korvan.exe"};
    // Works on copies and sorts both sides, so the order of the plan does not matter here.
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(preview.offLimits), sorted(expected));
    EXPECT_NE(korvan::engine::previewText(preview).find("Passed over, Korvan's own places: 5"),
              std::string::npos);

    ASSERT_TRUE(rig.session.moveFiles());
    EXPECT_EQ(rig.game.read("units/ok.fbi"), "fine");
    EXPECT_EQ(rig.game.read("korvan-cli"), "the program");
    EXPECT_EQ(rig.game.read("Qt6Core.dll"), "the library");
    EXPECT_EQ(rig.game.read("Korvan/KVN-Sel/selTC.txt"), selTC);
    EXPECT_FALSE(rig.game.exists("Korvan/KVN-Help/x.htm"));
    EXPECT_FALSE(rig.game.exists("Korvan.exe"));
    // The apply tells all entries in a single message, each at the start of its own line, and they
    // must be the same ones the preview listed.
    ASSERT_EQ(rig.host.messages.size(), 1u);
    for (const auto& entry : expected)
        EXPECT_NE(rig.host.messages[0].find("\r\n" + entry), std::string::npos) << entry;
}
