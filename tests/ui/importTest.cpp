// The add-release wizard and the TAM release converter windows.
#include "GameFolder.h"
#include "ScriptedHost.h"
#include "TamPackage.h"
#include "fs/FileOps.h"
#include "ui/import/frmAdd.h"
#include "ui/import/frmTAM.h"
#include "ui/tools/ClickLabel.h"
#include "ui/tools/TextCodec.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace korvan::ui;
using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;
using korvan::test::ScriptedHost;
using korvan::test::TamPackage;
using Lines = std::vector<std::string>;

namespace {

// Reads a control's visible text according to its widget class, so one table of expected strings
// can cover group titles, labels, buttons, edit boxes, combo boxes and lists.
QString caption(QObject* control)
{
    if (auto* g = qobject_cast<QGroupBox*>(control))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(control))
        return l->text();
    if (auto* b = qobject_cast<QPushButton*>(control))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(control))
        return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(control))
        return t->toPlainText();
    // A combo box gives all its items joined by commas instead of the current one, so a table row
    // such as "TC,Race,AI,Mod,Map,Unit" fixes both the set of choices and their order.
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items.join(QChar(u','));
    }
    // Only the first row of a list is read, and an empty list gives an empty string, which is what
    // the lst3files row expects before a conversion has run.
    if (auto* list = qobject_cast<QListWidget*>(control))
        return list->count() ? list->item(0)->text() : QString();
    // A control of another class gives a null string, which Qt treats as equal to "". A new kind
    // of control therefore needs its own branch above before an empty caption in the table says
    // anything about it.
    return {};
}

// Which panels show, and which of them take input.
struct Panels
{
    // Index 0 stands for step 1. Both arrays keep the same order, which panels() and inStep() also
    // follow.
    bool visible[3];
    bool enabled[3];
    bool operator==(const Panels& o) const
    {
        for (int i = 0; i < 3; ++i)
            if (visible[i] != o.visible[i] || enabled[i] != o.enabled[i])
                return false;
        return true;
    }
};

// GoogleTest uses this operator to print a mismatch in words. For example, inStep(1) reads "step 1
// shown enabled; step 2 hidden disabled; step 3 hidden disabled; ".
std::ostream& operator<<(std::ostream& os, const Panels& p)
{
    for (int i = 0; i < 3; ++i)
        os << "step " << i + 1 << (p.visible[i] ? " shown" : " hidden")
           << (p.enabled[i] ? " enabled; " : " disabled; ");
    return os;
}

// isVisible() is true only while the window itself is on screen, so the wizard must have been
// shown before its panels are compared with inStep().
Panels panels(QWidget* a, QWidget* b, QWidget* c)
{
    return {{a->isVisible(), b->isVisible(), c->isVisible()},
            {a->isEnabled(), b->isEnabled(), c->isEnabled()}};
}

// The panels in step n: earlier ones greyed, later ones hidden.
Panels inStep(int n)
{
    // For n = 2 this gives visible {true, true, false} and enabled {false, true, false}: step 1
    // stays on view but greyed, step 2 takes input and step 3 is hidden.
    return {{true, n >= 2, n >= 3}, {n == 1, n == 2, n == 3}};
}

// The messages are compared whole, including the CR LF pairs, so these texts must match what the
// wizard says character for character.
constexpr const char* kIllegalName =
    "Not all ASCII characters are permitted in display names.\r\n\r\nThe offending characters "
    "have been removed, but you may want to change it.";
constexpr const char* kNoName = "You have to enter a display name.\r\n\r\nPlease do so now.";

// --- every named control of both wizards ----------------------------------------------------

struct ControlCase
{
    // Chooses the class to build: "frmAdd" gives the add wizard and any other text gives frmTAM.
    const char* window;
    // Looked up as the Qt object name, which is case-sensitive: cmd2Prev and cmd3prev are both
    // spelled as the wizard has them.
    const char* name;
    const char* caption; // nullptr: not checked
};

// GoogleTest finds this function through the namespace of ControlCase, so the two must stay
// together. Without it, a failing case would be printed as raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.window << "." << c.name;
}

class ImportControls : public ::testing::TestWithParam<ControlCase>
{
};

TEST_P(ImportControls, controlIsFoundByItsNameWithItsCaption)
{
    const ControlCase& c = GetParam();
    GameFolder game(false);
    ScriptedHost host;
    korvan::fs::FileOps files(host);
    // Declared last so that the window is destroyed before the file operations, host and game
    // folder it was built from.
    std::unique_ptr<QWidget> window;
    if (std::string(c.window) == "frmAdd")
        window = std::make_unique<frmAdd>(files, game.taDir(), ReleaseKind::Map);
    else
        window = std::make_unique<frmTAM>(files, game.taDir());
    // The search goes through nested children too, so a control is found whichever panel holds it.
    // The window is never shown here, because object names and captions don't depend on it.
    QObject* control = window->findChild<QObject*>(QString::fromUtf8(c.name));
    ASSERT_NE(control, nullptr) << c.name;
    // A null caption skips the check, while "" demands that the control starts out empty.
    if (c.caption) {
        EXPECT_EQ(caption(control), QString::fromUtf8(c.caption));
    }
}

// The captions are those of a freshly built window, before any step has run, which is why
// txt2Where and lst3files are empty. Adding or reordering a combo box item means changing its row
// here as well.
const ControlCase kControls[] = {
    {"frmAdd", "fraS1", "Step 1: Enter Information"},
    {"frmAdd", "lbl1Type", "Type of 3rd Party Release:"},
    {"frmAdd", "cbo1Type", "TC,Race,AI,Mod,Map,Unit"},
    {"frmAdd", "lbl1Name", "Display Name:"},
    {"frmAdd", "txt1Name", ""},
    {"frmAdd", "lbl1About", "About Text: (Optional)"},
    {"frmAdd", "txt1About", ""},
    {"frmAdd", "cmd1Prev", "Cancel"},
    {"frmAdd", "cmd1Next", "Next Step"},
    {"frmAdd", "fraS2", "Step 2: Install Files"},
    {"frmAdd", "lbl2Where",
     "Install (unzip or use setup program) All Member Files To The Following Directory:"},
    {"frmAdd", "txt2Where", ""},
    {"frmAdd", "lbl2Copy", "(Copy Path to Clipboard)"},
    {"frmAdd", "cmd2Prev", "Previous Step"},
    {"frmAdd", "cmd2Next", "Next Step"},
    {"frmAdd", "fraS3", "Step 3: Extra Stuff (Both Optional)"},
    {"frmAdd", "lbl3CCodes", "Compatibility Codes (Power Users; Separate With Spaces):"},
    {"frmAdd", "txt3CCodes", ""},
    {"frmAdd", "lbl3ReadMe", "Readme File (Plain Text Format Only):"},
    {"frmAdd", "txt3ReadMe", ""},
    {"frmAdd", "cmd3Browse", "Browse..."},
    {"frmAdd", "cmd3prev", "Previous Step"},
    {"frmAdd", "cmd3next", "Finish"},
    {"frmTAM", "fra1step", "Step 1: Select Types"},
    {"frmTAM", "lbl1TAMtype", "TAM Release Type:"},
    {"frmTAM", "cbo1TAMtype", "TAM TC,TAM AI,TAM Mutator,TAM Map,TAM Unit,TAM Unit Pack"},
    {"frmTAM", "lbl1KVNtype", "KVN Release Type:"},
    {"frmTAM", "cbo1KVNtype", "KVN TC,KVN AI,KVN Race,KVN Mod,KVN Map,KVN Unit"},
    {"frmTAM", "cmd1Prev", "Cancel"},
    {"frmTAM", "cmd1Next", "Next"},
    {"frmTAM", "fra2step", "Step 2: Locate TAM Data File"},
    {"frmTAM", "txt2Loc", "(TAM Data File Location)"},
    {"frmTAM", "cmd2Browse", "Browse..."},
    {"frmTAM", "cmd2Prev", "Back"},
    {"frmTAM", "cmd2Next", "Next"},
    {"frmTAM", "fra3step", "Step 3: Finsihed!"},
    {"frmTAM", "lbl3info", "The Following Files Were Added To Your TA Directory:"},
    {"frmTAM", "lst3files", ""},
    {"frmTAM", "cmd3prev", "Back"},
    {"frmTAM", "cmd3next", "Finish"},
};

INSTANTIATE_TEST_SUITE_P(Wizards, ImportControls, ::testing::ValuesIn(kControls),
                         [](const auto& testInfo) {
                             // The window name is part of the test name because both wizards have
                             // controls such as cmd1Prev, and names within a suite must be unique.
                             // GoogleTest accepts only letters, digits and underscores, as in
                             // frmAdd_cmd1Prev.
                             return std::string(testInfo.param.window) + "_" + testInfo.param.name;
                         });

// --- add-release wizard ------------------------------------------------------------------------

class frmAddTest : public ::testing::Test
{
protected:
    std::unique_ptr<frmAdd> open(ReleaseKind kind)
    {
        auto w = std::make_unique<frmAdd>(files, game.taDir(), kind);
        // Showing the window is needed for panelsOf(), since nothing inside a hidden window counts
        // as visible.
        w->show();
        return w;
    }
    Panels panelsOf(const frmAdd& w)
    {
        return panels(w.controls().fraS1, w.controls().fraS2, w.controls().fraS3);
    }
    // Stands in for typing by the user. QLineEdit::setText() clears the modified flag, so the flag
    // has to be set after the text, not before it.
    static void type(QLineEdit* box, const char* text)
    {
        box->setText(QString::fromUtf8(text));
        box->setModified(true);
    }

    GameFolder game;
    // The host must be declared before files, which is constructed from it. Members are
    // initialised in order of declaration and destroyed in reverse.
    ScriptedHost host;
    korvan::fs::FileOps files{host};
};

TEST_F(frmAddTest, opensAtStepOneWithTheKindOfTheOpener)
{
    auto w = open(ReleaseKind::Mod);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Add A Mod"));
    EXPECT_EQ(w->controls().cbo1Type->currentText(), QStringLiteral("Mod"));
    EXPECT_EQ(panelsOf(*w), inStep(1));
}

TEST_F(frmAddTest, slashNameMakesTheFolderFormAndTheWholeWalkWritesCodesAndReadme)
{
    auto w = open(ReleaseKind::Map);
    const auto& ui = w->controls();
    TamPackage outside;
    // The readme lies in a package of its own, so finding its text in the release folder later
    // proves that it was copied there.
    outside.file("notes.txt", "Read me first\r\n");

    type(ui.txt1Name, "A/B");
    ui.txt1About->setPlainText(QStringLiteral("x"));
    ui.cmd1Next->click();
    EXPECT_EQ(panelsOf(*w), inStep(2));
    // The box itself changes to the folder form on entering step 2, with the slash turned into a
    // tilde. Going back to step 1 restores "A/B", and the final message uses "A/B" too.
    EXPECT_EQ(ui.txt1Name->text(), QStringLiteral("A~B"));
    const std::string folder = game.taDir() + "\\Korvan\\Map-A~B";
    EXPECT_EQ(ui.txt2Where->text(), nativeFromProgramPath(folder));
    // The about text "x" has no line end of its own, and the file has it followed by CR LF.
    EXPECT_EQ(game.read("Korvan/Map-A~B/info.txt"), "x\r\n");
    // Triggers the label directly, without a mouse event. The copied path lands in the scripted
    // host, so the test reads it there and not from the desktop's clipboard.
    ui.lbl2Copy->clicked();
    EXPECT_EQ(host.clipboard, toCore(ui.txt2Where->text()));

    ui.cmd2Prev->click();
    EXPECT_EQ(panelsOf(*w), inStep(1));
    EXPECT_EQ(ui.txt1Name->text(), QStringLiteral("A/B"));
    ui.cmd1Next->click(); // the same folder, silently reused
    ui.cmd2Next->click();
    EXPECT_EQ(panelsOf(*w), inStep(3));

    OpenFileRequest asked;
    // Replaces the file dialog with a function that records the request and answers at once, so no
    // real dialog waits for a user. The request is checked after the click.
    w->setOpenFileDialog([&](const OpenFileRequest& request, QWidget*) {
        asked = request;
        return std::optional<QString>(nativeFromProgramPath(outside.path("notes.txt")));
    });
    ui.cmd3Browse->click();
    EXPECT_EQ(asked.title, QStringLiteral("Locate Readme File"));
    EXPECT_EQ(asked.filter, QStringLiteral("Plain Text (*.txt);;All Files (*.*)"));
    EXPECT_EQ(asked.startFolder, ui.txt2Where->text());
    EXPECT_EQ(ui.txt3ReadMe->text(), nativeFromProgramPath(outside.path("notes.txt")));

    // The spaces are chosen to show how codes are split. The outer ones leave no trace, but the
    // double space between the words yields an empty entry, so the file reads "alpha", a blank
    // line, then "beta".
    ui.txt3CCodes->setText(QStringLiteral(" alpha  beta "));
    ui.cmd3next->click();
    EXPECT_EQ(game.read("Korvan/Map-A~B/ccodes.txt"), "alpha\r\n\r\nbeta\r\n");
    EXPECT_EQ(game.read("Korvan/Map-A~B/readme.txt"), "Read me first\r\n");
    EXPECT_EQ(host.messages, Lines{"The Map A/B has been added successfully!"});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

// Enter walks the wizard: each step's forward button takes it, and the keyboard lands on
// the next step's first control (the last step's controls are greyed behind it).
TEST_F(frmAddTest, enterGoesFromStepToStepWithTheFocusOnTheNextControl)
{
    auto w = open(ReleaseKind::Map);
    const auto& ui = w->controls();
    // Qt reports a focus widget only for an active window, so the focus checks below would be
    // unreliable without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), ui.txt1Name);
    QTest::keyClicks(ui.txt1Name, QStringLiteral("Lakes"));
    QTest::keyClick(ui.txt1Name, Qt::Key_Return);
    EXPECT_EQ(panelsOf(*w), inStep(2));
    EXPECT_EQ(QApplication::focusWidget(), ui.cmd2Next);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(panelsOf(*w), inStep(3));
    EXPECT_EQ(QApplication::focusWidget(), ui.txt3CCodes);
    QTest::keyClicks(ui.txt3CCodes, QStringLiteral("OTA"));
    // Enter in the codes box finishes the wizard. No readme was chosen, which shows that step 3
    // can be completed without one.
    QTest::keyClick(ui.txt3CCodes, Qt::Key_Return);
    EXPECT_EQ(game.read("Korvan/Map-Lakes/ccodes.txt"), "OTA\r\n");
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(host.messages, Lines{"The Map Lakes has been added successfully!"});
}

TEST_F(frmAddTest, illegalCharactersAreRemovedAndAnEmptyNameIsRefused)
{
    auto w = open(ReleaseKind::Map);
    const auto& ui = w->controls();
    // The two bytes are the UTF-8 form of a capital U with umlaut. The literal is split because
    // "b" and "e" are hex digits and would otherwise be read as part of the escape.
    type(ui.txt1Name, "\xC3\x9C"
                      "ber Map!");
    ui.cmd1Next->click();
    EXPECT_EQ(host.messages, Lines{kIllegalName});
    // The umlaut and the exclamation mark are dropped, while the space inside the name is kept.
    EXPECT_EQ(ui.txt1Name->text(), QStringLiteral("ber Map"));
    // A corrected name does not go forward by itself: the wizard stays on step 1, and a further
    // click is needed to accept what is left.
    EXPECT_EQ(panelsOf(*w), inStep(1));

    // Nothing in this name survives the cleaning. The first click reports the illegal characters
    // and leaves the box empty, and only the second click meets the empty name, so three messages
    // have gathered by the end.
    type(ui.txt1Name, "!!!");
    ui.cmd1Next->click();
    EXPECT_EQ(ui.txt1Name->text(), QString());
    ui.cmd1Next->click();
    EXPECT_EQ(host.messages, (Lines{kIllegalName, kIllegalName, kNoName}));
    EXPECT_EQ(panelsOf(*w), inStep(1));
    // This is the folder an empty name would have produced.
    EXPECT_FALSE(game.exists("Korvan/Map-"));
}

TEST_F(frmAddTest, installedReadmeShowsAlreadyThereAndFinishLeavesIt)
{
    // Describes a release that already has a readme and two codes, so the wizard meets a folder
    // with contents when it is given the same kind and name.
    GameFolder::Release installed;
    installed.readme = "the author's own";
    installed.codes = {"one", "two"};
    installed.hasCodes = true;
    game.release(ReleaseKind::Unit, "Tanks", installed);
    auto w = open(ReleaseKind::Unit);
    const auto& ui = w->controls();
    type(ui.txt1Name, "Tanks");
    ui.cmd1Next->click();
    ui.cmd2Next->click();
    EXPECT_EQ(ui.txt3ReadMe->text(), QStringLiteral("Already There"));
    EXPECT_FALSE(ui.txt3ReadMe->isEnabled());
    EXPECT_FALSE(ui.lbl3ReadMe->isEnabled());
    // Only the box and its label are greyed; the browse button stays usable when a readme is
    // already there.
    EXPECT_TRUE(ui.cmd3Browse->isEnabled());
    // The stored codes come back joined by single spaces, the same form in which the user enters
    // them.
    EXPECT_EQ(ui.txt3CCodes->text(), QStringLiteral("one two"));
    // Finishing with the mark still in the box must leave the installed readme as it was, so the
    // mark is not taken for a path.
    ui.cmd3next->click();
    EXPECT_EQ(game.read("Korvan/Unit-Tanks/readme.txt"), "the author's own");
}

TEST_F(frmAddTest, kindBoxNamesTheFolderWhileTheMessageNamesTheOpenersKind)
{
    auto w = open(ReleaseKind::Map);
    const auto& ui = w->controls();
    // Changes the kind after opening, so the box (Unit) and the opener's kind (Map) differ and
    // each later check can tell which one was used.
    ui.cbo1Type->setCurrentText(QStringLiteral("Unit"));
    type(ui.txt1Name, "Walker");
    ui.cmd1Next->click();
    ui.cmd2Next->click();
    ui.cmd3next->click();
    EXPECT_TRUE(game.exists("Korvan/Unit-Walker"));
    EXPECT_FALSE(game.exists("Korvan/Map-Walker"));
    ASSERT_EQ(host.messages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and allows the message to go on after it.
    EXPECT_EQ(host.messages[0].rfind("The Map Walker has been added successfully!", 0), 0u);
}

// In German the wizard shows the kinds' words and the readme box's mark in German: the word
// picked still names the folder's kind, and the mark is no path to copy a readme from.
TEST_F(frmAddTest, inGermanTheKindBoxAndTheReadmeMarkStillMeanWhatTheySay)
{
    GameFolder::Release installed;
    installed.readme = "the author's own";
    game.release(ReleaseKind::Unit, "Tanks", installed);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/korvan_de.qm")));
    // Must come before the window is opened, so that the title and the kind box are built with the
    // German words.
    QCoreApplication::installTranslator(&translator);
    auto w = open(ReleaseKind::Race);
    const auto& ui = w->controls();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Volk hinzufügen"));
    EXPECT_EQ(ui.cbo1Type->currentText(), QStringLiteral("Volk"));
    // The German word for Unit has to lead to the existing Unit-Tanks folder. The readme mark seen
    // in step 3 shows that it did.
    ui.cbo1Type->setCurrentText(QStringLiteral("Einheit"));
    type(ui.txt1Name, "Tanks");
    ui.cmd1Next->click();
    ui.cmd2Next->click();
    EXPECT_EQ(ui.txt3ReadMe->text(), QStringLiteral("Schon vorhanden"));
    ui.cmd3next->click();
    // The translator belongs to the whole application, so it is removed before the test ends to
    // keep later tests in English.
    QCoreApplication::removeTranslator(&translator);
    // The box showed the German mark, but the wizard's own state holds the untranslated constant,
    // so the display language doesn't reach it.
    EXPECT_EQ(w->wizard().txt3ReadMe, korvan::importer::kReadMeAlreadyThere);
    EXPECT_EQ(game.read("Korvan/Unit-Tanks/readme.txt"), "the author's own");
}

TEST_F(frmAddTest, leavingTheNameBoxAfterAnEditFillsTheAboutTextOfAnExistingRelease)
{
    GameFolder::Release lake;
    lake.info = "Line one\r\nLine two\r\n";
    game.release(ReleaseKind::Map, "Lake", lake);
    auto w = open(ReleaseKind::Map);
    QLineEdit* name = w->controls().txt1Name;
    // Sends the focus-out event straight to the box, which lets the test choose the reason and
    // needs no active window.
    auto leave = [&](Qt::FocusReason reason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(name, &out);
    };
    // Sets the modified flag as well as the text, so that leaving the box counts as leaving it
    // after an edit.
    type(name, "Lake");
    leave(Qt::ActiveWindowFocusReason); // another window came to the front: no lookup
    EXPECT_EQ(w->controls().txt1About->toPlainText(), QString());
    leave(Qt::TabFocusReason);
    // The file has CR LF line ends, while the text box reports its lines with a plain LF.
    EXPECT_EQ(w->controls().txt1About->toPlainText(), QStringLiteral("Line one\nLine two\n"));
    leave(Qt::TabFocusReason); // no edit since: the text is not appended again
    EXPECT_EQ(w->controls().txt1About->toPlainText(), QStringLiteral("Line one\nLine two\n"));
}

TEST_F(frmAddTest, cancelClosesWithoutMakingAFolder)
{
    auto w = open(ReleaseKind::Race);
    type(w->controls().txt1Name, "Nothing");
    w->controls().cmd1Prev->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);
    // A name was entered, but no folder appears, because the wizard was cancelled before its first
    // forward click.
    EXPECT_FALSE(game.exists("Korvan/Race-Nothing"));
}

// --- TAM release converter
// ------------------------------------------------------------------------

class frmTAMTest : public ::testing::Test
{
protected:
    std::unique_ptr<frmTAM> open()
    {
        auto w = std::make_unique<frmTAM>(files, game.taDir());
        w->show();
        return w;
    }
    Panels panelsOf(const frmTAM& w)
    {
        return panels(w.controls().fra1step, w.controls().fra2step, w.controls().fra3step);
    }
    // Chooses both boxes and goes to step 2.
    void choose(frmTAM& w, const char* tamType, const char* kvnKind)
    {
        // On a box that can't be edited, Qt ignores a text matching no item and keeps the old
        // choice, so both arguments must be spelled exactly like the items.
        w.controls().cbo1TAMtype->setCurrentText(QString::fromUtf8(tamType));
        w.controls().cbo1KVNtype->setCurrentText(QString::fromUtf8(kvnKind));
        w.controls().cmd1Next->click();
    }
    // "Browse..." picks this file of the package.
    void browse(frmTAM& w, const std::string& file)
    {
        // The window keeps this function after browse() has returned, so the file name is captured
        // by value. The request and the package are fixture members and outlive the window.
        w.setOpenFileDialog([&, file](const OpenFileRequest& request, QWidget*) {
            asked = request;
            return std::optional<QString>(nativeFromProgramPath(pkg.path(file)));
        });
        w.controls().cmd2Browse->click();
    }

    GameFolder game;
    // The package lies below the game folder's root, so game must be declared first; it is also
    // destroyed last.
    TamPackage pkg{game.root() / "Downloads" / "pkg"};
    ScriptedHost host;
    korvan::fs::FileOps files{host};
    OpenFileRequest asked;
};

TEST_F(frmTAMTest, menuCommandTellsTheNoticeThenShowsTheWizardModally)
{
    bool shownModally = false;
    // run() does not return until the modal window closes, so the check is queued beforehand. The
    // zero timer fires once an event loop is running, finds the modal window and presses Cancel to
    // let run() return.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmTAM*>(QApplication::activeModalWidget());
        shownModally = w != nullptr;
        if (w)
            w->controls().cmd1Prev->click();
    });
    frmTAM::run(files, game.taDir(), nullptr);
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(host.messages,
              Lines{"Please note that TAM Releases are not supported, and likely will NOT work "
                    "unless you manually create a monolithic totala1.hpi file.  Also, any "
                    "TAM-format release that includes a soft mutator will not work at all."});
}

TEST_F(frmTAMTest, eachStepTakesTheKeyboardAndEnterPressesItsForwardButton)
{
    frmTAM w(files, game.taDir());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto& ui = w.controls();
    EXPECT_EQ(QApplication::focusWidget(), ui.cbo1TAMtype);
    EXPECT_TRUE(ui.cmd1Next->isDefault());
    // Both boxes start with no choice and step 1 refuses to go on without one in each, so they are
    // set before Enter is pressed.
    ui.cbo1TAMtype->setCurrentIndex(0);
    ui.cbo1KVNtype->setCurrentIndex(0);
    QTest::keyClick(ui.cbo1KVNtype, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ui.cmd2Browse) << "the step's first thing to do";
}

TEST_F(frmTAMTest, stepOneNeedsBothChoices)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Add A TAM-Format Release"));
    EXPECT_EQ(w->controls().cbo1TAMtype->currentIndex(), -1);
    EXPECT_EQ(w->controls().cbo1KVNtype->currentIndex(), -1);
    EXPECT_EQ(panelsOf(*w), inStep(1));
    // Only one of the two boxes is set, which shows that a single choice is not enough.
    w->controls().cbo1TAMtype->setCurrentText(QStringLiteral("TAM TC"));
    w->controls().cmd1Next->click();
    EXPECT_EQ(host.messages,
              Lines{"You must select both a TAM and KVN release type.\r\n\r\nPlease do so now."});
    EXPECT_EQ(panelsOf(*w), inStep(1));
}

TEST_F(frmTAMTest, reminderTextIsNoFileAndTheDialogAsksForTheTypesDataFile)
{
    auto w = open();
    choose(*w, "TAM TC", "KVN Race");
    EXPECT_EQ(panelsOf(*w), inStep(2));
    // Until a file is picked, the location box holds the chosen type's filter text as a reminder.
    // Pressing Next with it is answered like any other name that is not a file.
    EXPECT_EQ(w->controls().txt2Loc->text(), QStringLiteral("TAM Total Conversion (*.tc)"));
    w->controls().cmd2Next->click();
    EXPECT_EQ(host.messages, Lines{"Sorry, it looks like that isn't a valid file.\r\n\r\nPlease "
                                   "choose a different one."});
    EXPECT_EQ(panelsOf(*w), inStep(2));

    // The upper-case extension is deliberate: the file exists and can be picked, but Next refuses
    // it, as the extension is compared with its case.
    pkg.file("PACK.TC", "x");
    browse(*w, "PACK.TC");
    EXPECT_EQ(asked.objectName, QStringLiteral("cdgTAM"));
    EXPECT_EQ(asked.title, QStringLiteral("Select TAM Total Conversion Data File:"));
    EXPECT_EQ(asked.filter, QStringLiteral("TAM Total Conversion (*.tc)"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("tc"));
    EXPECT_EQ(w->controls().txt2Loc->text(), nativeFromProgramPath(pkg.path("PACK.TC")));
    w->controls().cmd2Next->click();
    EXPECT_EQ(host.messages.back(), "That file doesn't have the right extension.\r\n\r\nPlease "
                                    "choose a different one.");
    EXPECT_EQ(panelsOf(*w), inStep(2));
}

TEST_F(frmTAMTest, conversionListsTheFilesAddedAndASecondRunFindsTheReleaseThere)
{
    // The last data line pairs a source path inside the package with a target name, so files\a.hpi
    // is expected to arrive as a.hpi in the release folder.
    pkg.file("files/a.hpi", "archive")
        .dataFile("mytc.tc",
                  {"My TC", "First line##Second line", "mytc any", "files\\a.hpi a.hpi"});
    auto w = open();
    choose(*w, "TAM TC", "KVN Race");
    browse(*w, "mytc.tc");
    w->controls().cmd2Next->click();
    EXPECT_EQ(panelsOf(*w), inStep(3));
    QStringList entries;
    for (int i = 0; i < w->controls().lst3files->count(); ++i)
        entries << w->controls().lst3files->item(i)->text();
    // The entries are relative to the TA directory and start with a backslash. The folder takes
    // its kind from the KVN box (Race), not from the TAM type, and its name from the first data
    // line.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("\\Korvan\\Race-My TC\\info.txt"),
                                    QStringLiteral("\\Korvan\\Race-My TC\\ccodes.txt"),
                                    QStringLiteral("\\Korvan\\Race-My TC\\a.hpi")}));
    EXPECT_EQ(game.read("Korvan/Race-My TC/a.hpi"), "archive");
    EXPECT_TRUE(host.messages.empty());

    w->controls().cmd3prev->click();
    EXPECT_EQ(panelsOf(*w), inStep(2));
    // The chosen file is still in the box after going back, so the same conversion runs again and
    // now meets the folder made by the first run.
    w->controls().cmd2Next->click();
    EXPECT_EQ(host.messages, Lines{"Error: A Race with this name already exists."});
    // The failed run leaves the list empty, so the entries of the first run are not shown as if
    // they had been added again.
    EXPECT_EQ(w->controls().lst3files->count(), 0);
    EXPECT_EQ(panelsOf(*w), inStep(3));

    w->controls().cmd3next->click();
    EXPECT_FALSE(w->isVisible());
    // Finish closes the window as accepted even though the latest run only reported an error.
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(frmTAMTest, goingBackToStepOneResetsTheReminderText)
{
    pkg.file("lake.ufo", "map");
    auto w = open();
    choose(*w, "TAM Map", "KVN Map");
    // Puts a real path in the location box, so that the reminder seen at the end must have
    // replaced it.
    browse(*w, "lake.ufo");
    w->controls().cmd2Prev->click();
    EXPECT_EQ(panelsOf(*w), inStep(1));
    // Another type is chosen the second time, which shows that the reminder follows the new choice
    // and is not the earlier one brought back.
    choose(*w, "TAM Unit Pack", "KVN Unit");
    EXPECT_EQ(w->controls().txt2Loc->text(), QStringLiteral("TAM Unit Pack (*.pac)"));
}

} // namespace
