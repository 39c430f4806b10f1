// The readme viewer, the working window, the file lister and the windowed host.
#include "GameFolder.h"
#include "OnNextModal.h"
#include "ScriptedHost.h"
#include "fs/FileOps.h"
#include "ui/tools/QtHost.h"
#include "ui/tools/TextCodec.h"
#include "ui/tools/frmCheck.h"
#include "ui/tools/frmFList.h"
#include "ui/tools/frmShowReadme.h"
#include "ui/tools/frmWorking.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace korvan::ui;
using korvan::test::GameFolder;
using korvan::test::onNextModal;
using korvan::test::ScriptedHost;

namespace {

// Tries the control types one after another, since qobject_cast gives null for a type that does
// not match. A type not handled here falls through to an empty string, so a row that expects a
// caption from one fails with an empty actual value.
QString caption(QObject* control)
{
    if (auto* l = qobject_cast<QLabel*>(control))
        return l->text();
    if (auto* b = qobject_cast<QPushButton*>(control))
        return b->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(control))
        return t->toPlainText();
    return {};
}

// --- every named control, by objectName, with its caption -------------------------------

struct ControlCase
{
    // Must be a name makeWindow knows. It is also the first half of the generated test name.
    const char* window;
    const char* name;
    const char* caption; // nullptr: a control without one
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ControlCase. A failing case is then reported as, say, frmWorking.shpMove.
void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.window << "." << c.name;
}

// Builds the window for one table row. The last return takes every name not matched above, so a
// misspelt window name yields a frmFList and shows up as a control that cannot be found.
std::unique_ptr<QWidget> makeWindow(const std::string& name, GameFolder& game,
                                    korvan::fs::FileOps& files)
{
    if (name == "frmShowReadme")
        return std::make_unique<frmShowReadme>();
    if (name == "frmWorking")
        return std::make_unique<frmWorking>();
    if (name == "frmCheck")
        return std::make_unique<korvan::ui::frmCheck>(game.taDir(), "korvan");
    return std::make_unique<frmFList>(files, game.taDir());
}

class ToolsControls : public ::testing::TestWithParam<ControlCase>
{
};

TEST_P(ToolsControls, controlIsFoundByItsNameWithItsCaption)
{
    const ControlCase& c = GetParam();
    GameFolder game(false);
    ScriptedHost host;
    korvan::fs::FileOps files(host);
    // Declared after game, host and files, so it is destroyed before the objects it was built
    // from.
    auto window = makeWindow(c.window, game, files);
    // The search goes through all descendants, and asking for QObject rather than QWidget lets it
    // find children that are not widgets, such as a timer.
    QObject* control = window->findChild<QObject*>(QString::fromUtf8(c.name));
    ASSERT_NE(control, nullptr) << c.name;
    if (c.caption) {
        EXPECT_EQ(caption(control), QString::fromUtf8(c.caption));
    }
}

// A nullptr row checks only that the control exists. That also suits text that depends on the
// folder: txtFList of frmFList does hold text, which the lister's own test compares. Each window
// and name pair may appear once, because the two together name the test.
const ControlCase kControls[] = {
    {"frmShowReadme", "lblWhat", "Label1"},
    {"frmShowReadme", "txtReadme", "Text1"},
    {"frmShowReadme", "cmdDone", "Close"},
    {"frmShowReadme", "prgProgress", nullptr},
    {"frmWorking", "lblWorking1", "Working..."},
    {"frmWorking", "lblWorking2", "Please Wait."},
    {"frmWorking", "shpMove", nullptr},
    {"frmWorking", "tmrMove", nullptr},
    {"frmFList", "lblInfo", nullptr},
    {"frmFList", "txtFList", nullptr},
    {"frmFList", "cmdClipboard", "Copy To Clipboard"},
    {"frmFList", "cmdDone", "Done"},
    {"frmCheck", "lblWhat", nullptr},
    {"frmCheck", "txtReport", nullptr},
    {"frmCheck", "cmdRebase", "New Baseline"},
    {"frmCheck", "cmdDone", "Close"},
};

TEST(frmCheck, aNewBaselineMakesTheFolderTheOneComparedWith)
{
    GameFolder game;
    korvan::ui::frmCheck window(game.taDir(), "korvan");
    EXPECT_TRUE(window.controls().txtReport->toPlainText().contains(
        QStringLiteral("There is no baseline")));
    // Added after the window was built but before the click, so the new baseline has to include
    // it. The closing expectation, that nothing has appeared, would fail if the click kept an
    // earlier picture of the folder.
    game.file("stray.ufo");
    window.controls().cmdRebase->click();
    const QString report = window.controls().txtReport->toPlainText();
    EXPECT_TRUE(report.contains(QStringLiteral("A new baseline was taken")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Nothing has appeared, disappeared or changed")));
}

INSTANTIATE_TEST_SUITE_P(Windows, ToolsControls, ::testing::ValuesIn(kControls),
                         [](const auto& testInfo) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique results. cmdDone occurs in several windows, so the
                             // window name goes in front, as in frmFList_cmdDone.
                             return std::string(testInfo.param.window) + "_" + testInfo.param.name;
                         });

// --- text codec ---------------------------------------------------------------------------

struct CodecCase
{
    const char* name;
    std::string bytes;
    QString shown;
};

void PrintTo(const CodecCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextCodecDecode : public ::testing::TestWithParam<CodecCase>
{
};

// Valid UTF-8 sequences are decoded as such, and bytes that form none are read one by one as
// Windows-1252. The choice is made per sequence, not per text, which the mixed case shows.
TEST_P(TextCodecDecode, showsBytesAsWritten)
{
    EXPECT_EQ(fromCore(GetParam().bytes), GetParam().shown);
}

// Literals such as "\xC3\x9C" "ber" are split because a hex escape swallows every hex digit that
// follows, and b and e are hex digits. In the mixed case C3 A9 is a valid pair, while E9 is
// followed by t, which is no continuation byte, so it stands alone. E2 82 lacks its third byte and
// becomes two characters, U+00E2 and U+201A. 81 has no letter in Windows-1252 and keeps its own
// value.
const CodecCase kCodecCases[] = {
    {"ascii", "Cavedog TA", QStringLiteral("Cavedog TA")},
    {"utf8",
     "\xC3\x9C"
     "ber",
     QStringLiteral("\u00DCber")},
    {"windows1252Letter",
     "\xDC"
     "ber",
     QStringLiteral("\u00DCber")},
    {"windows1252Euro", "\x80 5", QStringLiteral("\u20AC 5")},
    {"windows1252OpenByte", "\x81", QStringLiteral("\u0081")},
    {"mixedInOneText", "caf\xC3\xA9 \xE9t\xE9", QStringLiteral("caf\u00E9 \u00E9t\u00E9")},
    {"overlongIsNotUtf8", "\xC0\xAF", QStringLiteral("\u00C0\u00AF")},
    {"truncatedSequence", "a\xE2\x82", QStringLiteral("a\u00E2\u201A")},
    {"fourByteUtf8", "\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
};

INSTANTIATE_TEST_SUITE_P(Bytes, TextCodecDecode, ::testing::ValuesIn(kCodecCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(TextCodec, typedTextReadsBackUnchangedAndLineBreaksBecomeCrLf)
{
    const QString typed = QStringLiteral("\u00DCber \u20AC\nzweite Zeile");
    EXPECT_EQ(fromCoreLines(toCoreLines(typed)), typed);
    EXPECT_EQ(toCoreLines(QStringLiteral("a\nb")), "a\r\nb");
    // CR LF has to count as one break while a lone CR and a lone LF count as one each, so this
    // text has three breaks. Replacing CR and LF separately would give four.
    EXPECT_EQ(fromCoreLines("a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd"));
}

// --- readme viewer ------------------------------------------------------------------------

TEST(frmShowReadme, designSizeGivesTheTextAreaAndButtonOfTheLayoutRule)
{
    frmShowReadme viewer;
    viewer.show();
    const auto& ui = viewer.controls();
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Show Readme"));
    EXPECT_EQ(ui.lblWhat->geometry(), QRect(8, 8, 611, 25));
    // The text area ends at 32 + 263 = 295, and the button starts 8 below that, at 303. Both end
    // at the same right edge: 8 + 611 = 619 and 530 + 89 = 619.
    EXPECT_EQ(ui.txtReadme->geometry(), QRect(8, 32, 611, 263));
    EXPECT_EQ(ui.cmdDone->geometry(), QRect(530, 303, 89, 25));
    EXPECT_TRUE(ui.lblWhat->font().bold());
    EXPECT_EQ(ui.txtReadme->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Wrapping goes together with the horizontal bar being off; without it the end of a long line
    // would be out of sight.
    EXPECT_NE(ui.txtReadme->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Means something only after show(), because every child of a hidden window reports itself as
    // not visible.
    EXPECT_FALSE(ui.prgProgress->isVisible());
}

TEST(frmShowReadme, closeButtonHidesTheWindow)
{
    frmShowReadme viewer;
    viewer.show();
    viewer.controls().cmdDone->click();
    // The viewer is on the stack and is still read after the click, so closing it has to hide the
    // window and not delete it.
    EXPECT_FALSE(viewer.isVisible());
}

TEST(frmShowReadme, shortTextShowsFromTheTop)
{
    frmShowReadme viewer;
    viewer.setContent("About", "About Korvan", "one\r\ntwo\r\n");
    viewer.show();
    // Lets pending layout and scroll events run first, so that the scroll position read below is
    // the settled one.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.controls().txtReadme->toPlainText(), QStringLiteral("one\ntwo\n"));
    EXPECT_EQ(viewer.controls().txtReadme->verticalScrollBar()->value(), 0);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(viewer.controls().lblWhat->text(), QStringLiteral("About Korvan"));
}

// --- the host: log, pause, working window, message boxes ----------------------------------

struct HostRig
{
    // Declared before host, so it is destroyed after it: the host holds a pointer to this window
    // from setMainWindow on.
    QWidget main;
    QtHost host;
    HostRig()
    {
        main.resize(640, 480);
        main.show();
        host.setMainWindow(&main);
    }
};

// The opening text has no break at its end. Each logLine puts its break in front of the line,
// giving "Unmoving Files...\nline 0", while logAppend adds its text as it stands, which is why the
// last call brings its own CR LF.
TEST(QtHostLog, linesAppendWithLineBreaksAndTheEndStaysInView)
{
    HostRig rig;
    rig.host.logOpen("Resetting TA Directory...", "Undoing all changes...", "Unmoving Files...");
    frmShowReadme* log = rig.host.logWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(rig.host.logVisible());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Resetting TA Directory..."));
    EXPECT_EQ(log->controls().lblWhat->text(), QStringLiteral("Undoing all changes..."));
    // Enough lines to overflow the box. With nothing to scroll, value and maximum would both be 0
    // and the check of the scroll position would prove nothing.
    for (int i = 0; i < 200; ++i)
        rig.host.logLine("line " + std::to_string(i));
    rig.host.logAppend("\r\nRemoving Directory \"x\"");
    // Appended text may still be waiting to be shown; flush puts it in the box now, and pump lets
    // the resulting events run before anything is read.
    log->flush();
    rig.host.pump();
    const QString text = log->controls().txtReadme->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unmoving Files...\nline 0\nline 1\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nline 199\nRemoving Directory \"x\"")));
    const QScrollBar* bar = log->controls().txtReadme->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // The document counts one position for each line break, just as the plain text does, so the
    // end of the document equals the length of the text.
    EXPECT_EQ(log->controls().txtReadme->textCursor().position(), text.size());
}

TEST(QtHostLog, progressBarFollowsMovesAndTotalZeroHidesIt)
{
    HostRig rig;
    rig.host.logOpen("Rearranging TA Directory...", "Updating for chosen settings...", "");
    QProgressBar* bar = rig.host.logWindow()->controls().prgProgress;
    rig.host.logProgress(250, 1000);
    // The move to 250 of 1000 is checked after a flush. The call with total 0 further down is
    // checked without one, so hiding has to take effect at once.
    rig.host.logWindow()->flush();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->value(), 250);
    rig.host.logProgress(0, 0);
    EXPECT_FALSE(bar->isVisible());
}

// Neither flush nor pump is called here. Running the event loop for 300 ms has to be enough for
// both lines to arrive, so the last lines of a log are not held back until another call comes.
TEST(QtHostLog, lineAppendedLastReachesTheBoxWithoutFurtherCalls)
{
    HostRig rig;
    rig.host.logOpen("t", "h", "first");
    rig.host.logLine("a");
    rig.host.logLine("b");
    QPlainTextEdit* box = rig.host.logWindow()->controls().txtReadme;
    QEventLoop wait;
    QTimer::singleShot(300, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("first\na\nb"));
}

TEST(QtHostLog, closeHidesAndForgetsTheLog)
{
    HostRig rig;
    rig.host.logOpen("t", "h", "x");
    rig.host.logClose();
    EXPECT_FALSE(rig.host.logVisible());
    // The getter gives null once the log is closed, so code that uses the window has to ask again
    // and check.
    EXPECT_EQ(rig.host.logWindow(), nullptr);
    rig.host.logLine("after close"); // goes nowhere, harmlessly
}

TEST(QtHostPause, closingTheLogEndsThePauseAtOnce)
{
    HostRig rig;
    rig.host.logOpen("t", "h", "Done");
    bool timerRanWhenClosed = false;
    bool lateCheckRan = false;
    // Armed beforehand because closingPause does not return until the pause is over; the callback
    // runs in the event loop of the pause itself. It notes first that the timer is running, then
    // closes the log as a person would.
    QTimer::singleShot(30, [&] {
        timerRanWhenClosed = rig.host.sleepTimer()->isActive();
        rig.host.logWindow()->controls().cmdDone->click();
    });
    // Falls due well within the second the pause would otherwise last.
    QTimer lateCheck;
    // A timer object rather than a static singleShot: when the pause ends early this has not fired
    // yet, and its destructor cancels it before the flag it refers to goes away.
    lateCheck.setSingleShot(true);
    QObject::connect(&lateCheck, &QTimer::timeout, [&] { lateCheckRan = true; });
    lateCheck.start(800);
    rig.host.closingPause();
    EXPECT_TRUE(timerRanWhenClosed);
    EXPECT_FALSE(lateCheckRan);
    EXPECT_FALSE(rig.host.logVisible());
    // The timer has to be stopped as well as the wait ended, or its tick would still come after
    // the pause.
    EXPECT_FALSE(rig.host.sleepTimer()->isActive());
    EXPECT_EQ(rig.host.sleepTimer()->objectName(), QStringLiteral("tmrSleep"));
}

TEST(QtHostPause, pauseRunsUntilTheTimerTicksWhileTheLogStaysOpen)
{
    HostRig rig;
    rig.host.logOpen("t", "h", "Done");
    bool eventsRanDuringPause = false;
    // Fires only if the pause keeps processing events, and records that the timer was running at
    // that moment.
    QTimer::singleShot(50, [&] { eventsRanDuringPause = rig.host.sleepTimer()->isActive(); });
    rig.host.closingPause();
    EXPECT_TRUE(eventsRanDuringPause);
    EXPECT_TRUE(rig.host.logVisible());
    EXPECT_FALSE(rig.host.sleepTimer()->isActive());
}

// With no log open, closingPause has to return without processing events. A timer of zero delay
// would fire at the first chance, so its flag staying false shows that there was no wait at all.
TEST(QtHostPause, noPauseWithoutAVisibleLog)
{
    HostRig rig;
    bool ranMeanwhile = false;
    QTimer::singleShot(0, [&] { ranMeanwhile = true; });
    rig.host.closingPause();
    EXPECT_FALSE(ranMeanwhile);
}

TEST(QtHostWorking, mainWindowIsDisabledWhileTheWorkingWindowIsUp)
{
    HostRig rig;
    rig.host.showWorking();
    frmWorking* working = rig.host.workingWindow();
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(working->isVisible());
    EXPECT_FALSE(rig.main.isEnabled());
    // The person cannot close it; it goes with hideWorking.
    EXPECT_FALSE(working->close());
    EXPECT_TRUE(working->isVisible());
    EXPECT_TRUE(working->controls().tmrMove->isActive());
    rig.host.hideWorking();
    // The host lets go of the window here, so the pointer taken above is not used again after
    // hideWorking.
    EXPECT_EQ(rig.host.workingWindow(), nullptr);
    EXPECT_TRUE(rig.main.isEnabled());
}

TEST(QtHostWorking, eachShowingStartsTheCircleAgain)
{
    HostRig rig;
    rig.host.showWorking();
    // Fifty ticks take the circle past the first corner: 45 to the right and 5 down, to (368, 48)
    // in state 2. A showing that carried on from there would fail both checks below.
    for (int i = 0; i < 50; ++i)
        rig.host.workingWindow()->tmrMove_Timer();
    rig.host.hideWorking();
    rig.host.showWorking();
    EXPECT_EQ(rig.host.workingWindow()->circlePos(), QPoint(8, 8));
    EXPECT_EQ(rig.host.workingWindow()->state(), 1);
    rig.host.hideWorking();
}

TEST(frmWorking, circleRunsRoundTheEdgeAndIsBackAtItsStartAfter120Ticks)
{
    frmWorking working;
    // Stops the window's own timer, so that only the direct calls move the circle and the tick
    // count is exact.
    working.controls().tmrMove->stop();
    const QRect client = working.rect();
    const QRect circle = working.controls().shpMove->geometry();
    EXPECT_EQ(circle, QRect(8, 8, 17, 17));
    EXPECT_EQ(client.size(), QSize(393, 155));
    int ticks = 0;
    // Checks after every single tick that the circle lies inside the window, since the corner
    // positions alone would miss a stray step between them. The running tick count is printed on
    // failure.
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i, ++ticks) {
            working.tmrMove_Timer();
            EXPECT_TRUE(client.contains(working.controls().shpMove->geometry())) << ticks;
        }
    };
    // Each tick moves 8 pixels: 45 ticks go from x 8 to 368, and 15 go from y 8 to 128. At x 368
    // the circle of 17 ends at 385 of 393. The state changes on the very tick that reaches a
    // corner, so it is already 2 here. The round takes 45 + 15 + 45 + 15 = 120 ticks.
    run(45);
    EXPECT_EQ(working.circlePos(), QPoint(368, 8));
    EXPECT_EQ(working.state(), 2);
    run(15);
    EXPECT_EQ(working.circlePos(), QPoint(368, 128));
    EXPECT_EQ(working.state(), 3);
    run(45);
    EXPECT_EQ(working.circlePos(), QPoint(8, 128));
    EXPECT_EQ(working.state(), 4);
    run(15);
    EXPECT_EQ(working.circlePos(), QPoint(8, 8));
    EXPECT_EQ(working.state(), 1);
}

TEST(QtHostMessages, noticeAndQuestionCarryTheProgramsTitle)
{
    HostRig rig;
    QString title, text;
    // Registered before the call that opens the box, because tell blocks until the box is closed.
    // The title and text are copied out while the box still exists, and the click is what lets
    // tell return.
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    rig.host.tell("You have to enter a display name.\r\n\r\nPlease do so now.");
    EXPECT_EQ(title, QStringLiteral("Korvan v3.1 BETA"));
    EXPECT_EQ(text, QStringLiteral("You have to enter a display name.\n\nPlease do so now."));

    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer ? "Yes" : "No");
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            EXPECT_NE(box->button(QMessageBox::Yes), nullptr);
            EXPECT_NE(box->button(QMessageBox::No), nullptr);
            box->button(answer ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // The press on Yes or No has to come back as true or false; running both answers rules out
        // a fixed result.
        EXPECT_EQ(rig.host.askYesNo("Sure?"), answer);
        EXPECT_EQ(title, QStringLiteral("Korvan v3.1 BETA"));
    }
}

TEST(QtHostMessages, theCheckBeforeAnApplyOffersContinueAndCancelWithCancelFirst)
{
    HostRig rig;
    for (bool goOn : {true, false}) {
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Korvan v3.1 BETA"));
            // Enter presses the default button, so a hasty Enter cancels and does not carry on.
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
            // Starts from Cancel and switches only if a button labelled Continue is found; that
            // one is looked up by its text. Were the label to change, Cancel would be pressed and
            // the round expecting true would fail.
            QAbstractButton* pick = box->button(QMessageBox::Cancel);
            for (QAbstractButton* b : box->buttons())
                if (goOn && b->text() == QStringLiteral("Continue"))
                    pick = b;
            pick->click();
        });
        EXPECT_EQ(rig.host.askContinue("Problems."), goOn);
    }
}

// The clash and EXE questions of an apply carry Cancel (Esc too), and the remember box that
// fits the question.
TEST(QtHostMessages, anApplysQuestionOffersCancelAndTheRememberBoxThatFits)
{
    HostRig rig;
    struct Case
    {
        korvan::RememberBox box;
        const char* boxText; // null: no box
        QMessageBox::StandardButton press;
        korvan::Answer answer;
    };
    // The rows pair each kind of remember box with a different answer, so three calls cover every
    // button and all three box texts, the absent one included.
    const Case cases[] = {
        {korvan::RememberBox::ForPair, "Remember this choice for these two releases",
         QMessageBox::Yes, korvan::Answer::Yes},
        {korvan::RememberBox::ForRelease, "Remember this choice for this release", QMessageBox::No,
         korvan::Answer::No},
        {korvan::RememberBox::None, nullptr, QMessageBox::Cancel, korvan::Answer::Cancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxText ? c.boxText : "no box");
        QString boxText;
        bool escapeCancels = false;
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            // Escape has to mean the same as Cancel, so that leaving the question is never taken
            // for a No.
            escapeCancels = box->escapeButton() == box->button(QMessageBox::Cancel);
            if (box->checkBox()) {
                boxText = box->checkBox()->text();
                box->checkBox()->setChecked(true);
            }
            box->button(c.press)->click();
        });
        // Starts as false, so a true afterwards can only have been set by the call. The handler
        // ticks the box whenever there is one, so remember has to end up true exactly for the rows
        // with a box text.
        bool remember = false;
        EXPECT_EQ(rig.host.askApplyQuestion("Which?", c.box, remember), c.answer);
        EXPECT_TRUE(escapeCancels);
        EXPECT_EQ(boxText.toStdString(), c.boxText ? c.boxText : "");
        EXPECT_EQ(remember, c.boxText != nullptr);
    }
}

#ifndef _WIN32
// A desktop without a program for the file: its opener starts and fails on its own, and the
// person is told so with what it said (rather than nothing but a line on the terminal).
TEST(QtHostDesktop, anOpenerThatFailsIsToldWithItsReason)
{
    GameFolder bin(false);
    bin.file("xdg-open", "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\n"
                         "exit 3\n");
    // A newly written file is not executable, and the search through PATH would pass it over.
    std::filesystem::permissions(bin.root() / "xdg-open", std::filesystem::perms::owner_all);
    // Kept so that it can be put back once the message has arrived; the environment belongs to the
    // whole process, and later tests would otherwise run with the changed PATH.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin.root().string()));
    HostRig rig;
    QString told;
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    rig.host.openDocument(bin.taDir() + "\\Index.html");
    // The opener fails in its own process some time after openDocument was called, so events are
    // processed until the message box has been answered, for about 5 seconds at most (500 times 10
    // ms).
    for (int i = 0; i < 500 && told.isEmpty(); ++i)
        QTest::qWait(10);
    qputenv("PATH", path);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Korvan could not open \""))) << told.toStdString();
    EXPECT_NE(told.indexOf(QStringLiteral("no method available for opening")), -1)
        << told.toStdString();
}
#endif

TEST(QtHostMessages, inputBoxGivesTheTypedTextOrNothingWhenCancelled)
{
    HostRig rig;
    QString title, initial;
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        initial = box->textValue();
        box->setTextValue(QStringLiteral("Caf\u00E9"));
        box->accept();
    });
    // The typed text comes back as UTF-8, so the one character U+00E9 turns into the two bytes C3
    // A9.
    EXPECT_EQ(rig.host.askText("Please Enter The New Name", "Rename This Map", "Old"),
              std::optional<std::string>("Caf\xC3\xA9"));
    EXPECT_EQ(title, QStringLiteral("Rename This Map"));
    EXPECT_EQ(initial, QStringLiteral("Old"));
    onNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // Cancelling gives no value at all, neither an empty string nor the initial "Old", so a caller
    // can tell it from an empty entry.
    EXPECT_EQ(rig.host.askText("p", "t", "Old"), std::nullopt);
}

TEST(QtHostMessages, textViewerIsModalAndReturnsWhenClosed)
{
    HostRig rig;
    QString heading;
    onNextModal([&](QWidget* w) {
        auto* viewer = qobject_cast<frmShowReadme*>(w);
        ASSERT_NE(viewer, nullptr);
        // Read while the viewer is open; showText returns only after the click below has closed
        // it.
        heading = viewer->controls().lblWhat->text();
        viewer->controls().cmdDone->click();
    });
    rig.host.showText("Weapon IDs", "List of Weapon IDs and their assignments", "0: none");
    EXPECT_EQ(heading, QStringLiteral("List of Weapon IDs and their assignments"));
}

TEST(QtHostClipboard, textGoesOnTheClipboardWithTheDesktopsLineBreaks)
{
    // No main window is set: the clipboard has to work without one.
    QtHost host;
    host.setClipboard("a\r\nb");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\nb"));
}

// --- file lister window ---------------------------------------------------------------------

TEST(frmFList, showsTheTreeOfTheFileAndCopiesItToTheClipboard)
{
    GameFolder game(false);
    game.file("totala.exe").file("maps/a.ufo");
    ScriptedHost host;
    korvan::fs::FileOps files(host);
    // Building the window already writes FileList.txt, which is why the file can be read on the
    // next line without any click.
    frmFList lister(files, game.taDir());
    const std::string file = game.read("FileList.txt");
    // The list contains its own file. Files of a folder come before its subfolders, and each level
    // adds one "| " in front, so a.ufo in maps carries two.
    EXPECT_EQ(file, "+ \\\r\n| > \\FileList.txt\r\n| > \\totala.exe\r\n| + \\maps\\\r\n"
                    "| | > \\maps\\a.ufo\r\n");
    EXPECT_EQ(lister.controls().txtFList->toPlainText(), fromCoreLines(file));
    EXPECT_EQ(lister.windowTitle(), QStringLiteral("TA File Lister"));
    EXPECT_EQ(lister.size(), QSize(617, 401));
    EXPECT_FALSE(lister.outOfSpace());
    lister.controls().cmdClipboard->click();
    // The copy keeps the CR LF of the file, whereas the box holds plain line feeds; the clipboard
    // text is therefore not simply what the box shows.
    EXPECT_EQ(host.clipboard, file);
    EXPECT_TRUE(host.messages.empty());
    lister.show();
    lister.controls().cmdDone->click();
    EXPECT_FALSE(lister.isVisible());
}

TEST(frmFList, fileListThatCannotBeWrittenIsToldAndTheTreeShownAllTheSame)
{
    GameFolder game(false);
    // A folder of that name stands where the file should go, so opening it for writing fails on
    // every platform and whatever rights the user has.
    game.folder("FileList.txt").file("totala.exe");
    ScriptedHost host;
    korvan::fs::FileOps files(host);
    frmFList lister(files, game.taDir());
    // Stops the test here if there is no message, because the next line reads the first one.
    ASSERT_EQ(host.messages.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
    // message starts with this text. The path after the quote varies and is not compared.
    EXPECT_EQ(host.messages[0].rfind("Korvan could not write the file list \"", 0), 0u);
    EXPECT_TRUE(
        lister.controls().txtFList->toPlainText().contains(QStringLiteral("> \\totala.exe")));
}

} // namespace
