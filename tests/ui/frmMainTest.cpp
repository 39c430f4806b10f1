// The main window: its controls and menus, and whole runs driven through it.
#include "ui/main/frmMain.h"

#include "GameFolder.h"
#include "Portable.h"
#include "ScriptedHost.h"
#include "WindowRig.h"
#include "engine/Session.h"
#include "ui/import/frmAdd.h"
#include "ui/tools/ClickLabel.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using korvan::catalogue::ReleaseKind;
using korvan::engine::Next;
using korvan::test::GameFolder;
using korvan::test::LauncherSetting;
using korvan::test::ScriptedHost;
using korvan::test::WindowRig;
using korvan::ui::frmMain;

namespace {

// What starts the game: the launcher set in the tests, or on Windows the game itself.
std::string gameStarter(const korvan::test::GameFolder& game)
{
#ifdef _WIN32
    return game.path("totala.exe");
#else
    (void)game;
    // The same text the tests hand to LauncherSetting. The two must agree, since the tests compare
    // it with the program the host was asked to start.
    return "dummy-launcher";
#endif
}

// --- Every named control, with its text and state as designed -------------------------

struct ControlCase
{
    const char* name;
    const char* text; // caption, text, title; for the tab strip its tabs joined by "|"
    bool enabled = true;
};

// GoogleTest prints a parameter through this operator in its messages; without it the struct would
// be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const ControlCase& c)
{
    return os << c.name;
}

// Gives each kind of control one comparable text. A tab strip becomes caption=data pairs, such as
// "Races=Races|Mods=Mods", and a list its row count, so an empty one gives "0". A kind that is not
// handled gives "?", which no case expects, so the test fails and the gap is noticed.
QString textOf(QObject* control)
{
    if (auto* w = qobject_cast<QTabBar*>(control)) {
        QStringList tabs;
        for (int i = 0; i < w->count(); ++i)
            tabs << w->tabText(i) + QLatin1Char('=') + w->tabData(i).toString();
        return tabs.join(QLatin1Char('|'));
    }
    if (auto* w = qobject_cast<QLabel*>(control))
        return w->text();
    if (auto* w = qobject_cast<QPushButton*>(control))
        return w->text();
    if (auto* w = qobject_cast<QLineEdit*>(control))
        return w->text();
    if (auto* w = qobject_cast<QPlainTextEdit*>(control))
        return w->toPlainText();
    if (auto* w = qobject_cast<QGroupBox*>(control))
        return w->title();
    if (qobject_cast<QListWidget*>(control))
        return QString::number(static_cast<QListWidget*>(control)->count());
    return QStringLiteral("?");
}

class MainWindowControl : public ::testing::TestWithParam<ControlCase>
{
};

TEST_P(MainWindowControl, isFoundByNameWithItsDesignedTextAndState)
{
    const ControlCase& c = GetParam();
    GameFolder game;
    // load() is not called, so this sees the window as its constructor leaves it. That is why the
    // table has "0 Mods Enabled" while the startup test expects "0 Modifications Enabled".
    WindowRig rig(game);
    auto* control = rig.window->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(textOf(control).toStdString(), c.text);
    EXPECT_EQ(control->isEnabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    AsDesigned, MainWindowControl,
    ::testing::Values(
        ControlCase{"tspMain", "Total Conversions=TCs|AIs=AIs|Races=Races|Mods=Mods|Maps=Maps|"
                               "Units=Units"},
        // The first tab's captions from the start: the designed placeholders never show.
        ControlCase{"lblList", "Available Total Conversions:"}, ControlCase{"lstList", "0"},
        ControlCase{"lblAbout", "Information:"}, ControlCase{"txtAbout", ""},
        ControlCase{"lblEditAbout", "(Edit About Text)"},
        ControlCase{"lblCCodes", "Compatibility Codes:"}, ControlCase{"txtCCodes", ""},
        ControlCase{"lblEditCCodes", "(Edit CCodes)"},
        ControlCase{"lblRename", "(Rename This Total Conversion)"},
        ControlCase{"cmdReadme", "Author Readme", false},
        ControlCase{"cmdExplore", "View This TC's Files"},
        ControlCase{"cmdRemove", "Remove This TC"}, ControlCase{"cmdAdd", "Add A New TC"},
        ControlCase{"cmdHelp", "Help with TCs"}, ControlCase{"fraCurrSetup", "Current Setup:"},
        ControlCase{"lblSelTC", "TC:"}, ControlCase{"txtSelTC", "Cavedog TA"},
        ControlCase{"lblSelAI", "AI:"}, ControlCase{"txtSelAI", "Cavedog AI"},
        ControlCase{"lblSelRace", "Races:"},
        ControlCase{"txtSelRaces", "0 3rd Party Races Enabled"}, ControlCase{"lblSelMods", "Mods:"},
        ControlCase{"txtSelMods", "0 Mods Enabled"}, ControlCase{"lblSelMaps", "Maps:"},
        ControlCase{"txtSelMaps", "0 Maps Enabled"}, ControlCase{"lblSelUnits", "Units:"},
        ControlCase{"txtSelUnits", "0 Units Enabled"},
        ControlCase{"cmdGo", "Apply Settings\nand Launch\nCavedog TA"},
        ControlCase{"cmdRevert", "Revert to Cavedog Settings"},
        ControlCase{"cmdClean", "Clean TA Directory"}),
    [](const ::testing::TestParamInfo<ControlCase>& testInfo) {
        // Test names may hold letters, digits and underscores and must be unique in the suite; the
        // control names meet both conditions.
        return std::string(testInfo.param.name);
    });

struct MenuCase
{
    const char* name;
    const char* menu;
    const char* text;
    const char* shortcut; // "" for none
    bool enabled;
    bool checkable;
};

std::ostream& operator<<(std::ostream& os, const MenuCase& c)
{
    return os << c.name;
}

class MainWindowMenu : public ::testing::TestWithParam<MenuCase>
{
};

TEST_P(MainWindowMenu, itemHasItsCaptionAccessKeyShortcutAndState)
{
    const MenuCase& c = GetParam();
    GameFolder game;
    WindowRig rig(game);
    auto* item = rig.window->findChild<QAction*>(QString::fromLatin1(c.name));
    ASSERT_NE(item, nullptr) << c.name;
    auto* menu = rig.window->findChild<QMenu*>(QString::fromLatin1(c.menu));
    ASSERT_NE(menu, nullptr) << c.menu;
    // findChild searches the whole window, so finding the action does not prove where it is; this
    // ties it to its menu.
    EXPECT_TRUE(menu->actions().contains(item));
    EXPECT_EQ(item->text().toStdString(), c.text);
    // An empty string gives an empty QKeySequence, which equals that of an action without a
    // shortcut, so "" needs no branch.
    EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
    EXPECT_EQ(item->isEnabled(), c.enabled);
    EXPECT_EQ(item->isCheckable(), c.checkable);
    EXPECT_FALSE(item->isChecked());
}

// The entries disabled here include the two options under mnuMMenable, which its switch turns on,
// and the unit and build conflict entries, which stay off even then.
INSTANTIATE_TEST_SUITE_P(
    AsDesigned, MainWindowMenu,
    ::testing::Values(
        MenuCase{"mnuFLaunch", "mnuMain", "&Launch TA", "Ctrl+G", true, false},
        MenuCase{"mnuFRevert", "mnuMain", "&Revert", "Ctrl+R", true, false},
        MenuCase{"mnuFExitKVN", "mnuMain", "&Exit KVN", "Ctrl+Q", true, false},
        MenuCase{"mnuUfilelister", "mnuUtilities", "&File Lister...", "Ctrl+L", true, false},
        MenuCase{"mnuUconverter", "mnuUtilities", "&Add TAM Release", "Ctrl+N", true, false},
        MenuCase{"mnuUcheck", "mnuUtilities", "&Check Game Folder...", "", true, false},
        MenuCase{"mnuMMenable", "mnuMenuModifier", "&Use zoMenuMod", "Ctrl+M", true, true},
        MenuCase{"mnuMMsettings", "mnuMenuModifier", " (Requires 1024x768 Res. Minimum)", "", false,
                 false},
        MenuCase{"mnuMMsmall", "mnuMenuModifier", "&Small Version (800x600 Res. Min.)", "", false,
                 true},
        MenuCase{"mnuMMcompress", "mnuMenuModifier", "&Compress Menus", "", false, true},
        MenuCase{"mnuFCweapon", "mnuSettings", "&Weapon ID Conflicts...", "Ctrl+W", true, false},
        MenuCase{"mnuFCunit", "mnuSettings", "&Unit ID Conflicts...", "Ctrl+U", false, false},
        MenuCase{"mnuFCbuild", "mnuSettings", "&Build Menu Conflicts...", "Ctrl+B", false, false},
        MenuCase{"mnuHKVNHelp", "mnuHelp", "&Help", "F1", true, false},
        MenuCase{"mnuHAboutKVN", "mnuHelp", "&About", "Ctrl+A", true, false},
        MenuCase{"mnuRFilter", "mnuRelease", "&Find in the List", "Ctrl+F", true, false},
        MenuCase{"mnuRNextTab", "mnuRelease", "&Next Tab", "Ctrl+Tab", true, false},
        MenuCase{"mnuRPrevTab", "mnuRelease", "&Previous Tab", "Ctrl+Shift+Tab", true, false},
        MenuCase{"mnuRRename", "mnuRelease", "&Rename...", "F2", true, false},
        MenuCase{"mnuREditAbout", "mnuRelease", "Edit &About Text", "Ctrl+I", true, false},
        MenuCase{"mnuREditCCodes", "mnuRelease", "Edit &Compatibility Codes", "Ctrl+Shift+I", true,
                 false}),
    [](const ::testing::TestParamInfo<MenuCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

TEST(MainWindow, menusHaveTheirTitlesWithAccessKeys)
{
    GameFolder game;
    WindowRig rig(game);
    const std::pair<const char*, const char*> menus[] = {{"mnuMain", "&Main"},
                                                         {"mnuRelease", "&Release"},
                                                         {"mnuUtilities", "&Utilities"},
                                                         {"mnuMenuModifier", "&Menu Modifier"},
                                                         {"mnuSettings", "&Conflict Finder"},
                                                         {"mnuHelp", "&Help"}};
    for (const auto& [name, title] : menus) {
        auto* menu = rig.window->findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->title().toStdString(), title);
    }
}

// --- The startup -----------------------------------------------------------------------

TEST(MainWindow, loadingTitlesRoundsHeightsColoursAndBuildsTheFirstList)
{
    GameFolder game;
    game.release(ReleaseKind::TC, "Foo");
    game.release(ReleaseKind::Race, "R");
    // The saved selection has to be on disk before the start, which reads it. selMods.txt holds a
    // lone line end and stands for no mods, which gives the count 0 below.
    game.file("Korvan/KVN-Sel/selTC.txt", "Foo\r\n");
    game.file("Korvan/KVN-Sel/selRaces.txt", "R\r\n");
    game.file("Korvan/KVN-Sel/selMods.txt", "\r\n");
    WindowRig rig(game);
    rig.load();
    const auto& ui = rig.ui();
    EXPECT_EQ(rig.window->windowTitle().toStdString(), "Korvan v3.1 BETA");
    EXPECT_TRUE(rig.window->isVisible());
    int controls = 0;
    // findChildren goes through all levels and so returns Qt's own inner widgets too, such as a
    // list's viewport. Names that begin with one of the prefixes are kept, and the static
    // expression is compiled once for the whole loop.
    for (QWidget* w : rig.window->centralWidget()->findChildren<QWidget*>()) {
        // The window's own controls, by their kind prefixes (not the widgets' inner parts).
        static const QRegularExpression control(QStringLiteral("^(lbl|txt|cmd|lst|tsp|fra)"));
        if (!control.match(w->objectName()).hasMatch())
            continue;
        ++controls;
        // Heights must be multiples of 4: 24 passes, while 23 leaves 3 and fails with the
        // control's name and height.
        EXPECT_EQ(w->height() % 4, 0) << w->objectName().toStdString() << " " << w->height();
    }
    // The designed 31, the filter and its count, "Preview Setup...", the profile box with its
    // three buttons and the setup code.
    EXPECT_EQ(controls, 39);
    // The window takes the button colour as its background, compared here through a button that
    // lies on it.
    EXPECT_EQ(rig.window->palette().color(QPalette::Window),
              ui.cmdGo->palette().color(QPalette::Button));
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Foo"});
    EXPECT_EQ(ui.lblList->text().toStdString(), "Available Total Conversions:");
    EXPECT_EQ(ui.lblRename->text().toStdString(), "(Rename This Total Conversion)");
    EXPECT_EQ(ui.cmdGo->text().toStdString(), "Apply Settings\nand Launch\nFoo");
    EXPECT_EQ(ui.txtSelTC->text().toStdString(), "Foo");
    EXPECT_EQ(ui.txtSelRaces->text().toStdString(), "1 3rd Party Races Enabled");
    EXPECT_EQ(ui.txtSelMods->text().toStdString(), "0 Modifications Enabled");
    // Foo was released without info or a readme, so both places show their fallback texts.
    EXPECT_EQ(ui.txtAbout->toPlainText().toStdString(), "* No Information Available *");
    EXPECT_EQ(ui.cmdReadme->text().toStdString(), "No Readme Available");
    EXPECT_EQ(rig.host.pumps > 0, true);
}

TEST(MainWindow, aMissingDataDirectoryEndsTheStartWithItsMessage)
{
    GameFolder game(false);
    // The environment outlives a test, so the variable is removed right after the start and before
    // the checks. An ASSERT in between could return early and leave it set for the tests that
    // follow.
    korvan::test::setEnv("KORVAN_TA_DIR", game.taDir());
    WindowRig rig(game);
    EXPECT_EQ(rig.window->Form_Load(game.taDir(), ""), Next::EndProgram);
    korvan::test::unsetEnv("KORVAN_TA_DIR");
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{"The Korvan Data Files seem to be "
                                                          "missing.\r\n\r\nPlease reinstall KVN."});
    EXPECT_TRUE(rig.window->ending());
}

// --- Commands through the window --------------------------------------------------------

TEST(MainWindow, tabsAndClicksFollowTheSelectionRules)
{
    GameFolder game;
    game.release(ReleaseKind::Mod, "A").release(ReleaseKind::Mod, "B");
    WindowRig rig(game);
    rig.load();
    rig.selectTab("Mods");
    const auto& ui = rig.ui();
    EXPECT_EQ(ui.lblList->text().toStdString(), "Available Mods:");
    EXPECT_EQ(ui.lblRename->text().toStdString(), "(Rename This Modification)");
    EXPECT_EQ(ui.cmdExplore->text().toStdString(), "View This Mod's Files");
    EXPECT_EQ(ui.cmdHelp->text().toStdString(), "Help with Mods");
    EXPECT_EQ(ui.cmdRemove->text().toStdString(), "Remove This Mod");
    EXPECT_EQ(ui.cmdAdd->text().toStdString(), "Add A New Mod");
    // No row has been clicked on this tab yet, so there is no release whose files could be shown;
    // a click on one enables the button.
    EXPECT_FALSE(ui.cmdExplore->isEnabled());
    EXPECT_EQ(ui.lblAbout->text().toStdString(), "About Modifications:");
    rig.click("A");
    rig.click("B");
    EXPECT_EQ(rig.marked(), (std::vector<std::string>{"A", "B"}));
    // Mods can be marked side by side, and a second click on A takes its mark away. A click writes
    // "Selected" where the start writes "Enabled", so the wording tells which path set the text.
    EXPECT_EQ(ui.txtSelMods->text().toStdString(), "2 Modifications Selected");
    EXPECT_TRUE(ui.cmdExplore->isEnabled());
    EXPECT_EQ(ui.lblAbout->text().toStdString(), "About B:");
    rig.click("A");
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"B"});
    EXPECT_EQ(ui.txtSelMods->text().toStdString(), "1 Modifications Selected");

    ui.cmdRevert->click();
    EXPECT_TRUE(rig.marked().empty());
    // The rebuilt list writes its count afresh.
    EXPECT_EQ(ui.txtSelMods->text().toStdString(), "0 Modifications Selected");
}

TEST(MainWindow, helpAndLaunchShortcutsRunTheSameCommandsAsTheButtons)
{
    // Declared first and so destroyed last: the launcher setting holds until the window and its
    // session are gone.
    LauncherSetting launcher("dummy-launcher");
    GameFolder game;
    WindowRig rig(game);
    rig.load();
    const auto& ui = rig.ui();
    ui.mnuHKVNHelp->trigger();
    ui.cmdHelp->click();
    // Two equal entries, one for the menu and one for the button.
    EXPECT_EQ(rig.host.opened, std::vector<std::string>(2, "doc:" + game.taDir() +
                                                               "\\Korvan\\KVN-Help\\Index.html"));
    ui.mnuFLaunch->trigger();
    EXPECT_EQ(rig.ends, 1);
    ASSERT_EQ(rig.host.starts.size(), 1u);
    EXPECT_EQ(rig.host.starts[0].program, gameStarter(game));
    // The run has ended: nothing is applied or started again.
    ui.cmdGo->click();
    // Launch and close are both tried again; ends and starts have to stay at 1.
    rig.window->close();
    EXPECT_EQ(rig.ends, 1);
    EXPECT_EQ(rig.host.starts.size(), 1u);
}

TEST(MainWindow, menuModifierOptionsFollowItsSwitchAndKeepTheirMarks)
{
    GameFolder game;
    WindowRig rig(game);
    rig.load();
    const auto& ui = rig.ui();
    ui.mnuMMenable->trigger();
    EXPECT_TRUE(ui.mnuMMenable->isChecked());
    EXPECT_TRUE(ui.mnuMMsmall->isEnabled());
    EXPECT_TRUE(ui.mnuMMcompress->isEnabled());
    ui.mnuMMsmall->trigger();
    // The mark goes into the session's selection, and switching mnuMMenable off greys the options
    // without clearing it: mnuMMsmall is still checked when it is disabled.
    EXPECT_TRUE(rig.session.cat().selection.menuMod().mnuMMsmall);
    ui.mnuMMenable->trigger();
    EXPECT_FALSE(ui.mnuMMsmall->isEnabled());
    EXPECT_FALSE(ui.mnuMMcompress->isEnabled());
    EXPECT_TRUE(ui.mnuMMsmall->isChecked());
    EXPECT_FALSE(ui.mnuMMsettings->isEnabled());
    EXPECT_FALSE(ui.mnuFCunit->isEnabled());
    EXPECT_FALSE(ui.mnuFCbuild->isEnabled());
}

TEST(MainWindow, addOpensTheWizardForTheTabsKindAndListsTheNewReleaseAtOnce)
{
    GameFolder game;
    game.release(ReleaseKind::Unit, "U");
    game.file("Korvan/KVN-Sel/selUnits.txt", "U\r\n");
    WindowRig rig(game);
    rig.load();
    rig.selectTab("Units");
    // Takes the place of the wizard: it notes the kind it was asked for and writes a release, as
    // an install would. The window has to read the folder again after this returns, or Fresh would
    // not be in the list.
    rig.window->openAddWizard = [&](const std::string& kind) {
        rig.wizards.push_back(kind);
        game.release(ReleaseKind::Unit, "Fresh",
                     {.files = {{"units/f.fbi", "f"}}, .info = "Brand new\r\n"});
    };
    rig.ui().cmdAdd->click();
    EXPECT_EQ(rig.wizards, std::vector<std::string>{"Unit"});
    EXPECT_EQ(rig.ends, 0);
    EXPECT_TRUE(rig.host.starts.empty());
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"U"}) << "the choice made before stays";
    ASSERT_EQ(rig.ui().lstList->count(), 2);
    // The new release becomes the current row but gets no mark, so adding does not change what
    // will be applied.
    EXPECT_EQ(rig.ui().lstList->currentItem()->text().toStdString(), "Fresh");
    EXPECT_EQ(rig.ui().txtAbout->toPlainText().toStdString(), "Brand new\n");
}

TEST(MainWindow, addOpensTheRealWizardModallyForTheTabsKind)
{
    GameFolder game;
    WindowRig rig(game);
    rig.load();
    rig.selectTab("Maps");
    rig.window->openAddWizard = rig.realAddWizard;
    QString title;
    auto* poll = new QTimer(rig.window.get());
    poll->setInterval(5);
    // click() does not return while the wizard is open, so the timer closes it from inside the
    // modal loop. If no wizard came up, title would stay empty and the check would fail.
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (auto* wizard = qobject_cast<korvan::ui::frmAdd*>(QApplication::activeModalWidget())) {
            poll->stop();
            title = wizard->windowTitle();
            wizard->reject();
        }
    });
    poll->start();
    rig.ui().cmdAdd->click();
    EXPECT_EQ(title.toStdString(), "Add A Map");
    EXPECT_EQ(rig.ends, 0);
}

TEST(MainWindow, closingRunsTheExitOnceAndIgnoresClicksDuringTheApply)
{
    GameFolder game;
    game.release(ReleaseKind::Map, "M", {.files = {{"maps/m.ufo", "m"}}});
    game.file("Korvan/KVN-Sel/selMaps.txt", "M\r\n");
    WindowRig rig(game);
    rig.load();
    int nested = 0;
    rig.host.onPump = [&] {
        // nested is counted up only while the setup is applied, because || stops at the first true
        // part. The first such pump sees 0 and acts; the next sees 1 and returns. Without that,
        // the close and the click could pump again and call this without end.
        if (!rig.session.applying() || nested++ > 0)
            return;
        // A second close and a click on Launch while the setup is laid in.
        rig.window->close();
        rig.ui().cmdGo->click();
    };
    rig.window->close();
    // Removed so that the later close cannot run it; the hook refers to locals and has done its
    // part.
    rig.host.onPump = nullptr;
    EXPECT_EQ(rig.ends, 1);
    // Above 0 proves that the hook really ran during an apply; otherwise the single end and the
    // missing launch would show nothing.
    EXPECT_GT(nested, 0);
    EXPECT_TRUE(rig.host.starts.empty());
    // Closing applies the chosen setup but does not launch, so the map lies in the game folder
    // while no program was started.
    EXPECT_TRUE(game.exists("maps/m.ufo"));
    EXPECT_EQ(game.read("Korvan/KVN-Sel/selMaps.txt"), "M\r\n");
    const int opens = rig.host.logOpens;
    rig.window->close();
    // A close after the end must not open the log, which is the sign here that an apply began.
    EXPECT_EQ(rig.host.logOpens, opens) << "closed again after the end: nothing applied";
}

// --- A whole cycle ---------------------------------------------------------------------

TEST(MainWindow, aWholeCycleAppliesLaunchesAndTheNextStartRestoresTheFolderAndMarks)
{
    LauncherSetting launcher("dummy-launcher");
    GameFolder game;
    game.release(ReleaseKind::TC, "Big TC", {.files = {{"tc.hpi", "tc"}}, .info = "The TC\r\n"});
    game.release(ReleaseKind::Race, "Red", {.files = {{"units/x.fbi", "red"}}});
    game.release(ReleaseKind::Race, "Blue", {.files = {{"units/x.fbi", "blue"}}});
    game.loose(ReleaseKind::Map, "Isle.ufo", "isle").loose(ReleaseKind::Map, "Isle.txt", "An isle");
    // The state to come back to, taken before the first start; the second start has to undo the
    // applied files and reach it again.
    const auto clean = game.contentSnapshot();
    {
        // The block ends the first window and its session before the next one is made, as between
        // two runs of the program.
        WindowRig rig(game);
        rig.load();
        rig.click("Big TC");
        EXPECT_EQ(rig.ui().txtAbout->toPlainText().toStdString(), "The TC\n");
        rig.selectTab("Races");
        rig.click("Red");
        rig.click("Blue");
        rig.selectTab("Maps");
        rig.click("Isle.ufo");
        EXPECT_EQ(rig.ui().txtAbout->toPlainText().toStdString(), "An isle\n");
        EXPECT_EQ(rig.ui().txtSelRaces->text().toStdString(), "2 3rd Party Races Selected");
        EXPECT_EQ(rig.ui().txtSelMaps->text().toStdString(), "1 3rd Party Maps Selected");

        // The question has to be announced before the click, since the scripted host is strict
        // about what it is asked. Yes favours the release named first, Blue, so units/x.fbi ends
        // up with "blue".
        rig.host.expectYesNo(true, "Both the \"Blue\" Race and the \"Red\" Race include a file "
                                   "destined for \"units\\x.fbi\".*");
        rig.ui().cmdGo->click();
        EXPECT_EQ(rig.ends, 1);
        ASSERT_EQ(rig.host.starts.size(), 1u);
        EXPECT_EQ(rig.host.starts[0].program, gameStarter(game));
        EXPECT_EQ(game.read("units/x.fbi"), "blue");
        EXPECT_EQ(game.read("tc.hpi"), "tc");
        EXPECT_EQ(game.read("Isle.ufo"), "isle");
    }
    WindowRig next(game);
    next.load();
    // The first run left tc.hpi, Isle.ufo and units/x.fbi in the folder; equality shows that the
    // start took them out again.
    EXPECT_EQ(game.contentSnapshot(), clean);
    // The window opens on the tab it was closed on.
    EXPECT_EQ(next.ui().tspMain->currentIndex(), 4);
    EXPECT_EQ(next.marked(), std::vector<std::string>{"Isle.ufo"});
    EXPECT_EQ(next.ui().txtSelRaces->text().toStdString(), "2 3rd Party Races Enabled");
    next.selectTab("Total Conversions");
    EXPECT_EQ(next.marked(), std::vector<std::string>{"Big TC"});
    next.selectTab("Races");
    // Red was clicked before Blue; the marks come back in the order of the list, not that of the
    // clicks.
    EXPECT_EQ(next.marked(), (std::vector<std::string>{"Blue", "Red"}));
    next.selectTab("Maps");
    EXPECT_EQ(next.marked(), std::vector<std::string>{"Isle.ufo"});
}

} // namespace
