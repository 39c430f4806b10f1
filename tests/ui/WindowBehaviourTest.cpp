// The main window as a desktop window: its layout at every size, the filter, the panel that
// follows the current row, the lists kept current by add, rename and remove, the remembered
// size and tab, and the German translation.
#include "OnNextModal.h"
#include "Portable.h"
#include "WindowRig.h"
#include "catalogue/Catalogue.h"
#include "ui/import/frmAdd.h"
#include "ui/import/frmTAM.h"
#include "ui/main/SetupTools.h"
#include "ui/tools/ClickLabel.h"
#include "ui/tools/Language.h"
#include "ui/tools/MessageText.h"
#include "ui/tools/ProgramIcon.h"
#include "ui/tools/QtHost.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <ostream>
#include <set>

using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;
using korvan::test::WindowRig;
using korvan::ui::frmMain;
using Release = GameFolder::Release;

namespace {

// Drives the main window through a WindowRig over a game folder made for the test, then checks
// what the widgets show, what the session's selection holds and what lies on disk. Releases and
// saved selection files go into the folder before the rig loads, since loading reads them.
// Questions and prompts are scripted on the rig's host before the action that raises them. Some
// tests do without the rig: the wizards are built directly, and the message boxes come from
// QtHost. Font and translator belong to the whole application, so a test that changes one puts it
// back.
Release about(const std::string& text, std::vector<std::string> codes = {})
{
    Release r;
    r.files = {{"units/x.fbi", "x"}};
    // The description is stored with a Windows line end, but the text box gives it back with a
    // plain one: "Another TC" is written as "Another TC\r\n" and read as "Another TC\n".
    r.info = text + "\r\n";
    r.codes = std::move(codes);
    // Asked of r.codes, not of the parameter, which has just been moved from and no longer tells
    // whether there were codes.
    r.hasCodes = !r.codes.empty();
    return r;
}

// Hands the press straight to the widget, whether or not it has the focus. sendEvent returns once
// the event is handled, so a test can check the result on the next line. No release follows.
void key(QWidget* to, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
}

std::string current(const WindowRig& rig)
{
    // A list may have no current row, and then the empty string stands for it instead of a null
    // pointer being read.
    auto* item = rig.ui().lstList->currentItem();
    return item ? item->text().toStdString() : "";
}

// --- Layout ---------------------------------------------------------------------------

// The named controls that are not inside one another, as they lie in the window.
std::vector<std::pair<QString, QRect>> placed(frmMain& window)
{
    std::vector<std::pair<QString, QRect>> out;
    // Only the start of the name is matched, so helper widgets that Qt or the layout adds under
    // other names stay out of the comparison.
    static const QRegularExpression control(QStringLiteral("^(lbl|txt|cmd|lst|tsp|fra)"));
    for (QWidget* w : window.centralWidget()->findChildren<QWidget*>()) {
        // isVisible is also false for a widget inside a hidden parent, so controls put away with
        // their panel are not counted as overlapping.
        if (!control.match(w->objectName()).hasMatch() || !w->isVisible())
            continue;
        if (qobject_cast<QGroupBox*>(w->parentWidget()))
            continue; // the frame's rows are checked as the frame
        // Positions are relative to each widget's own parent. Mapping them all to the central
        // widget makes rectangles from different parents comparable.
        const QPoint at = w->mapTo(window.centralWidget(), QPoint(0, 0));
        out.emplace_back(w->objectName(), QRect(at, w->size()));
    }
    return out;
}

TEST(Layout, theListAndTheAboutTextTakeTheSpaceOfALargeWindow)
{
    GameFolder game;
    WindowRig rig(game);
    rig.load();
    const auto& ui = rig.ui();
    // Heights at the designed size, taken before the resize as the baseline for the growth checked
    // below.
    const int list = ui.lstList->height(), aboutText = ui.txtAbout->height();
    const int button = ui.cmdAdd->height();
    // (The profile box above the tabs takes its own height.)
    const int profile = rig.window->setupTools().controls().fraProfile->height();
    // The profile box's height is added on top of the 850, so that the room it takes is not
    // missing from the list and the text.
    rig.window->resize(1200, 850 + profile);
    // Lets the pending layout work run; the heights read below could otherwise still be the old
    // ones.
    QApplication::processEvents();
    EXPECT_GT(ui.lstList->height(), list + 200);
    EXPECT_GT(ui.txtAbout->height(), aboutText + 200);
    EXPECT_GT(ui.lstList->width(), 450);
    EXPECT_EQ(ui.cmdAdd->height(), button) << "buttons keep their height";
    // Both boxes settle on heights divisible by four: 612 would pass here and 611 would not.
    EXPECT_EQ(ui.lstList->height() % 4, 0);
    EXPECT_EQ(ui.txtAbout->height() % 4, 0);
}

// The application's font for as long as it lives.
struct FontScale
{
    // Saved by the member initialiser, before the constructor's body sets the scaled font, so the
    // destructor has the true former font to restore.
    QFont before = QApplication::font();
    explicit FontScale(double scale)
    {
        QFont f = before;
        // The scale works on the font's own point size: 10 points at 1.5 become 15.
        f.setPointSizeF(f.pointSizeF() * scale);
        QApplication::setFont(f);
    }
    ~FontScale() { QApplication::setFont(before); }
    // A copy would restore the font a second time when it died, perhaps in the middle of another
    // scale's life.
    FontScale(const FontScale&) = delete;
    FontScale& operator=(const FontScale&) = delete;
};

// The minimum follows the captions as the fonts at hand measure them: a wider font (as
// another system's or a translation's) gives a wider minimum, never overlapping controls.
TEST(Layout, atTheMinimumSizeNothingOverlapsAndEveryCaptionFits)
{
    // Carries the minimum from one pass to the next. Starting at 0 lets the first pass succeed
    // with any positive width, and the second must then be wider than the first.
    int minimumWidth = 0;
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE("font scaled by " + std::to_string(scale));
        // Set before the window is built, so that its captions are measured in this font, and
        // declared before the rig, so that the font outlasts the window.
        const FontScale font(scale);
        GameFolder game;
        Release withReadme = about("A race with a readme");
        // Just this release gets a readme, so that walking through the entries meets both captions
        // of the readme button.
        withReadme.readme = "r";
        game.release(ReleaseKind::Race, "With Readme", withReadme);
        std::set<std::string> readmeCaptions;
        WindowRig rig(game);
        rig.load();
        const QSize designed = rig.window->size();
        EXPECT_LE(rig.window->minimumWidth(), designed.width());
        EXPECT_LT(rig.window->minimumHeight(), designed.height());
        EXPECT_GT(rig.window->minimumWidth(), minimumWidth);
        minimumWidth = rig.window->minimumWidth();
        rig.window->resize(300, 200); // held at the minimum
        QApplication::processEvents();
        // Qt does not let a window go below its minimum size, so asking for 300 by 200 gives
        // exactly that minimum, the tightest layout there is.
        EXPECT_EQ(rig.window->size(), rig.window->minimumSize());
        for (const char* tab : {"Total Conversions", "Races", "Units"}) {
            rig.selectTab(tab);
            // Each entry's panel, with its readme button's caption ("Author Readme" or
            // "No Readme Available").
            for (int row = 0; row < rig.ui().lstList->count(); ++row) {
                rig.ui().lstList->setCurrentRow(row);
                // Making a row current fills the panel and may change captions, so the layout has
                // to settle before anything is measured.
                QApplication::processEvents();
                const std::string at =
                    std::string(tab) + ", " + rig.ui().lstList->item(row)->text().toStdString();
                readmeCaptions.insert(rig.ui().cmdReadme->text().toStdString());
                const auto controls = placed(*rig.window);
                for (size_t i = 0; i < controls.size(); ++i) {
                    // Starting at i + 1 compares each pair once and no control with itself.
                    // Controls that merely touch are fine: ten pixels wide at x 0 and the next at
                    // x 10 do not intersect.
                    for (size_t j = i + 1; j < controls.size(); ++j)
                        EXPECT_FALSE(controls[i].second.intersects(controls[j].second))
                            << controls[i].first.toStdString() << " and "
                            << controls[j].first.toStdString() << " on " << at;
                }
                // The casts give the braced list a single element type, which the loop needs to
                // deduce it; the buttons and labels are of different classes. A width below the
                // size hint would mean a cut caption.
                for (auto* w : {static_cast<QWidget*>(rig.ui().cmdExplore),
                                static_cast<QWidget*>(rig.ui().cmdRemove),
                                static_cast<QWidget*>(rig.ui().cmdReadme),
                                static_cast<QWidget*>(rig.ui().lblRename),
                                static_cast<QWidget*>(rig.ui().lblList)})
                    EXPECT_GE(w->width(), w->sizeHint().width())
                        << w->objectName().toStdString() << " on " << at;
            }
        }
        // Guards the loop itself: had one of the two captions never appeared, its fit would have
        // gone unchecked without notice.
        EXPECT_EQ(readmeCaptions, (std::set<std::string>{"Author Readme", "No Readme Available"}));
    }
}

TEST(Layout, sizePositionAndTabAreRememberedPerGameFolder)
{
    GameFolder game, other;
    // Kept outside the blocks because each window is gone before the next one opens, and the later
    // ones are compared with the first.
    QSize designed, chosen;
    {
        WindowRig rig(game);
        rig.load();
        designed = rig.window->size();
        chosen = designed + QSize(140, 90); // above the minimum, whatever the fonts
        rig.window->resize(chosen);
        rig.selectTab("Maps");
        // Closing is what must store the size and the tab. It also calls endProgram, which the rig
        // counts, so exactly one end is expected.
        rig.window->close();
        ASSERT_EQ(rig.ends, 1);
    }
    EXPECT_TRUE(game.exists("Korvan/KVN-Sel/window.ini"));
    {
        WindowRig rig(game);
        rig.load();
        EXPECT_EQ(rig.window->size(), chosen);
        EXPECT_EQ(rig.ui().tspMain->tabText(rig.ui().tspMain->currentIndex()).toStdString(),
                  "Maps");
        // The label above the list has to follow the restored tab as well, not just the tab bar.
        EXPECT_EQ(rig.ui().lblList->text().toStdString(), "Available Maps:");
    }
    // A folder without a stored window gets the designed size and the first tab, so nothing leaks
    // over from the other folder.
    WindowRig fresh(other);
    fresh.load();
    EXPECT_EQ(fresh.window->size(), designed);
    EXPECT_EQ(fresh.ui().tspMain->currentIndex(), 0);
}

// One wizard to test. The two lower fields are Qt object names, looked up with findChild.
struct WizardCase
{
    const char* name;
    const char* growing;   // the box that takes an enlarged wizard's room
    const char* laterStep; // a panel hidden at the first step
};

// GoogleTest prints a parameter through this operator in its messages; without it a failure would
// show the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const WizardCase& c)
{
    return os << c.name;
}

// Empty on purpose: it only ties the parameter type to the test below.
class WizardLayout : public ::testing::TestWithParam<WizardCase>
{
};

TEST_P(WizardLayout, keepsItsDesignedSizeAndGivesAnEnlargedWindowsRoomToItsBox)
{
    const WizardCase& c = GetParam();
    GameFolder game(false);
    korvan::test::ScriptedHost host;
    korvan::fs::FileOps files(host);
    std::unique_ptr<QDialog> wizard;
    // Wrapped in a string so that the characters are compared; two plain char pointers would
    // compare by address.
    if (std::string(c.name) == "frmAdd")
        wizard = std::make_unique<korvan::ui::frmAdd>(files, game.taDir(), ReleaseKind::Map);
    else
        wizard = std::make_unique<korvan::ui::frmTAM>(files, game.taDir());
    wizard->show();
    QApplication::processEvents();
    auto* box = wizard->findChild<QWidget*>(QString::fromLatin1(c.growing));
    auto* later = wizard->findChild<QWidget*>(QString::fromLatin1(c.laterStep));
    // Stops here if an object name no longer matches, before either pointer is used.
    ASSERT_TRUE(box && later);
    EXPECT_EQ(wizard->size(), wizard->minimumSize());
    // The hidden step keeps its place: the panels stand where the whole wizard puts them.
    EXPECT_FALSE(later->isVisible());
    // A hidden panel that the layout had left out would still sit at 0, so a positive y shows that
    // its place is reserved.
    EXPECT_GT(later->y(), 0);
    const int designed = box->height();
    wizard->resize(wizard->width() + 200, wizard->height() + 300);
    QApplication::processEvents();
    // Of the 300 pixels added to the wizard's height at least 250 must reach the box, which leaves
    // at most 50 for everything else.
    EXPECT_GE(box->height(), designed + 250);
}

INSTANTIATE_TEST_SUITE_P(
    Wizards, WizardLayout,
    ::testing::Values(WizardCase{.name = "frmAdd", .growing = "txt1About", .laterStep = "fraS2"},
                      WizardCase{.name = "frmTAM", .growing = "fra3step", .laterStep = "fra2step"}),
    [](const ::testing::TestParamInfo<WizardCase>& testInfo) {
        // Ends the test's name in frmAdd or frmTAM instead of an index. GoogleTest takes only
        // letters, digits and underscores here.
        return std::string(testInfo.param.name);
    });

TEST(Layout, theWindowCarriesTheProgramsIcon)
{
    GameFolder game;
    WindowRig rig(game);
    EXPECT_FALSE(rig.window->windowIcon().pixmap(32, 32).isNull());
    // Where this Qt reads no SVG, the PNG renderings stand in, each size drawn as it is.
    const QIcon pixels = korvan::ui::programIconPixels();
    // QIcon scales a picture down but not up, so without a 256 pixel rendering the last size would
    // come back smaller and fail.
    for (const int size : {16, 24, 32, 48, 256})
        EXPECT_EQ(pixels.pixmap(size, size).size(), QSize(size, size)) << size;
}

// --- Filter and panel -------------------------------------------------------------------

TEST(Filter, typingNarrowsTheListCountsAndEscOrATabChangeClears)
{
    GameFolder game;
    for (const char* map : {"Lake Shore.ufo", "Great Lakes.ufo", "Desert.ufo", "Ice.ufo"})
        game.loose(ReleaseKind::Map, map, "m");
    WindowRig rig(game);
    rig.load();
    rig.selectTab("Maps");
    const auto& ui = rig.ui();
    EXPECT_EQ(ui.lblFilterCount->text().toStdString(), "4 of 4");
    // Written in capitals to show that case does not matter, and matched anywhere in the name: it
    // finds both "Lake Shore.ufo" and "Great Lakes.ufo".
    ui.txtFilter->setText(QStringLiteral("LAKE"));
    EXPECT_EQ(ui.lblFilterCount->text().toStdString(), "2 of 4");
    // The filter hides rows and does not remove them, so the list's count includes the hidden ones
    // and each row has to be asked.
    std::vector<std::string> shown;
    for (int i = 0; i < ui.lstList->count(); ++i)
        if (!ui.lstList->item(i)->isHidden())
            shown.push_back(ui.lstList->item(i)->text().toStdString());
    EXPECT_EQ(shown, (std::vector<std::string>{"Great Lakes.ufo", "Lake Shore.ufo"}));

    // Down goes on into the list, to the first entry shown, and the panel reads it.
    key(ui.txtFilter, Qt::Key_Down);
    EXPECT_EQ(current(rig), "Great Lakes.ufo");
    EXPECT_EQ(ui.lblAbout->text().toStdString(), "About Great Lakes.ufo:");
    // Moving into the list reads an entry but must not tick it.
    EXPECT_TRUE(rig.marked().empty());

    key(ui.txtFilter, Qt::Key_Escape);
    EXPECT_TRUE(ui.txtFilter->text().isEmpty());
    EXPECT_EQ(ui.lblFilterCount->text().toStdString(), "4 of 4");

    // A filter left over from Maps would hide units for no visible reason, so changing the tab has
    // to empty it.
    ui.txtFilter->setText(QStringLiteral("ice"));
    rig.selectTab("Units");
    EXPECT_TRUE(ui.txtFilter->text().isEmpty());
}

TEST(Panel, followsTheCurrentRowByKeysAndTextClicksWithoutTickingOrJudging)
{
    GameFolder game;
    // The codes decide what fits: "Strict" and "Fits" share OTA, while "Odd" has only NONE and so
    // does not suit the chosen total conversion.
    game.release(ReleaseKind::TC, "Strict", about("A strict TC", {"OTA"}));
    game.release(ReleaseKind::TC, "Other", about("Another TC", {"XX"}));
    game.release(ReleaseKind::Race, "Fits", about("Fits the TC", {"OTA"}));
    game.release(ReleaseKind::Race, "Odd", about("Fits nothing", {"NONE"}));
    // The saved choice makes "Strict" the chosen total conversion as soon as the window loads.
    game.file("Korvan/KVN-Sel/selTC.txt", "Strict\r\n");
    WindowRig rig(game);
    rig.load();
    const auto& ui = rig.ui();
    // Reading another total conversion changes neither the choice nor the codes judged by.
    rig.clickText("Other");
    EXPECT_EQ(ui.txtAbout->toPlainText().toStdString(), "Another TC\n");
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Strict"});
    EXPECT_EQ(ui.txtSelTC->text().toStdString(), "Strict");

    rig.selectTab("Races");
    ui.lstList->setFocus();
    // The first Down lands on the first race and the second moves on to "Odd"; neither may tick
    // anything.
    key(ui.lstList, Qt::Key_Down);
    EXPECT_EQ(current(rig), "Fits");
    EXPECT_EQ(ui.txtAbout->toPlainText().toStdString(), "Fits the TC\n");
    key(ui.lstList, Qt::Key_Down); // an incompatible race is read without the question
    EXPECT_EQ(ui.lblAbout->text().toStdString(), "About Odd:");
    EXPECT_EQ(ui.txtCCodes->text().toStdString(), "NONE ");
    EXPECT_TRUE(ui.cmdExplore->isEnabled());
    rig.clickText("Fits");
    EXPECT_EQ(ui.txtAbout->toPlainText().toStdString(), "Fits the TC\n");
    EXPECT_TRUE(rig.marked().empty());
    // Checked before any race is ticked, so a question caused by mere reading would show up here.
    EXPECT_TRUE(rig.host.questions.empty());

    // Ticking still judges the race against the chosen total conversion.
    rig.click("Fits");
    key(ui.lstList, Qt::Key_Down);
    // Scripted before the key is sent, because the question comes up while Space is being handled.
    // Answering No leaves "Odd" ticked, so two races are counted below.
    rig.host.expectYesNo(false, "The selected Race is not listed as compatible*");
    key(ui.lstList, Qt::Key_Space);
    EXPECT_EQ(rig.marked(), (std::vector<std::string>{"Fits", "Odd"}));
    EXPECT_EQ(ui.txtSelRaces->text().toStdString(), "2 3rd Party Races Selected");
}

// --- Current after every change ----------------------------------------------------------

TEST(Rename, carriesTheTickThePlaceInTheSelectionAndTheDescriptionToTheNewName)
{
    GameFolder game;
    for (const char* race : {"Alpha", "Beta", "Gamma"})
        game.release(ReleaseKind::Race, race, about(std::string(race) + " text"));
    game.loose(ReleaseKind::Map, "Isle.ufo", "isle");
    // "Beta" stands between two others, so a rename that took it out and appended it would give
    // Alpha, Gamma, Delta in the selection and fail.
    game.file("Korvan/KVN-Sel/selRaces.txt", "Alpha\r\nBeta\r\nGamma\r\n");
    game.file("Korvan/KVN-Sel/selMaps.txt", "Isle.ufo\r\n");
    WindowRig rig(game);
    rig.load();
    rig.selectTab("Races");
    // Reading the row makes it current without touching its tick, and the rename works on the
    // current row.
    rig.clickText("Beta");
    rig.host.expectText("Delta", "Please Enter The New Name For The \"Beta\" Race:");
    rig.window->lblRename_Click();
    EXPECT_EQ(rig.host.messages,
              std::vector<std::string>{"\"Beta\" has been successfully renamed to \"Delta\"."});
    EXPECT_EQ(rig.marked(), (std::vector<std::string>{"Alpha", "Delta", "Gamma"}));
    EXPECT_EQ(rig.session.cat().selection.selRaces().names(),
              (std::vector<std::string>{"Alpha", "Delta", "Gamma"}));
    EXPECT_EQ(current(rig), "Delta");
    EXPECT_EQ(rig.ui().txtAbout->toPlainText().toStdString(), "Beta text\n");
    // The new name must be confined to the races; the saved maps stay as they were.
    EXPECT_EQ(rig.session.cat().selection.selMaps().names(), std::vector<std::string>{"Isle.ufo"});
    // A rename is taken up by the open window: it neither ends the program nor starts another one.
    EXPECT_EQ(rig.ends, 0);
    EXPECT_TRUE(rig.host.starts.empty());
}

TEST(Rename, ofTheChosenTotalConversionKeepsItChosenUnderItsNewName)
{
    GameFolder game;
    game.release(ReleaseKind::TC, "Old TC", about("TC text"));
    game.file("Korvan/KVN-Sel/selTC.txt", "Old TC\r\n");
    WindowRig rig(game);
    rig.load();
    rig.clickText("Old TC");
    // A file name cannot hold a slash. The list and the selection box show "New/TC", while the
    // selection itself and the launch button carry "New~TC".
    rig.host.expectText("New/TC");
    rig.window->lblRename_Click();
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"New/TC"});
    EXPECT_EQ(rig.ui().txtSelTC->text().toStdString(), "New/TC");
    EXPECT_EQ(rig.ui().cmdGo->text().toStdString(), "Apply Settings\nand Launch\nNew~TC");
    EXPECT_EQ(rig.session.cat().selection.selTC(), "New~TC");
}

TEST(Convert, aConvertedReleaseIsListedAtOnceWithTheChoicesKept)
{
    GameFolder game;
    game.loose(ReleaseKind::Map, "Old.ufo", "o");
    game.file("Korvan/KVN-Sel/selMaps.txt", "Old.ufo\r\n");
    WindowRig rig(game);
    rig.load();
    rig.selectTab("Maps");
    // Stands in for the converter and leaves a new map in the folder, as a conversion would. The
    // window has to read the folder again after this returns.
    rig.window->openTamConverter = [&] { game.loose(ReleaseKind::Map, "New.ufo", "n"); };
    rig.ui().mnuUconverter->trigger();
    ASSERT_EQ(rig.ui().lstList->count(), 2);
    // The new map is listed but not ticked, and the earlier tick survives the reload.
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Old.ufo"});
}

TEST(Clean, undoLastCleanInTheUtilitiesMenuBringsBackTheFilesAndTheMarks)
{
    GameFolder game;
    game.loose(ReleaseKind::Map, "Old.ufo", "o");
    game.file("Korvan/KVN-Sel/selMaps.txt", "Old.ufo\r\n").file("stray.txt", "s");
    WindowRig rig(game);
    rig.load();
    rig.selectTab("Maps");
    ASSERT_EQ(rig.marked(), std::vector<std::string>{"Old.ufo"});
    // Agrees to the one question that the cleaning asks.
    rig.host.expectYesNo(true);
    rig.ui().cmdClean->click();
    EXPECT_TRUE(game.exists("CleanedFiles/stray.txt"));
    // Cleaning clears the ticks as well as moving the files, so the undo has two things to bring
    // back.
    EXPECT_TRUE(rig.marked().empty());
    QAction* undo = rig.ui().mnuUundoClean;
    // Triggering an action works even when no menu holds it, so its place in the menu is checked
    // separately.
    ASSERT_TRUE(rig.ui().mnuUtilities->actions().contains(undo));
    undo->trigger();
    EXPECT_EQ(game.read("stray.txt"), "s");
    // The folder itself goes too once its files are back.
    EXPECT_FALSE(game.exists("CleanedFiles"));
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Old.ufo"});
}

TEST(Remove, asksWithNoAsDefaultNamesTheFolderAndTheEntryGoesAtOnce)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "Keep", about("k"));
    game.release(ReleaseKind::Race, "Drop", about("d"));
    game.file("Korvan/KVN-Sel/selRaces.txt", "Drop\r\nKeep\r\n");
    WindowRig rig(game);
    rig.load();
    rig.selectTab("Races");
    rig.clickText("Drop");
    // The whole wording is scripted, including the full path, so the person is told exactly which
    // folder will be moved.
    rig.host.expectYesNo(true, "Are you VERY VERY sure you want to remove the Drop Race?\r\n\r\n"
                               "It can be put back afterwards.\r\n\r\nKorvan will move "
                               "the folder \"" +
                                   (game.root() / "Korvan" / "Race-Drop").string() +
                                   "\" with all its files to the trash.");
    rig.ui().cmdRemove->click();
    // Shows that the question went through the host's call that defaults to No, not through the
    // plain yes or no one.
    EXPECT_EQ(rig.host.defaultNoQuestions.size(), 1u);
    EXPECT_FALSE(game.exists("Korvan/Race-Drop"));
    EXPECT_EQ(rig.host.messages,
              std::vector<std::string>{"The Drop Race has been removed successfully."});
    // Must hold before the checks of what is left: of two ticked races one remains, and the text
    // counts one.
    ASSERT_EQ(rig.ui().lstList->count(), 1);
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Keep"});
    EXPECT_EQ(rig.ui().txtSelRaces->text().toStdString(), "1 3rd Party Races Selected");
    EXPECT_EQ(rig.ends, 0);
}

TEST(Remove, theQuestionsDefaultButtonIsNo)
{
    korvan::ui::QtHost host;
    QString defaultButton;
    // The question blocks until its box is closed, so the answer is queued beforehand and runs
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Read before the click, which closes the box.
        defaultButton = box->defaultButton()->text();
        box->defaultButton()->click();
    });
    EXPECT_FALSE(host.askYesNoDefaultNo("Delete?"));
    // The ampersand marks the shortcut letter and is not part of the word, so "&No" counts as
    // "No".
    EXPECT_EQ(defaultButton.remove(QLatin1Char('&')).toStdString(), "No");
}

// --- Translation --------------------------------------------------------------------------

// Every text the window shows on each tab, in a fixed order.
std::vector<std::string> textsOf(WindowRig& rig)
{
    std::vector<std::string> out;
    auto add = [&](const QString& t) { out.push_back(t.toStdString()); };
    for (int t = 0; t < rig.ui().tspMain->count(); ++t) {
        // The tabs share one set of controls, so each tab has to be made current before its texts
        // are read.
        rig.ui().tspMain->setCurrentIndex(t);
        add(rig.ui().tspMain->tabText(t));
        // Hidden widgets are included, so texts that appear only in some states are covered too.
        for (QWidget* w : rig.window->centralWidget()->findChildren<QWidget*>()) {
            // The branches pick what each kind of widget shows. A read-only line edit holds the
            // program's words; an editable one holds the person's, so its placeholder is taken
            // instead.
            if (auto* l = qobject_cast<QLabel*>(w))
                add(l->text());
            else if (auto* b = qobject_cast<QPushButton*>(w))
                add(b->text());
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                add(g->title());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                add(e->isReadOnly() ? e->text() : e->placeholderText());
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                add(p->toPlainText());
        }
    }
    // Takes each menu's title and the items directly in it.
    for (QAction* a : rig.window->menuBar()->actions()) {
        add(a->text());
        if (a->menu())
            for (QAction* item : a->menu()->actions())
                add(item->text());
    }
    return out;
}

TEST(German, coversEveryTextOfTheMainWindow)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "Red");
    std::vector<std::string> english, german;
    {
        // The English window is gone before the translator is installed, and the German one is
        // built after it, so no window has to change its language while open.
        WindowRig rig(game);
        rig.load();
        english = textsOf(rig);
    }
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/korvan_de.qm")));
    QCoreApplication::installTranslator(&translator);
    {
        WindowRig rig(game);
        rig.load();
        german = textsOf(rig);
    }
    QCoreApplication::removeTranslator(&translator);
    // The texts are compared position by position, which means something only if both windows gave
    // the same number of them.
    ASSERT_EQ(english.size(), german.size());
    // Names of releases and their authors' descriptions, and the words German shares with
    // English.
    const std::set<std::string> same = {
        "",     "Cavedog TA", "Cavedog AI", "Red", "The game as shipped.\n", "The game's own AI.\n",
        "Mods", "Mods:",      "&Release"};
    // A set, so that a text shown on several tabs is reported once.
    std::set<std::string> untranslated;
    for (size_t i = 0; i < english.size(); ++i)
        if (english[i] == german[i] && !same.count(english[i]))
            untranslated.insert(english[i]);
    // The lambda runs only when the check fails and then lists the texts that stayed English.
    EXPECT_TRUE(untranslated.empty()) << [&] {
        std::string list;
        for (const auto& t : untranslated)
            list += "\n  " + t;
        return list;
    }();
}

TEST(German, namedAndCountedTextsKeepTheirPartsAndTheSettingChoosesTheLanguage)
{
    // The setting is read at each call, so changing the variable between two calls changes the
    // answer.
    korvan::test::setEnv("KORVAN_LANG", "de");
    EXPECT_EQ(korvan::ui::wantedLocale().language(), QLocale::German);
    korvan::test::setEnv("KORVAN_LANG", "en");
    EXPECT_EQ(korvan::ui::wantedLocale().language(), QLocale::English);
    korvan::test::unsetEnv("KORVAN_LANG");
    using korvan::Message;
    using korvan::MsgId;
    const Message selected(MsgId::ModsSelected, 3);
    EXPECT_EQ(korvan::ui::trMessage(selected).toStdString(), "3 Modifications Selected")
        << "no translation installed: the English stays";

    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/korvan_de.qm")));
    QCoreApplication::installTranslator(&translator);
    struct Case
    {
        const char* english;
        const char* german;
    };
    EXPECT_EQ(korvan::ui::trMessage(selected).toStdString(), "3 Modifikationen ausgewählt");
    // Both names hold percent signs, and one looks like a place marker. They must come through
    // untouched and not be filled in as if they belonged to the pattern.
    const Message renamed(MsgId::Renamed, "100% Maps", "%2 Maps");
    EXPECT_EQ(korvan::english(renamed),
              "\"100% Maps\" has been successfully renamed to \"%2 Maps\".");
    EXPECT_EQ(korvan::ui::trMessage(renamed).toStdString(),
              "„100% Maps“ wurde in „%2 Maps“ umbenannt.");
    // A text without a translation has to come back as it is, not empty.
    const Case cases[] = {
        {"Something the core says that has no translation",
         "Something the core says that has no translation"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korvan::ui::trMessage(korvan::dataMessage(c.english)).toStdString(), c.german);
    // A message given as data: its counts and its list kept as they came.
    const korvan::Message failed(korvan::MsgId::MovesFailed,
                                 korvan::Message(korvan::MsgId::CleanCouldNotFinish), 2, 12,
                                 "\r\na\r\nb");
    // The kinds are messages inside the message, so each is translated by itself: WordRace becomes
    // "Volk" while the name "Red" stays.
    const korvan::Message clash(MsgId::ClashQuestion, "Red", korvan::Message(MsgId::WordRace),
                                "Blue Army", korvan::Message(MsgId::WordModification),
                                "units\\x.fbi", "Red", "Blue Army");
    EXPECT_EQ(
        korvan::english(clash),
        "Both the \"Red\" Race and the \"Blue Army\" Modification include a file destined for "
        "\"units\\x.fbi\".\r\n\r\nDo you want to use the \"Red\" one instead of the \"Blue "
        "Army\" one?\r\n(Choose Yes if you're not sure)");
    // The translated text uses plain line ends where the English one has "\r\n".
    EXPECT_EQ(korvan::ui::trMessage(clash).toStdString(),
              "Sowohl Volk „Red“ als auch Modifikation „Blue Army“ bringen eine Datei für "
              "„units\\x.fbi“ mit.\n\nMöchten Sie die von „Red“ statt der von „Blue Army“ "
              "verwenden?\n(Wählen Sie Ja, wenn Sie unsicher sind)");
    const korvan::Message removed(korvan::MsgId::ReleaseRemoved, "Big Red",
                                  korvan::Message(MsgId::WordTotalConversion));
    EXPECT_EQ(korvan::english(removed),
              "The Big Red Total Conversion has been removed successfully.");
    // German puts the kind before the name and English after it, so the parts must be placed by
    // number and not in the order they come.
    EXPECT_EQ(korvan::ui::trMessage(removed).toStdString(),
              "Komplettumbau „Big Red“ wurde entfernt.");
    const korvan::Message added(korvan::MsgId::AddDone, korvan::Message(MsgId::WordMap),
                                "Lake Side");
    EXPECT_EQ(korvan::english(added), "The Map Lake Side has been added successfully!");
    EXPECT_EQ(korvan::ui::trMessage(added).toStdString(), "Karte „Lake Side“ wurde hinzugefügt!");
    EXPECT_EQ(korvan::english(failed),
              "The cleaner could not finish: 2 of 12 files could not be moved:\r\na\r\nb");
    // The counts keep their order, 2 of 12, and the file names stay as given; only their line ends
    // change.
    EXPECT_EQ(korvan::ui::trMessage(failed).toStdString(),
              "Das Aufräumen ließ sich nicht abschließen: 2 von 12 Dateien ließen sich nicht "
              "verschieben:\na\nb");
    QCoreApplication::removeTranslator(&translator);
}

// Korvan's own boxes word their buttons from its own catalogue: German with it alone, without
// Qt's translation of the standard buttons.
TEST(German, theButtonsOfKorvansOwnBoxes)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/korvan_de.qm")));
    QCoreApplication::installTranslator(&translator);
    korvan::ui::QtHost host;
    std::vector<QStringList> seen;
    // Has to be called before each question, since the question does not return until its box has
    // been closed.
    auto answer = [&] {
        korvan::test::onNextModal([&](QWidget* box) {
            QStringList words;
            for (auto* b : box->findChildren<QAbstractButton*>())
                if (b->isVisible() && !b->text().isEmpty())
                    words << b->text();
            // Platforms order the buttons of a box differently; sorting makes the result the same
            // on each.
            words.sort();
            seen.push_back(words);
            // Closes the box by its Cancel or No button, or by its only button where there is just
            // one, as with the plain "Told." box.
            if (auto* buttons = box->findChild<QDialogButtonBox*>())
                for (auto* b : buttons->buttons())
                    if (buttons->buttonRole(b) == QDialogButtonBox::RejectRole ||
                        buttons->buttonRole(b) == QDialogButtonBox::NoRole ||
                        buttons->buttons().size() == 1)
                        return b->click();
        });
    };
    bool remember = false;
    answer();
    host.askYesNo("Yes or no?");
    answer();
    // The box to tick is a button to Qt as well, so its caption is collected with Yes and No,
    // giving three words.
    host.askYesNoRemember("Yes or no?", remember);
    answer();
    host.askContinue("Go on?");
    answer();
    host.tell("Told.");
    answer();
    host.askText("Name:", "Rename", "x");
    QCoreApplication::removeTranslator(&translator);
    const std::vector<QStringList> german{{"&Ja", "&Nein"},
                                          {"&Ja", "&Nein",
                                           "Diese Wahl f\u00fcr diese beiden "
                                           "Releases merken"},
                                          {"Abbrechen", "Fortfahren"},
                                          {"OK"},
                                          {"Abbrechen", "OK"}};
    // The loop below reads both lists by the same index, so their lengths must agree first.
    ASSERT_EQ(seen.size(), german.size());
    for (size_t i = 0; i < german.size(); ++i)
        EXPECT_EQ(seen[i].join('|').toStdString(), QStringList(german[i]).join('|').toStdString());
}

} // namespace
