// Installing from downloads in the window: a drop on the main window and the add wizard's
// "From Archive..." button.
#include "ArchiveMaker.h"
#include "GameFolder.h"
#include "ScriptedHost.h"
#include "conflict/HpiWriter.h"
#include "engine/Session.h"
#include "ui/import/ArchiveImport.h"
#include "ui/import/frmAdd.h"
#include "ui/main/frmMain.h"
#include "ui/tools/QtHost.h"
#include "ui/tools/frmShowReadme.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace korvan::ui;
using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;
using korvan::test::PackFormat;
using korvan::test::PackItem;
using korvan::test::ScriptedHost;

namespace {

// The main window after a start on a fresh game folder, as the drop tests need it.
struct StartedWindow
{
    // The order of these members is a rule: the session is built from the host and the window from
    // the session, and members are built from top to bottom. They are destroyed in the opposite
    // order, so the window goes while its session and host still exist.
    GameFolder game;
    ScriptedHost host;
    korvan::engine::Session session{host};
    frmMain window{session};

    bool load()
    {
        session.runLockWait = std::chrono::milliseconds(0);
        session.selfProgram = game.taDir() + "\\korvan-gui";
        // An empty function takes the place of ending the program, so a run that finishes in the
        // window leaves the test process alive.
        window.endProgram = [] {};
        return window.Form_Load(game.taDir(), "") == korvan::engine::Next::Continue;
    }
};

// The entries share one top folder, which the wizard is expected to drop from the listed paths.
// The content must be proposed as a Race called Core Prime, info.txt supplies the about text, and
// the link to "/" is the entry that must be refused. Several tests check these exact names, so a
// changed entry means changed expectations there.
std::string raceZip(GameFolder& game)
{
    const auto file = game.root() / "downloads" / "Core Prime.zip";
    korvan::test::writeArchive(
        file, PackFormat::Zip,
        {{.path = "Core Prime/units/CORPCOM.fbi", .bytes = "c"},
         {.path = "Core Prime/gamedata/sidedata.tdf", .bytes = "s"},
         {.path = "Core Prime/info.txt", .bytes = "The Prime"},
         {.path = "Core Prime/evil", .kind = PackItem::Symlink, .linkTarget = "/"}});
    return file.string();
}

TEST(ArchiveWindow, droppedDownloadOpensTheFilledWizardAndShowsInTheListAtOnce)
{
    StartedWindow started;
    ASSERT_TRUE(started.load());
    GameFolder& game = started.game;
    frmMain& window = started.window;
    const std::string zip = raceZip(game);

    QString kindShown, nameShown, aboutShown;
    QStringList listed;
    // The wizard is modal and runs its own event loop inside the processEvents calls below, so the
    // test reaches it through a timer. Whatever the checks need is copied into the strings above,
    // because the checks run after the wizard has closed.
    auto* poll = new QTimer(&window);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* wizard = qobject_cast<frmAdd*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        // Stopped before the clicks, since they can run further events and a second tick would
        // then press the buttons of the same wizard again.
        poll->stop();
        const auto& c = wizard->controls();
        kindShown = c.cbo1Type->currentText();
        nameShown = c.txt1Name->text();
        aboutShown = c.txt1About->toPlainText();
        auto* files = wizard->findChild<QListWidget*>(QStringLiteral("lst1Files"));
        for (int i = 0; files && i < files->count(); ++i)
            listed << files->item(i)->text();
        // The first Next already installs the files, as wizardButtonTakesADownload checks. The
        // other two go through the remaining steps so that the wizard's modal loop can end and the
        // wait below can go on.
        c.cmd1Next->click();
        c.cmd2Next->click();
        c.cmd3next->click();
    });
    poll->start();

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(zip))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // The wizard opens once the drop has ended.
    for (int i = 0; i < 500 && !game.exists("Korvan/Race-Core Prime/info.txt"); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();

    EXPECT_EQ(kindShown.toStdString(), "Race");
    EXPECT_EQ(nameShown.toStdString(), "Core Prime");
    EXPECT_EQ(aboutShown.toStdString(), "The Prime\n");
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("units\\CORPCOM.fbi"),
                           QStringLiteral("gamedata\\sidedata.tdf"), QStringLiteral("info.txt"),
                           QStringLiteral("Not installed: Core Prime/evil: a link")}));
    EXPECT_TRUE(game.exists("Korvan/Race-Core Prime/units/CORPCOM.fbi"));

    const auto& ui = window.controls();
    for (int i = 0; i < ui.tspMain->count(); ++i)
        if (ui.tspMain->tabText(i) == QStringLiteral("Races"))
            ui.tspMain->setCurrentIndex(i);
    const auto found = ui.lstList->findItems(QStringLiteral("Core Prime"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Ready to be ticked like any race.
    EXPECT_TRUE(found[0]->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(found[0]->flags() & Qt::ItemIsEnabled);
}

// A drop as the desktop delivers it: to the window at a point over `target`, which hands it
// to the widget there. Browsers and some file managers send the addresses as text as well.
void dropOn(QWidget* window, QWidget* target, const QStringList& files)
{
    QMimeData mime;
    QList<QUrl> urls;
    QStringList text;
    for (const QString& f : files) {
        urls << QUrl::fromLocalFile(f);
        text << urls.back().toString();
    }
    mime.setUrls(urls);
    mime.setText(text.join(u'\n'));
    // rect().center() is in the target's own coordinates, so it is mapped to the window's. For a
    // target of 100 by 20 pixels at (30, 40) the centre is (49, 9), and the event goes to (79,
    // 49).
    const QPointF at = target->mapTo(window, target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Sent to the QWindow and not to the widget, so that Qt itself finds the child under the
    // point, and a child that takes drops for itself can get in the way. windowHandle() is null
    // until the native window exists, so callers show the window first.
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    EXPECT_TRUE(enter.isAccepted()) << target->objectName().toStdString();
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &drop);
}

TEST(ArchiveWindow, severalDroppedDownloadsOpenOneWizardAfterTheOther)
{
    StartedWindow started;
    ASSERT_TRUE(started.load());
    GameFolder& game = started.game;
    ScriptedHost& host = started.host;
    frmMain& window = started.window;
    window.show();
    const auto& ui = window.controls();
    for (int i = 0; i < ui.tspMain->count(); ++i)
        if (ui.tspMain->tabText(i) == QStringLiteral("Races"))
            ui.tspMain->setCurrentIndex(i);

    const QString race = QString::fromStdString(raceZip(game));
    const auto dl = game.root() / "downloads";
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the drop. Four files go in, with broken.zip in second place: a failure in the middle must
    // not stop the files after it, which leaves three wizards.
    std::ofstream(dl / "broken.zip", std::ios::binary) << "no archive at all";
    std::ofstream(dl / "Lakes.ufo", std::ios::binary)
        << korvan::conflict::buildHpi({{.path = "maps\\Lakes.tnt", .bytes = "tnt"}}, {});
    korvan::test::writeArchive(dl / "Tanks.zip", PackFormat::Zip,
                               {{.path = "units/armtank.fbi", .bytes = "t"}});
    const QStringList dropped = {race, QString::fromStdString((dl / "broken.zip").string()),
                                 QString::fromStdString((dl / "Lakes.ufo").string()),
                                 QString::fromStdString((dl / "Tanks.zip").string())};

    // Each wizard as it comes up: what it proposes, and what the races list shows meanwhile.
    struct Seen
    {
        std::string kind, name;
        bool racesListed;
    };
    std::vector<Seen> seen;
    // A QPointer turns null when its wizard is deleted. A later wizard allocated at the same
    // address is then still seen as new, which a plain pointer would miss.
    QPointer<frmAdd> current;
    auto* poll = new QTimer(&window);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* wizard = qobject_cast<frmAdd*>(QApplication::activeModalWidget());
        if (!wizard || wizard == current)
            return;
        current = wizard;
        const auto& c = wizard->controls();
        // Recorded before the clicks, which install and close the wizard and so would change what
        // is read here. The count is taken after this entry, so size 2 means the wizard for Lakes:
        // the race comes first and broken.zip gets none.
        seen.push_back(
            {c.cbo1Type->currentText().toStdString(), c.txt1Name->text().toStdString(),
             !ui.lstList->findItems(QStringLiteral("Core Prime"), Qt::MatchExactly).isEmpty()});
        if (seen.size() == 2) { // the map is not wanted after all
            c.cmd1Prev->click();
            return;
        }
        c.cmd1Next->click();
        c.cmd2Next->click();
        c.cmd3next->click();
    });
    poll->start();

    // On the filter box, which would otherwise take the addresses as text.
    dropOn(&window, ui.txtFilter, dropped);
    for (int i = 0; i < 1000 && !game.exists("Korvan/Unit-Tanks/units/armtank.fbi"); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    poll->stop();

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind + " " + seen[0].name, "Race Core Prime");
    EXPECT_FALSE(seen[0].racesListed);
    EXPECT_EQ(seen[1].kind + " " + seen[1].name, "Map Lakes");
    EXPECT_TRUE(seen[1].racesListed); // the first release shows before the next wizard
    EXPECT_EQ(seen[2].kind + " " + seen[2].name, "Unit Tanks");
    EXPECT_TRUE(ui.txtFilter->text().isEmpty());
    EXPECT_TRUE(game.exists("Korvan/Race-Core Prime/units/CORPCOM.fbi"));
    EXPECT_FALSE(game.exists("Korvan/Map-Lakes"));
    EXPECT_TRUE(game.exists("Korvan/Unit-Tanks/units/armtank.fbi"));
    // The download that is no archive is told and passed over.
    bool toldBroken = false;
    for (const auto& m : host.messages)
        toldBroken |= m.find("broken.zip\" cannot be installed") != std::string::npos;
    EXPECT_TRUE(toldBroken);
}

// A download listed by decompressing it whole, large enough to be read in several pieces.
std::string bigRace(GameFolder& game, PackFormat format)
{
    // 3 << 20 is 3145728 bytes, and because they do not compress, the archive stays about as
    // large. info.txt comes after them, so a reader that goes through the archive in order reaches
    // it once the big entry is behind it.
    const auto file = game.root() / "downloads" /
                      (std::string("Big Race.") + korvan::test::packFormatName(format));
    korvan::test::writeArchive(
        file, format,
        {{.path = "units/BIGCOM.fbi", .bytes = "c"},
         {.path = "anims/big.gaf", .bytes = korvan::test::incompressibleBytes(3 << 20)},
         {.path = "info.txt", .bytes = "read after the big file"}});
    return file.string();
}

// Tests read every download with its progress shown from the first piece.
struct ProgressAtOnce
{
    // These options are shared by the whole program, so they are put back to their defaults on
    // destruction. The tests declare this object first; it is therefore destroyed last, and the
    // setting covers the window's entire life.
    ProgressAtOnce() { archiveScanOptions.progressAfter = std::chrono::milliseconds(0); }
    ~ProgressAtOnce() { archiveScanOptions = {}; }
};

TEST(ArchiveWindow, closingTheLogWhileADroppedDownloadIsReadOpensNoWizardAndGoesOn)
{
    ProgressAtOnce atOnce;
    StartedWindow started;
    ASSERT_TRUE(started.load());
    GameFolder& game = started.game;
    ScriptedHost& host = started.host;
    frmMain& window = started.window;
    window.show();
    const QString big = QString::fromStdString(bigRace(game, PackFormat::TarGz));
    const auto tanks = game.root() / "downloads" / "Tanks.zip";
    korvan::test::writeArchive(tanks, PackFormat::Zip,
                               {{.path = "units/armtank.fbi", .bytes = "t"}});
    const auto before = game.snapshot();

    bool lockedWhileRead = false;
    // The host calls this while work is running. The heading test limits the close to the reading
    // of Big Race, so the Tanks download and its install go on. The lock is noted before logClose,
    // which cancels the read.
    host.onPump = [&] {
        if (host.logVisible() && host.logHeading.find("Big Race") != std::string::npos) {
            lockedWhileRead = !window.controls().lstList->isEnabled();
            host.logClose();
        }
    };
    std::vector<std::string> wizards;
    auto* poll = new QTimer(&window);
    poll->setInterval(5);
    QPointer<frmAdd> current;
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* wizard = qobject_cast<frmAdd*>(QApplication::activeModalWidget());
        if (!wizard || wizard == current)
            return;
        current = wizard;
        wizards.push_back(wizard->controls().txt1Name->text().toStdString());
        wizard->controls().cmd1Next->click();
        wizard->controls().cmd2Next->click();
        wizard->controls().cmd3next->click();
    });
    poll->start();
    dropOn(&window, window.controls().lstList, {big, QString::fromStdString(tanks.string())});
    for (int i = 0; i < 1000 && !game.exists("Korvan/Unit-Tanks/units/armtank.fbi"); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    poll->stop();

    EXPECT_EQ(wizards, std::vector<std::string>{"Tanks"});
    EXPECT_TRUE(lockedWhileRead);
    EXPECT_TRUE(window.controls().lstList->isEnabled());
    EXPECT_FALSE(host.progress.empty());
    for (const auto& m : host.messages) // a cancel is not told
        EXPECT_EQ(m.find("Big Race"), std::string::npos) << m;
    // erase returns the next iterator, so the loop header has no step of its own and no entry is
    // skipped. rfind with start 0 is a test for the prefix: what Tanks installed is taken out, and
    // the rest has to match the first snapshot, with nothing left behind by the cancelled read.
    auto after = game.snapshot();
    for (auto it = after.begin(); it != after.end();)
        it = it->first.rfind("Korvan/Unit-Tanks/", 0) == 0 ? after.erase(it) : ++it;
    EXPECT_EQ(after, before);
}

// The real log window over the wizard while "From Archive..." reads a solid 7z.
TEST(ArchiveWindow, closingTheLogWhileTheWizardReadsADownloadLeavesTheWizardAsItWas)
{
    ProgressAtOnce atOnce;
    GameFolder game;
    korvan::ui::QtHost host;
    korvan::fs::FileOps files{host};
    const std::string big = bigRace(game, PackFormat::SevenZip);
    frmAdd wizard(files, game.taDir(), ReleaseKind::Map);
    auto* panel = wizard.controls().fra1Archive;
    panel->openFile = [&](const OpenFileRequest&, QWidget*) -> std::optional<QString> {
        return QString::fromStdString(big);
    };
    bool progressShown = false, stepLocked = false;
    QString told;
    auto* poll = new QTimer(&wizard);
    poll->setInterval(0); // at every pump of the read
    QObject::connect(poll, &QTimer::timeout, [&] {
        // An open message box would hold exec() without end, so it is accepted and its text kept.
        // The check below wants that text empty, since closing the log during a read is not
        // reported.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* log = qobject_cast<frmShowReadme*>(w); log && log->isVisible()) {
                // Both states are read before close(), which cancels the read and lets the step
                // unlock. A QProgressBar with both ends at 0 shows just a busy state, so a maximum
                // above 0 means there was an amount to measure against.
                progressShown = log->controls().prgProgress->maximum() > 0;
                stepLocked = !wizard.controls().cmd1Next->isEnabled();
                log->close();
            }
    });
    poll->start();
    // Runs once exec() has started its loop. click() returns when the read is over, and reject()
    // then ends exec(), which would otherwise wait for a person.
    QTimer::singleShot(0, &wizard, [&] {
        panel->cmd1Archive->click();
        wizard.reject();
    });
    wizard.exec();
    poll->stop();

    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(stepLocked);
    EXPECT_TRUE(told.isEmpty()) << told.toStdString();
    // exec() has returned and the wizard is hidden, so isVisible() would be false in any case;
    // isVisibleTo() tells whether the list itself is switched on.
    EXPECT_FALSE(panel->lst1Files->isVisibleTo(&wizard));
    EXPECT_EQ(wizard.controls().cbo1Type->currentText().toStdString(), "Map");
    EXPECT_TRUE(wizard.controls().txt1Name->text().isEmpty());
    EXPECT_TRUE(wizard.controls().cmd1Next->isEnabled());
    EXPECT_FALSE(wizard.installed());
}

TEST(ArchiveWindow, utilitiesMenuHasTheInstallEntryAndOtherDropsAreIgnored)
{
    GameFolder game;
    ScriptedHost host;
    korvan::engine::Session session{host};
    frmMain window(session);
    auto* item = window.findChild<QAction*>(QStringLiteral("mnuUarchive"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(window.controls().mnuUtilities->actions().contains(item));
    EXPECT_EQ(item->text().toStdString(), "&Install From Archive...");

    game.file("notes.txt", "n");
    QMimeData mime;
    // One address is a local file that is no archive, the other ends in .zip but is not local.
    // Each must be turned down.
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString((game.root() / "notes.txt").string())),
                  QUrl(QStringLiteral("https://example.org/x.zip"))});
    EXPECT_TRUE(droppedArchives(&mime).isEmpty());
}

// The add wizard opened on a game folder, with a race's download beside it.
struct WizardWithDownload
{
    GameFolder game;
    ScriptedHost host;
    korvan::fs::FileOps files{host};
    const std::string zip = raceZip(game);
    frmAdd wizard{files, game.taDir(), ReleaseKind::Map};
};

TEST(ArchiveWindow, wizardButtonTakesADownload)
{
    WizardWithDownload rig;
    auto& [game, host, files, zip, wizard] = rig;
    auto* panel = wizard.controls().fra1Archive;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->cmd1Archive->text().toStdString(), "From Archive...");
    EXPECT_FALSE(panel->lst1Files->isVisibleTo(&wizard));
    OpenFileRequest asked;
    panel->openFile = [&](const OpenFileRequest& request, QWidget*) -> std::optional<QString> {
        asked = request;
        return QString::fromStdString(rig.zip);
    };
    panel->cmd1Archive->click();
    EXPECT_EQ(asked.title.toStdString(), "Install From Archive");
    EXPECT_EQ(wizard.controls().cbo1Type->currentText().toStdString(), "Race");
    EXPECT_TRUE(panel->lst1Files->isVisibleTo(&wizard));
    wizard.controls().cmd1Next->click();
    EXPECT_TRUE(wizard.installed());
    EXPECT_TRUE(game.exists("Korvan/Race-Core Prime/info.txt"));
}

// By keyboard: once a download is chosen, Enter goes on (it does not choose again), and the
// second step says the files are in place already.
TEST(ArchiveWindow, enterAfterTheDownloadInstallsItAndTheNextStepSaysItIsDone)
{
    WizardWithDownload rig;
    auto& [game, host, files, zip, wizard] = rig;
    wizard.show();
    // focusWidget() is null while no window of the program is active, so the focus checks need the
    // wizard to be the active window first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    auto* panel = wizard.controls().fra1Archive;
    int chosen = 0;
    panel->openFile = [&](const OpenFileRequest&, QWidget*) -> std::optional<QString> {
        ++chosen;
        return QString::fromStdString(rig.zip);
    };
    panel->cmd1Archive->setFocus();
    QTest::keyClick(panel->cmd1Archive, Qt::Key_Return);
    ASSERT_EQ(chosen, 1);
    // Choosing the file has to move the focus to cmd1Next. If it stayed on cmd1Archive, the second
    // Return would open the choice again and chosen would become 2.
    ASSERT_EQ(QApplication::focusWidget(), wizard.controls().cmd1Next);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(chosen, 1) << "Enter did not open the file dialog again";
    EXPECT_TRUE(wizard.installed());
    EXPECT_EQ(QApplication::focusWidget(), wizard.controls().cmd2Next);
    EXPECT_NE(wizard.controls().lbl2Where->text().indexOf(QStringLiteral("nothing more to unpack")),
              -1);
}

// The real progress window over the modal wizard: it shows the unpacking, and closing it
// cancels the install, leaves nothing and keeps the wizard in step 1 for another try.
TEST(ArchiveWindow, closingTheProgressWindowOverTheWizardCancelsTheInstall)
{
    GameFolder game;
    korvan::ui::QtHost host;
    korvan::fs::FileOps files{host};
    std::vector<PackItem> items;
    // Forty files of 20000 bytes make 800000 bytes to unpack, enough pieces to be stopped between
    // two of them. The letters repeat after 26, so m0 and m26 are both filled with 'a'.
    for (int i = 0; i < 40; ++i)
        items.push_back({.path = "maps/m" + std::to_string(i) + ".tnt",
                         .bytes = std::string(20000, static_cast<char>('a' + i % 26))});
    const auto zip = game.root() / "downloads" / "Many Maps.zip";
    korvan::test::writeArchive(zip, PackFormat::Zip, items);
    std::string error;
    auto plan = korvan::importer::scanArchive(korvan::platform::toProgramPath(zip), error);
    ASSERT_TRUE(plan) << error;

    frmAdd wizard(files, game.taDir(), ReleaseKind::Map);
    wizard.takeArchive(std::move(*plan));
    int filesWhenClosed = -1;
    bool progressShown = false;
    QString told;
    auto* poll = new QTimer(&wizard);
    poll->setInterval(0); // at every pump of the install, however fast it goes
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
            return;
        }
        auto* log = wizard.findChild<frmShowReadme*>();
        // -1 means not closed yet, so the count and the close happen on one tick and later ticks
        // leave the window alone.
        if (filesWhenClosed < 0 && log && log->isVisible()) {
            progressShown = log->controls().prgProgress->maximum() > 0;
            int n = 0;
            for (const auto& e : std::filesystem::recursive_directory_iterator(game.root()))
                n += e.is_regular_file() && e.path().extension() == ".tnt";
            filesWhenClosed = n;
            log->close();
        }
    });
    poll->start();
    QTimer::singleShot(0, &wizard, [&] {
        // The first click returns after the cancelled install with the wizard still in step 1,
        // where cmd1Prev ends it and lets exec() return.
        wizard.controls().cmd1Next->click();
        wizard.controls().cmd1Prev->click(); // "Cancel" once the install has come back
    });
    wizard.exec();
    poll->stop();

    // Closed half-way, with files in the temporary folder already.
    EXPECT_GT(filesWhenClosed, 0);
    EXPECT_LT(filesWhenClosed, 40);
    EXPECT_TRUE(progressShown);
    EXPECT_NE(told.indexOf(QStringLiteral("cancelled")), -1) << told.toStdString();
    EXPECT_FALSE(wizard.installed());
    EXPECT_FALSE(game.exists("Korvan/Map-Many Maps"));
    for (const auto& e : std::filesystem::directory_iterator(game.root() / "Korvan"))
        EXPECT_EQ(e.path().filename().string().find("Installing"), std::string::npos) << e.path();
}

} // namespace
