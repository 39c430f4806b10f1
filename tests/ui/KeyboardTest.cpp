// The window by keyboard alone: the Tab order, the shortcuts of the tabs, the filter and the
// links, commands that do not apply greyed with their reason, what a total conversion's
// fresh start unticked, the close that can be cancelled, and the file lister's own file.
#include "WindowRig.h"
#include "ui/tools/ClickLabel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <set>

using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;
using korvan::test::WindowRig;
using Release = GameFolder::Release;

namespace {

// The window up and active, so that keys reach its focus and its shortcuts.
void activate(WindowRig& rig)
{
    // The order matters: the rig loads first, then the window is activated, and the wait holds
    // until the window system has really made it active. A failed ASSERT leaves only this helper,
    // so the calling test would still run on.
    rig.load();
    rig.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.window.get()));
}

QString focused()
{
    // With no focus anywhere this gives an empty string, the same as for a focused widget without
    // an object name.
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

TEST(Keyboard, tabReachesEveryCommandAndPassesOverTheReadOnlyBoxes)
{
    GameFolder game;
    game.release(ReleaseKind::TC, "Big", {.files = {{"tc.hpi", "t"}}, .codes = {"OTA"}});
    WindowRig rig(game);
    activate(rig);
    rig.clickText("Big"); // the game's own entry has no rename or remove
    rig.ui().tspMain->setFocus();
    std::vector<QString> order;
    // Tab is pressed until the focus is back on the first stop. The empty() test lets the first
    // pass in, when there is no front to compare with, and the limit of 40 ends the walk if the
    // focus never comes round.
    for (int i = 0; i < 40 && (order.empty() || focused() != order.front()); ++i) {
        order.push_back(focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const std::set<QString> reached(order.begin(), order.end());
    for (const char* name : {"tspMain", "txtFilter", "lstList", "txtAbout", "lblEditAbout",
                             "lblRename", "lblEditCCodes", "cmdExplore", "cmdRemove", "cmdAdd",
                             "cmdHelp", "cmdGo", "cmdRevert", "cmdClean"})
        EXPECT_TRUE(reached.count(QString::fromLatin1(name))) << name;
    // These boxes only show text, so a stop on each of them would lengthen the walk for nothing.
    for (const char* name : {"txtCCodes", "txtSelTC", "txtSelAI", "txtSelRaces", "txtSelMods",
                             "txtSelMaps", "txtSelUnits"})
        EXPECT_FALSE(reached.count(QString::fromLatin1(name))) << name;
    // The panel reads on from the about text into its links.
    const auto at = [&](const char* name) {
        // A name that was never reached gives order.size() and would compare as last. The three
        // names used below are also in the reached list above, so a missing one still fails there.
        return std::find(order.begin(), order.end(), QString::fromLatin1(name)) - order.begin();
    };
    EXPECT_LT(at("txtAbout"), at("lblEditAbout"));
    EXPECT_LT(at("lblEditAbout"), at("lblEditCCodes"));
}

TEST(Keyboard, shortcutsChangeTheTabFocusTheFilterAndRunTheLinks)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "Red");
    WindowRig rig(game);
    activate(rig);
    const auto& ui = rig.ui();
    QWidget* w = rig.window.get();
    ui.txtAbout->setFocus(); // a text box does not keep the key to itself
    QTest::keyClick(ui.txtAbout, Qt::Key_Tab, Qt::ControlModifier);
    // The tabs count from 0, so one step from the first lands on 1, and the list's caption has to
    // change along with it.
    EXPECT_EQ(ui.tspMain->currentIndex(), 1);
    EXPECT_EQ(ui.lblList->text().toStdString(), "Available AIs:");
    QTest::keyClick(w, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ui.tspMain->currentIndex(), 2);
    // Three steps back from index 2 go 2, 1, 0 and then round to 5, the last of six tabs.
    QTest::keyClick(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ui.tspMain->currentIndex(), 5) << "round the first tab to the last";
    // Three steps on from 5 go 0, 1, 2, which is the Races tab. The rest of the test needs it,
    // hence the ASSERT on the caption.
    QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(ui.lblList->text().toStdString(), "Available Races:");

    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(focused().toStdString(), "txtFilter");
    EXPECT_TRUE(rig.host.opened.empty()) << "Ctrl+F is no longer the file lister";
    // The lower-case "re" has to leave "Red" in the list, since Down moves on to the list and the
    // rename prompt below names that entry.
    QTest::keyClicks(ui.txtFilter, QStringLiteral("re"));
    QTest::keyClick(ui.txtFilter, Qt::Key_Down);
    EXPECT_EQ(focused().toStdString(), "lstList");

    // The links by key: F2 renames, Ctrl+I edits the about text, Enter on a focused link.
    rig.host.expectText(std::nullopt, "Please Enter The New Name For The \"Red\" Race:");
    // The prompt is answered with nullopt, a cancelled rename, so the release keeps its name and
    // the folder worked out below is still Race-Red.
    QTest::keyClick(w, Qt::Key_F2);
    QTest::keyClick(w, Qt::Key_I, Qt::ControlModifier);
    ui.lblEditCCodes->setFocus();
    QTest::keyClick(ui.lblEditCCodes, Qt::Key_Return);
    QTest::qWait(300); // the link's pressed look, then its click
    const std::string folder = game.taDir() + "\\Korvan\\Race-Red\\";
    EXPECT_EQ(rig.host.opened, (std::vector<std::string>{"edit:" + folder + "info.txt",
                                                         "edit:" + folder + "ccodes.txt"}));
}

TEST(Keyboard, commandsThatDoNotApplyAreGreyedAndSayWhy)
{
    GameFolder game;
    game.release(ReleaseKind::TC, "Big");
    game.release(ReleaseKind::Race, "Red");
    WindowRig rig(game);
    // Loading is enough here: no key is sent, so the window need not be active.
    rig.load();
    const auto& ui = rig.ui();
    // The first start: the game's own total conversion is chosen and focused.
    ASSERT_EQ(ui.lstList->currentItem()->text().toStdString(), "Cavedog TA");
    // The game's own entry can be neither removed nor renamed, and the menu's rename is greyed
    // together with the link. Its about text stays editable, so the greying goes by command and
    // not by entry as a whole.
    EXPECT_FALSE(ui.cmdRemove->isEnabled());
    EXPECT_FALSE(ui.lblRename->isEnabled());
    EXPECT_FALSE(ui.mnuRRename->isEnabled());
    EXPECT_NE(ui.lblRename->toolTip().indexOf(QStringLiteral("game's own")), -1);
    EXPECT_TRUE(ui.lblEditAbout->isEnabled());

    rig.clickText("Big");
    EXPECT_TRUE(ui.cmdRemove->isEnabled());
    EXPECT_TRUE(ui.lblRename->isEnabled());
    // The reason has to go when the command applies again, or an enabled link would still explain
    // why it is not.
    EXPECT_TRUE(ui.lblRename->toolTip().isEmpty());

    // A list of many, before an entry is read: nothing to act on.
    rig.selectTab("Races");
    // The casts give the braced list a single element type, which the loop cannot deduce from
    // pointers to different widget classes.
    for (QWidget* w :
         {static_cast<QWidget*>(ui.lblRename), static_cast<QWidget*>(ui.lblEditAbout),
          static_cast<QWidget*>(ui.lblEditCCodes), static_cast<QWidget*>(ui.cmdRemove)}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_NE(w->toolTip().indexOf(QStringLiteral("Choose an entry")), -1)
            << w->objectName().toStdString();
    }
}

TEST(Choices, aTotalConversionsFreshStartSaysInTheWindowWhatItUnticked)
{
    GameFolder game;
    game.release(ReleaseKind::TC, "Big");
    game.release(ReleaseKind::AI, "Smart");
    for (const char* race : {"Red", "Blue"})
        game.release(ReleaseKind::Race, race);
    game.loose(ReleaseKind::Map, "Isle.ufo", "i");
    // The selection is put on disk before the window loads, one name to a line, so the window
    // starts with all four entries ticked under the game's own total conversion.
    game.file("Korvan/KVN-Sel/selAI.txt", "Smart\r\n");
    game.file("Korvan/KVN-Sel/selRaces.txt", "Red\r\nBlue\r\n");
    game.file("Korvan/KVN-Sel/selMaps.txt", "Isle.ufo\r\n");
    WindowRig rig(game);
    rig.load();
    // An empty notice after loading shows that the text checked next comes from the choice of
    // "Big" and not from the start.
    EXPECT_TRUE(rig.ui().lblNotice->text().isEmpty());
    rig.click("Big");
    // The single AI is given by name, while Red and Blue are counted as 2 races and the loose
    // Isle.ufo as 1 map.
    EXPECT_EQ(rig.ui().lblNotice->text().toStdString(),
              "Choosing \"Big\" started the setup afresh and unticked the AI \"Smart\", 2 races "
              "and 1 map.");
    // Nothing left to untick: the next choice says nothing of the last one.
    rig.click("Cavedog TA");
    EXPECT_TRUE(rig.ui().lblNotice->text().isEmpty());
}

TEST(Choices, cancelAtAClosingQuestionKeepsTheWindowOpenAndMovesNothing)
{
    GameFolder game;
    // Both races carry units/x.fbi with different contents and both are chosen below, so closing
    // has a conflict to ask about.
    game.release(ReleaseKind::Race, "Red", {.files = {{"units/x.fbi", "red"}}});
    game.release(ReleaseKind::Race, "Blue", {.files = {{"units/x.fbi", "blue"}}});
    game.file("Korvan/KVN-Sel/selRaces.txt", "Red\r\nBlue\r\n");
    WindowRig rig(game);
    rig.load();
    const auto before = game.contentSnapshot();
    // The answer is lined up before close(), because the question comes up inside that call.
    rig.host.expectCancel("Both the *");
    EXPECT_FALSE(rig.window->close());
    // A cancelled close must leave no trace: no end reported, no ending under way, and the
    // folder's contents equal to the snapshot taken before.
    EXPECT_EQ(rig.ends, 0);
    EXPECT_FALSE(rig.window->ending());
    EXPECT_EQ(game.contentSnapshot(), before);
    EXPECT_TRUE(rig.ui().cmdGo->isEnabled()) << "the window takes input again";

    rig.host.expectYesNo(true, "Both the *");
    EXPECT_TRUE(rig.window->close());
    EXPECT_EQ(rig.ends, 1);
    // After a yes at most one of the two copies may still be in its release folder. The check
    // leaves open which of them gave way.
    EXPECT_FALSE(game.exists("Korvan/Race-Red/units/x.fbi") &&
                 game.exists("Korvan/Race-Blue/units/x.fbi"));
}

TEST(FileLister, writesWhereThePersonSaysAndNothingWhenCancelled)
{
    GameFolder game, elsewhere(false);
    WindowRig rig(game);
    rig.load();
    QString suggested;
    // It starts without a value, which stands for a cancelled question. The lambda holds it by
    // reference, so setting it later changes the reply of the second run.
    std::optional<QString> answer;
    rig.window->askFileListPath = [&](const QString& s) {
        suggested = s;
        return answer;
    };
    rig.ui().mnuUfilelister->trigger();
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("FileList.txt")));
    EXPECT_FALSE(game.exists("FileList.txt"));
    EXPECT_EQ(rig.host.workingShown, 0) << "cancelled before any listing";

    answer = QString::fromStdString((elsewhere.root() / "report.txt").string());
    // The timer is queued before the trigger because the lister is modal and holds that call until
    // it closes. The timer then fires in the dialog's own event loop and closes it.
    QTimer::singleShot(0, [] {
        if (QWidget* lister = QApplication::activeModalWidget())
            lister->close();
    });
    rig.ui().mnuUfilelister->trigger();
    EXPECT_FALSE(game.exists("FileList.txt")) << "the game folder is left alone";
    const std::string list = elsewhere.read("report.txt");
    // rfind with position 0 can match only at the start, so this asks whether the list begins with
    // the root folder's line.
    EXPECT_EQ(list.rfind("+ \\\r\n", 0), 0u) << list;
    EXPECT_NE(list.find("> \\totala.exe"), std::string::npos);
}

} // namespace
