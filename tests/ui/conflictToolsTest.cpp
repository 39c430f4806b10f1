// The remember box of the clash question, the main window's entries for the preview and the
// rules, and what the two windows do with the person's choices.
#include "GameFolder.h"
#include "OnNextModal.h"
#include "ScriptedHost.h"
#include "ui/main/frmMain.h"
#include "ui/tools/QtHost.h"
#include "ui/tools/frmConflictRules.h"
#include "ui/tools/frmPreview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;
using korvan::test::onNextModal;
using korvan::test::ScriptedHost;
using namespace korvan::ui;

namespace {

const char* const kRules = "Korvan/ConflictRules.txt";

TEST(ConflictTools, theQuestionOffersTheRememberBoxUncheckedAndReportsIt)
{
    QtHost host;
    for (bool tick : {false, true}) {
        bool shownUnchecked = false;
        QString caption;
        // Set up before the question, because askYesNoRemember blocks until its box is answered.
        // shownUnchecked and caption are checked after it; if no box came up, they would keep
        // their start values and the checks would fail.
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->checkBox(), nullptr);
            caption = box->checkBox()->text();
            shownUnchecked = !box->checkBox()->isChecked();
            box->checkBox()->setChecked(tick);
            box->button(QMessageBox::No)->click();
        });
        // Starts as the opposite of tick, so the two can match only if the host writes the value.
        // With tick true it goes in false and must come out true.
        bool remember = !tick;
        EXPECT_FALSE(host.askYesNoRemember("Both the ...", remember));
        EXPECT_EQ(remember, tick);
        EXPECT_TRUE(shownUnchecked);
        EXPECT_EQ(caption, QStringLiteral("Remember this choice for these two releases"));
    }
}

TEST(ConflictTools, theMainWindowHasTheMenuEntriesAndAButtonBelowLaunch)
{
    GameFolder game;
    ScriptedHost host;
    korvan::engine::Session session(host);
    frmMain window(session);
    EXPECT_NE(window.findChild<QAction*>(QStringLiteral("mnuUpreview")), nullptr);
    EXPECT_NE(window.findChild<QAction*>(QStringLiteral("mnuUrules")), nullptr);
    auto* button = window.findChild<QPushButton*>(QStringLiteral("cmdPreview"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), window.controls().cmdGo->parentWidget());
}

struct PreviewRig
{
    GameFolder game;
    ScriptedHost host;
    korvan::engine::Session session{host};

    // A and B hold the same two files with different content, so choosing both gives two clashes
    // of one pair. The releases are written before Init and chosen after it. A constructor cannot
    // use ASSERT, which returns from its function, hence EXPECT.
    PreviewRig()
    {
        session.runLockWait = std::chrono::milliseconds(0);
        GameFolder::Release a, b;
        a.files = {{"anims/x.gaf", "A"}, {"anims/y.gaf", "A"}};
        b.files = {{"anims/x.gaf", "B"}, {"anims/y.gaf", "B"}};
        game.release(ReleaseKind::Race, "A", a).release(ReleaseKind::Race, "B", b);
        EXPECT_EQ(session.Init(game.taDir(), ""), korvan::engine::Next::Continue);
        session.cat().selection.choose(ReleaseKind::Race, "A");
        session.cat().selection.choose(ReleaseKind::Race, "B");
    }
    QComboBox* decision(const frmPreview& form, int row)
    {
        // Column 3 holds the decision boxes. In them kFirst lets B win and kSecond lets A win, as
        // the tests below check.
        return qobject_cast<QComboBox*>(form.controls().tblClashes->cellWidget(row, 3));
    }
};

TEST(ConflictTools, aDecisionSetForOneFileHoldsForThePairAndTheNextApplyOnly)
{
    PreviewRig rig;
    frmPreview form(rig.session);
    ASSERT_EQ(form.controls().tblClashes->rowCount(), 2);
    EXPECT_EQ(form.controls().tblClashes->item(0, 1)->text(), QStringLiteral("\"B\" Race"));
    EXPECT_EQ(rig.decision(form, 0)->currentText(), QStringLiteral("Will ask"));
    rig.decision(form, 0)->setCurrentIndex(frmPreview::kSecond); // A wins
    // A decision belongs to the pair of releases and not to the file, so changing row 0 has to
    // move row 1 as well. Without chkRemember it lasts for one apply and no rules file appears.
    EXPECT_EQ(rig.decision(form, 1)->currentIndex(), frmPreview::kSecond);
    form.controls().cmdOK->click();
    EXPECT_FALSE(rig.game.exists(kRules));

    EXPECT_TRUE(rig.session.moveFiles()); // nothing asked: the scripted host is strict
    EXPECT_EQ(rig.game.read("anims/x.gaf"), "A");
    EXPECT_EQ(rig.game.read("anims/y.gaf"), "A");
}

// Without a translation the tab says what korvan-cli prints, line for line: the question on
// one line, and a name that looks like a place in a message stays the name.
TEST(ConflictTools, theWholePlanTabShowsTheTerminalsPlan)
{
    PreviewRig rig;
    rig.game.file("Korvan/Race-B/units/%1 to %2.fbi", "b").file("Korvan/Race-B/b.exe", "e");
    // The first argument wins over the second, so A beats B without a question. That leaves b.exe
    // as the source of the one question the plan counts. The file name holds %1 and %2, which
    // QString::arg would fill in if the name were put in before the other values.
    rig.session.rules().set({ReleaseKind::Race, "A"}, {ReleaseKind::Race, "B"});
    frmPreview form(rig.session);
    const std::string plan = korvan::engine::previewText(rig.session.previewSetup());
    ASSERT_NE(plan.find("units\\%1 to %2.fbi to units\\%1 to %2.fbi\n"), std::string::npos) << plan;
    ASSERT_NE(plan.find("wins (rule)"), std::string::npos) << plan;
    ASSERT_NE(plan.find("Questions the apply will ask: 1 "), std::string::npos) << plan;
    EXPECT_EQ(form.controls().txtPlan->toPlainText().toStdString(), plan);
}

TEST(ConflictTools, aRememberedDecisionBecomesARuleTheRulesWindowForgets)
{
    PreviewRig rig;
    {
        frmPreview form(rig.session);
        rig.decision(form, 1)->setCurrentIndex(frmPreview::kFirst); // B wins
        form.controls().chkRemember->setChecked(true);
        form.controls().cmdOK->click();
    }
    // A rule is one line with tabs between its four fields, winner first, ended by CR LF. It is
    // read back after the first form is gone, and a new form has to start from it.
    EXPECT_NE(rig.game.read(kRules).find("Race\tB\tRace\tA\r\n"), std::string::npos);
    {
        frmPreview again(rig.session);
        EXPECT_EQ(rig.decision(again, 0)->currentIndex(), frmPreview::kFirst);
    }

    rig.session.rules().set({ReleaseKind::Map, "M"}, {ReleaseKind::TC, "Cavedog TA"});
    rig.session.rules().setExe({ReleaseKind::Race, "R"},
                               true); // an EXE answer is forgotten the same way
    frmConflictRules rules(rig.session);
    // Three rules: the remembered one in row 0, the Map one in row 1 and the EXE answer in row 2.
    // The rows are used by index from here on, so the order counts.
    ASSERT_EQ(rules.controls().lstRules->count(), 3);
    EXPECT_EQ(rules.controls().lstRules->item(0)->text(),
              QStringLiteral("\"B\" Race wins over \"A\" Race"));
    EXPECT_EQ(rules.controls().lstRules->item(2)->text(),
              QStringLiteral("\"R\" Race: its EXE is used in place of the game's"));
    rules.controls().lstRules->setCurrentRow(2);
    rules.controls().cmdForget->click();
    EXPECT_EQ(rules.controls().lstRules->count(), 2);
    EXPECT_EQ(rig.session.rules().findExe({ReleaseKind::Race, "R"}), nullptr);
    rules.controls().lstRules->setCurrentRow(0);
    rules.controls().cmdFlip->click();
    EXPECT_EQ(rules.controls().lstRules->item(0)->text(),
              QStringLiteral("\"A\" Race wins over \"B\" Race"));
    EXPECT_NE(rig.game.read(kRules).find("Race\tA\tRace\tB\r\n"), std::string::npos);
    // Flipping keeps row 0 current, so this forgets the same rule without a new selection. The Map
    // rule has to stay, both in the list and in the file.
    rules.controls().cmdForget->click();
    ASSERT_EQ(rules.controls().lstRules->count(), 1);
    EXPECT_EQ(rig.game.read(kRules).find("Race\tA"), std::string::npos);
    EXPECT_NE(rig.game.read(kRules).find("Map\tM\tTC\tCavedog TA"), std::string::npos);
    rules.controls().cmdForgetAll->click();
    EXPECT_EQ(rules.controls().lstRules->count(), 0);
    EXPECT_FALSE(rules.controls().cmdForgetAll->isEnabled());
    EXPECT_TRUE(rig.session.rules().empty());
}

} // namespace
