// A main window on a game folder with a scripted host, and the person's clicks on it.
#pragma once

#include "GameFolder.h"
#include "Portable.h"
#include "ScriptedHost.h"
#include "engine/Session.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace korvan::test {

using korvan::engine::Next;
using korvan::ui::frmMain;

// Holds what a main window needs to run in a test and turns a person's actions into Qt events. The
// rig gives its scripted host to a session and builds the window on that session; load comes
// before any use of the tabs and lists. Results are read back through ui and marked, while ends
// and wizards record calls the rig has taken over. LauncherSetting stands apart and keeps an
// environment variable set for as long as it lives.
struct LauncherSetting
{
    explicit LauncherSetting(const char* value) { korvan::test::setEnv("KORVAN_LAUNCHER", value); }
    ~LauncherSetting() { korvan::test::unsetEnv("KORVAN_LAUNCHER"); }
};

// The end of the program is recorded, and the add wizard only noted.
struct WindowRig
{
    // Only borrowed: the folder must outlive the rig, and two rigs can open it one after the
    // other.
    GameFolder& game;
    ScriptedHost host;
    // Declared after the host and before the window, so each is destroyed before what it was built
    // on.
    korvan::engine::Session session{host};
    std::unique_ptr<frmMain> window;
    int ends = 0;
    std::vector<std::string> wizards;
    std::function<void(const std::string&)> realAddWizard;

    explicit WindowRig(GameFolder& g) : game(g)
    {
        session.runLockWait = std::chrono::milliseconds(0);
        session.selfProgram = g.taDir() + "\\korvan-gui";
        window = std::make_unique<frmMain>(session);
        // Closing the window now only counts.
        window->endProgram = [this] { ++ends; };
        // Must be saved before the next line replaces it.
        realAddWizard = window->openAddWizard;
        window->openAddWizard = [this](const std::string& kind) { wizards.push_back(kind); };
    }
    void load() { ASSERT_EQ(window->Form_Load(game.taDir(), ""), Next::Continue); }
    const frmMain::Controls& ui() const { return window->controls(); }

    void selectTab(const char* caption)
    {
        for (int i = 0; i < ui().tspMain->count(); ++i)
            if (ui().tspMain->tabText(i) == QString::fromUtf8(caption))
                ui().tspMain->setCurrentIndex(i);
        // Catches a caption that no tab has, which the loop passes over silently.
        ASSERT_EQ(ui().tspMain->tabText(ui().tspMain->currentIndex()).toStdString(), caption);
    }
    // A person's mouse click on a list entry's box (ticks it) or on its text (reads it).
    void click(const char* entry) { clickAt(entry, true); }
    void clickText(const char* entry) { clickAt(entry, false); }
    void clickAt(const char* entry, bool onBox)
    {
        QListWidget* list = ui().lstList;
        const auto found = list->findItems(QString::fromUtf8(entry), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry;
        const QRect row = list->visualItemRect(found[0]);
        // The style is asked where the box lies, because that differs between platforms.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = row;
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect box =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        // The text click goes near the right edge, away from the box: with a right edge of 299, x
        // is 295.
        const QPoint at = onBox ? box.center() : QPoint(row.right() - 4, row.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // A list receives its mouse events through its viewport, in whose coordinates the point is
        // given.
        QApplication::sendEvent(list->viewport(), &press);
        QApplication::sendEvent(list->viewport(), &release);
    }
    // Names come in list order, including rows the filter hides.
    std::vector<std::string> marked() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < ui().lstList->count(); ++i)
            if (ui().lstList->item(i)->checkState() == Qt::Checked)
                out.push_back(ui().lstList->item(i)->text().toStdString());
        return out;
    }
};

} // namespace korvan::test
