/*
 * Drives the window's setup tools: the profile box and its buttons, the label with the setup code,
 * and the menu's share, compare and restore. The code is worked out away from the window's thread,
 * so a test asks for it with refreshCode(), waits in shownCode() and holds it against codeNow(),
 * which takes the same selection directly. slowRelease() makes that work long enough to be caught
 * halfway. The last test needs no window and reads the host's own dialogs in German. Replies, file
 * choosers and dialog handlers are set before the call that needs them, since that call does not
 * return without them.
 */
#include "ui/main/SetupTools.h"

#include "OnNextModal.h"
#include "WindowRig.h"
#include "conflict/HpiWriter.h"
#include "ui/tools/QtHost.h"
#include "ui/tools/frmShowReadme.h"

#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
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

// The code the window shows once the code asked for last is taken, every request ended.
QString shownCode(WindowRig& rig)
{
    // The spy counts only what is emitted after it is made, so it comes before the wait, which
    // gives up after 20 seconds. Exactly one codeShown is allowed: none means no code came, and
    // two mean that an outdated one was shown as well.
    auto& setupTools = rig.window->setupTools();
    QSignalSpy shown(&setupTools, &korvan::ui::SetupTools::codeShown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !setupTools.computingCode(); }, 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1);
    // The accessible description holds the bare code, while the label's text has a heading line in
    // front of it.
    return setupTools.controls().lblSetupCode->accessibleDescription();
}

// The same code taken on this thread.
QString codeNow(WindowRig& rig)
{
    // A fresh cache means nothing is taken over from the window's work, so the result is an
    // independent value to compare with.
    korvan::engine::PrintCache cache;
    const auto setup =
        korvan::engine::takeSetup(rig.window->model().cat(), rig.session.files(), cache, 1);
    return QString::fromStdString(korvan::engine::setupCode(setup));
}

} // namespace

TEST(SetupTools, everyControlIsNamedReachableAndFollowsTheSelection)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "Arm", {.files = {{"a.fbi", "a"}}});
    WindowRig rig(game);
    rig.load();
    const auto& t = tools(rig);
    // The element type is spelled out because the controls are of different widget classes. Each
    // needs an object name, a name for screen readers and a place in the Tab order.
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.cboProfile, t.cmdProfileSaveAs, t.cmdProfileRename,
                                         t.cmdProfileDelete, t.lblSetupCode}) {
        EXPECT_FALSE(w->objectName().isEmpty());
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0) << w->objectName().toStdString();
    }
    for (QAction* a : {t.mnuFShareSetup, t.mnuFCompareSetup, t.mnuFRestoreRemoved})
        EXPECT_FALSE(a->objectName().isEmpty());
    // The code is asked for outright, both here and after the click, so that each shownCode() has
    // a request to wait for.
    rig.window->setupTools().refreshCode();
    const QString before = shownCode(rig);
    EXPECT_EQ(before.size(), 12);
    rig.selectTab("Races");
    rig.click("Arm");
    rig.window->setupTools().refreshCode();
    EXPECT_NE(shownCode(rig), before);
}

// A release whose code takes a while: archives of many pieces.
void slowRelease(GameFolder& game, const std::string& name)
{
    game.release(ReleaseKind::Race, name, {.files = {{"a.fbi", "a"}}});
    std::vector<korvan::conflict::HpiWriteEntry> entries;
    // Sixteen files of 1 MiB each give 16 MiB to read through.
    for (int f = 0; f < 16; ++f) {
        std::string bytes(1 << 20, '\0');
        // The multiplication scatters the values so that the data is no plain run of one byte. For
        // the first file, i = 0 gives 0, and i = 1 gives 2654435761 >> 13 = 324027, whose low byte
        // is 187.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 2654435761u + static_cast<unsigned>(f)) >> 13);
        entries.push_back({"units\\u" + std::to_string(f) + ".fbi", bytes, false});
    }
    // The archive goes into the folder of the release made above. As in any helper, a failed
    // ASSERT ends this function and not the test that called it.
    ASSERT_TRUE(korvan::conflict::writeHpi(game.path("Korvan/Race-" + name + "/big.ufo"), entries,
                                           korvan::conflict::HpiWriteOptions{}));
}

TEST(SetupTools, theCodeIsTakenOffTheWindowThreadAndAnOlderOneIsNeverShown)
{
    GameFolder game;
    slowRelease(game, "Arm");
    WindowRig rig(game);
    rig.load();
    const auto& t = tools(rig);
    auto& setupTools = rig.window->setupTools();
    // Taken while no race is chosen, this is the code the first request would give, and so the one
    // that must not turn up later.
    const QString empty = codeNow(rig);
    setupTools.refreshCode();
    // The window's thread is free at once, and the label tells what is going on.
    EXPECT_TRUE(setupTools.computingCode());
    EXPECT_TRUE(t.lblSetupCode->text().contains(QStringLiteral("computing")));
    // While a code is being worked out the description is empty, so an old code cannot be read out
    // as the current one.
    EXPECT_TRUE(t.lblSetupCode->accessibleDescription().isEmpty());

    // Changed while the first code is being taken: only the second is ever shown.
    rig.selectTab("Races");
    rig.click("Arm");
    EXPECT_TRUE(t.lblSetupCode->text().contains(QStringLiteral("computing")));
    // This second request overtakes the first, which may still be running for the selection
    // without Arm.
    setupTools.refreshCode();
    const QString chosen = codeNow(rig);
    // Were the two codes equal, the next check could not tell the right one from the outdated one.
    ASSERT_NE(chosen, empty);
    EXPECT_EQ(shownCode(rig), chosen);
    EXPECT_EQ(t.lblSetupCode->text(), QStringLiteral("Setup code:\n") + chosen);
}

TEST(SetupTools, closingTheWindowWhileACodeIsTakenWaitsForIt)
{
    GameFolder game;
    slowRelease(game, "Arm");
    // Arm is chosen from the start, so the code has to go through the big archive.
    game.file("Korvan/KVN-Sel/selRaces.txt", "Arm\r\n");
    WindowRig rig(game);
    rig.load();
    rig.window->setupTools().refreshCode();
    // If the code were already finished, the close below would have nothing to wait for and the
    // test would prove nothing.
    ASSERT_TRUE(rig.window->setupTools().computingCode());
    // Destroying the window is the close under test: it has to return only when the thread is done
    // with what belongs to the window.
    rig.window.reset();
    // Nothing posted to the window is left to run, and the thread left its cache whole.
    QCoreApplication::processEvents();
    korvan::engine::PrintCache cache;
    cache.load(game.taDir());
    // Entries read back from the game folder show that the work was finished and saved, not
    // dropped halfway.
    EXPECT_GT(cache.size(), 0u);
}

TEST(SetupTools, aProfileSavedAndChosenChangesTheTicksOnly)
{
    GameFolder game;
    game.release(ReleaseKind::Race, "Arm", {.files = {{"a.fbi", "a"}}});
    game.release(ReleaseKind::Race, "Core", {.files = {{"c.fbi", "c"}}});
    WindowRig rig(game);
    rig.load();
    const auto& t = tools(rig);
    // Without a chosen profile there is nothing to rename.
    EXPECT_FALSE(t.cmdProfileRename->isEnabled());
    rig.selectTab("Races");
    rig.click("Arm");
    rig.host.expectText(std::string("Night"), "Please Enter The Name Of The Profile:");
    t.cmdProfileSaveAs->click();
    // The box has one entry even without any profile, so the new one makes two and sits at index
    // 1.
    ASSERT_EQ(t.cboProfile->count(), 2);
    EXPECT_EQ(t.cboProfile->currentText(), QStringLiteral("Night"));

    // The second click on Arm takes its tick away again, so that only Core is marked and the
    // selection differs from the saved profile.
    rig.click("Arm");
    rig.click("Core");
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Core"});
    const auto before = game.contentSnapshot();
    t.cboProfile->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test sends it by hand.
    emit t.cboProfile->activated(1);
    EXPECT_EQ(rig.marked(), std::vector<std::string>{"Arm"});
    EXPECT_EQ(rig.ui().txtSelRaces->text().toStdString(), "1 3rd Party Races Selected");
    auto after = game.contentSnapshot();
    // Choosing a profile changes the ticks in the window, but the folder's contents must match the
    // snapshot from before.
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
    // Both sharing and comparing get the same path, so the file just written is the one compared,
    // and with nothing changed in between the setups must be identical.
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
    // One release was removed, so one item is offered, and 0 is its index.
    setupTools.chooseItem = [](const QStringList& items) {
        EXPECT_EQ(items.size(), 1);
        return 0;
    };
    setupTools.controls().mnuFRestoreRemoved->trigger();
    // The file's content is checked and not just its presence, and the list must show the race
    // again without a reload.
    EXPECT_EQ(game.read("Korvan/Race-Arm/a.fbi"), "a");
    EXPECT_EQ(rig.ui().lstList->count(), 1);
    EXPECT_EQ(rig.host.messages.back().rfind("Put back: Race \"Arm\"", 0), 0u);
}

// The profile's name box and the comparison's viewer word what the core gave them as messages
// in the person's language, the names and lines as written.
TEST(SetupTools, theNameBoxAndTheComparisonAreWordedInGerman)
{
    using korvan::Message;
    using korvan::MsgId;
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/korvan_de.qm")));
    QCoreApplication::installTranslator(&translator);
    korvan::ui::QtHost host;
    QString title, label;
    // askText() blocks while its box is up, so the handler is armed first. It copies the texts
    // out, as the box is not at hand afterwards, and rejects it, which gives askText() an empty
    // result.
    korvan::test::onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        label = box->labelText();
        box->reject();
    });
    // The %1 belongs to the profile's name and must come through as written, not be filled in as a
    // place of the message.
    EXPECT_FALSE(host.askText(Message(MsgId::ProfileRenamePrompt, "Night %1"),
                              Message(MsgId::ProfileRenameTitle), "Night %1"));
    EXPECT_EQ(title.toStdString(), "Profil umbenennen");
    EXPECT_EQ(label.toStdString(),
              "Bitte geben Sie den neuen Namen für das Profil „Night %1“ ein:");

    QString caption, heading, text;
    korvan::test::onNextModal([&](QWidget* w) {
        auto* viewer = qobject_cast<korvan::ui::frmShowReadme*>(w);
        ASSERT_NE(viewer, nullptr);
        caption = viewer->windowTitle();
        heading = viewer->controls().lblWhat->text();
        text = viewer->controls().txtReadme->toPlainText();
        viewer->reject();
    });
    const Message lines(MsgId::Sequence,
                        Message(MsgId::CompareOtherContents,
                                korvan::engine::namedRelease(ReleaseKind::Race, "Arm")),
                        "\r\n", Message(MsgId::CompareFileDiffers, "arm.ufo:units\\arm.fbi"),
                        "\r\n");
    host.showText(Message(MsgId::CompareTitle), Message(MsgId::CompareHeading), lines);
    // The translator works for the whole application, so it is taken out before the checks and
    // later tests get English again. The texts were already copied while it was in place.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(heading.toStdString(), "Was von der Setup-Datei abweicht:");
    EXPECT_EQ(caption.toStdString(), "Mit einer Setup-Datei vergleichen");
    // The message's "\r\n" breaks come back from the text box as plain "\n".
    EXPECT_EQ(text.toStdString(),
              "anderer Inhalt: Race „Arm“\n  weicht ab: arm.ufo:units\\arm.fbi\n");
}
