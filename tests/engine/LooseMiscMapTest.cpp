#include "EngineRig.h"
#include "engine/MainModel.h"

#include <gtest/gtest.h>
#include <memory>

using korvan::catalogue::ReleaseKind;
using korvan::engine::MainModel;
using korvan::test::EngineRig;

namespace {

const std::string kRestart =
    "It is suggested that you close and then restart Korvan now.\r\n\r\nWould you like to do so?";

struct ModelRig : EngineRig
{
    std::unique_ptr<MainModel> model;
    void load()
    {
        start();
        model = std::make_unique<MainModel>(session);
        model->startLists();
    }
};

} // namespace

// A loose map file may be called "Misc" (no extension): removing that one entry must not
// take the whole Misc folder, with every other loose map, along.
TEST(LooseMiscMap, removingItKeepsTheOtherLooseMaps)
{
    ModelRig rig;
    rig.game.loose(ReleaseKind::Map, "Misc", "odd map");
    rig.game.loose(ReleaseKind::Map, "Desert.ufo", "desert");
    rig.load();
    ASSERT_TRUE(rig.model->selectRelease(ReleaseKind::Map, "Misc"));
    rig.host.expectYesNo(true, "Are you VERY VERY sure*");
    rig.host.expectYesNo(false, kRestart);
    rig.model->cmdRemove_Click();
    EXPECT_EQ(rig.game.read("Korvan/Map-Misc/Desert.ufo"), "desert");
}

// The same entry renamed: a loose file has no folder of its own, so nothing may be renamed.
TEST(LooseMiscMap, renamingItLeavesTheMiscFolderAlone)
{
    ModelRig rig;
    rig.game.loose(ReleaseKind::Map, "Misc", "odd map");
    rig.game.loose(ReleaseKind::Map, "Desert.ufo", "desert");
    rig.load();
    ASSERT_TRUE(rig.model->selectRelease(ReleaseKind::Map, "Misc"));
    rig.host.answerAllWith(false);
    rig.host.expectText("Other");
    rig.model->lblRename_Click();
    EXPECT_TRUE(rig.game.exists("Korvan/Map-Misc/Desert.ufo"));
    EXPECT_FALSE(rig.game.exists("Korvan/Map-Other"));
}
