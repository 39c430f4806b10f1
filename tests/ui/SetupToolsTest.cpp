#include "ui/main/SetupTools.h"

#include "WindowRig.h"
#include "conflict/HpiWriter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;
using korvan::test::WindowRig;

namespace {

const korvan::ui::SetupTools::Controls& tools(WindowRig& rig)
{
    return rig.window->setupTools().controls();
}

} // namespace

TEST(SetupTools, everyControlIsNamedReachableAndFollowsTheSelection)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "Arm", {.files = {{"a.fbi", "a"}}});
    WindowRig rig(game);
    rig.load();
    const auto& t = tools(rig);
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.cboProfile, t.cmdProfileSaveAs, t.cmdProfileRename,
                                         t.cmdProfileDelete, t.lblSetupCode}) {
        EXPECT_FALSE(w->objectName().isEmpty());
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0) << w->objectName().toStdString();
    }
    for (QAction* a : {t.mnuFShareSetup, t.mnuFCompareSetup, t.mnuFRestoreRemoved})
        EXPECT_FALSE(a->objectName().isEmpty());
    rig.window->setupTools().refreshCode();
    const QString before = t.lblSetupCode->accessibleDescription();
    EXPECT_EQ(before.size(), 12);
    rig.selectTab("Races");
    rig.click("Arm");
    rig.window->setupTools().refreshCode();
    EXPECT_NE(t.lblSetupCode->accessibleDescription(), before);
}

TEST(SetupTools, aProfileSavedAndChosenChangesTheTicksOnly)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "Arm", {.files = {{"a.fbi", "a"}}});
    game.release(ReleaseKind::Race, "Core", {.files = {{"c.fbi", "c"}}});
    WindowRig rig(game);
    rig.load();
    const auto& t = tools(rig);
    EXPECT_FALSE(t.cmdProfileRename->isEnabled());
    rig.selectTab("Races");
    rig.click("Arm");
    rig.host.expectText(std::string("Night"), "Please Enter The Name Of The Profile:");
    t.cmdProfileSaveAs->click();
    ASSERT_EQ(t.cboProfile->count(), 2);
    EXPECT_EQ(t.cboProfile->currentText(), QStringLiteral("Night"));

    rig.click("Arm");
    rig.click("Core");
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Core"});
    const auto before = game.contentSnapshot();
    t.cboProfile->setCurrentIndex(1);
    emit t.cboProfile->activated(1);
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Arm"});
    EXPECT_EQ(rig.ui().txtSelRaces->text().toStdString(), "1 3rd Party Races Selected");
    auto after = game.contentSnapshot();
    EXPECT_EQ(after, before);

    rig.host.expectYesNo(true, "Delete the profile \"Night\"?*");
    t.cmdProfileDelete->click();
    EXPECT_EQ(t.cboProfile->count(), 1);
}

TEST(SetupTools, shareCompareAndRestoreFromTheMenu)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "Arm", {.files = {{"a.fbi", "a"}}});
    game.file("Korvan/KVN-Sel/selRaces.txt", "Arm\r\n");
    WindowRig rig(game);
    rig.load();
    auto& setupTools = rig.window->setupTools();
    QString file = QString::fromStdString((game.root() / "setup.txt").string());
    setupTools.chooseFile = [&](bool) { return file; };
    setupTools.controls().mnuFShareSetup->trigger();
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0].rfind("The setup file \"", 0), 0u) << rig.host.messages[0];
    setupTools.controls().mnuFCompareSetup->trigger();
    ASSERT_EQ(rig.host.messages.size(), 2u);
    EXPECT_EQ(rig.host.messages[1].rfind("The setups are identical (code ", 0), 0u);

    rig.selectTab("Races");
    rig.clickText("Arm");
    rig.host.expectYesNo(true, "Are you VERY VERY sure*");
    rig.ui().cmdRemove->click();
    EXPECT_FALSE(game.exists("Korvan/Race-Arm"));
    setupTools.chooseItem = [](const QStringList& items) {
        EXPECT_EQ(items.size(), 1);
        return 0;
    };
    setupTools.controls().mnuFRestoreRemoved->trigger();
    EXPECT_EQ(game.read("Korvan/Race-Arm/a.fbi"), "a");
    EXPECT_EQ(rig.ui().lstList->count(), 1);
    EXPECT_EQ(rig.host.messages.back().rfind("Put back: Race \"Arm\"", 0), 0u);
}
