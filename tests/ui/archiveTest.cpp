// Installing from downloads in the window: a drop on the main window and the add wizard's
// "From Archive..." button.
#include "ArchiveMaker.h"
#include "GameFolder.h"
#include "ScriptedHost.h"
#include "engine/Session.h"
#include "ui/import/ArchiveImport.h"
#include "ui/import/frmAdd.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace korvan::ui;
using korvan::catalogue::ReleaseKind;
using korvan::test::GameFolder;
using korvan::test::PackFormat;
using korvan::test::PackItem;
using korvan::test::ScriptedHost;

namespace {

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
    GameFolder game;
    ScriptedHost host;
    korvan::engine::Session session{host};
    session.runLockWait = std::chrono::milliseconds(0);
    session.selfProgram = game.taDir() + "\\korvan";
    frmMain window(session);
    window.endProgram = [] {};
    ASSERT_EQ(window.Form_Load(game.taDir(), ""), korvan::engine::Next::Continue);
    const std::string zip = raceZip(game);

    QString kindShown, nameShown, aboutShown;
    QStringList listed;
    auto* poll = new QTimer(&window);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* wizard = qobject_cast<frmAdd*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        poll->stop();
        const auto& c = wizard->controls();
        kindShown = c.cbo1Type->currentText();
        nameShown = c.txt1Name->text();
        aboutShown = c.txt1About->toPlainText();
        auto* files = wizard->findChild<QListWidget*>(QStringLiteral("lst1Files"));
        for (int i = 0; files && i < files->count(); ++i)
            listed << files->item(i)->text();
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
    EXPECT_EQ(ui.lstList->findItems(QStringLiteral("Core Prime"), Qt::MatchExactly).size(), 1);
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
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString((game.root() / "notes.txt").string())),
                  QUrl(QStringLiteral("https://example.org/x.zip"))});
    EXPECT_TRUE(droppedArchives(&mime).isEmpty());
}

TEST(ArchiveWindow, wizardButtonTakesADownload)
{
    GameFolder game;
    ScriptedHost host;
    korvan::fs::FileOps files{host};
    const std::string zip = raceZip(game);
    frmAdd wizard(files, game.taDir(), ReleaseKind::Map);
    auto* panel = wizard.controls().fra1Archive;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->cmd1Archive->text().toStdString(), "From Archive...");
    EXPECT_FALSE(panel->lst1Files->isVisibleTo(&wizard));
    OpenFileRequest asked;
    panel->openFile = [&](const OpenFileRequest& request, QWidget*) -> std::optional<QString> {
        asked = request;
        return QString::fromStdString(zip);
    };
    panel->cmd1Archive->click();
    EXPECT_EQ(asked.title.toStdString(), "Install From Archive");
    EXPECT_EQ(wizard.controls().cbo1Type->currentText().toStdString(), "Race");
    EXPECT_TRUE(panel->lst1Files->isVisibleTo(&wizard));
    wizard.controls().cmd1Next->click();
    EXPECT_TRUE(wizard.installed());
    EXPECT_TRUE(game.exists("Korvan/Race-Core Prime/info.txt"));
}

} // namespace
