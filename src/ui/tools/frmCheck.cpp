/*
 * Shows in a modal dialog how the game folder differs from its stored baseline and lets the person
 * take a new one. Opening the dialog runs the check at once, and taking a baseline runs it again,
 * so the report follows the folder's state at that moment. The menu entry builds a fresh dialog
 * each time it is chosen.
 */
#include "ui/tools/frmCheck.h"

#include "engine/FolderBaseline.h"
#include "host/Host.h"
#include "ui/tools/MessageText.h"
#include "ui/tools/TextCodec.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvan::ui {

// Order matters: connecting and the first report both use the widgets made before them. The
// strings are the dialog's own copies.
frmCheck::frmCheck(std::string taDir, std::string selfProgram, QWidget* parent)
    : QDialog(parent), taDir_(std::move(taDir)), selfProgram_(std::move(selfProgram))
{
    createWidgets();
    connectWidgets();
    refresh();
}

void frmCheck::createWidgets()
{
    setObjectName(QStringLiteral("frmCheck"));
    setWindowTitle(tr("Check Game Folder"));
    resize(640, 420);
    auto* layout = new QVBoxLayout(this);
    ui_.lblWhat = new QLabel(tr("What changed in the game folder since its baseline"), this);
    ui_.lblWhat->setObjectName(QStringLiteral("lblWhat"));
    ui_.txtReport = new QPlainTextEdit(this);
    ui_.txtReport->setObjectName(QStringLiteral("txtReport"));
    ui_.txtReport->setReadOnly(true);
    ui_.txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui_.txtReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ui_.cmdRebase = new QPushButton(tr("New Baseline"), this);
    ui_.cmdRebase->setObjectName(QStringLiteral("cmdRebase"));
    ui_.cmdDone = new QPushButton(tr("Close"), this);
    ui_.cmdDone->setObjectName(QStringLiteral("cmdDone"));
    ui_.cmdDone->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui_.cmdRebase);
    buttons->addStretch();
    buttons->addWidget(ui_.cmdDone);
    layout->addWidget(ui_.lblWhat);
    layout->addWidget(ui_.txtReport, 1);
    layout->addLayout(buttons);
}

void frmCheck::connectWidgets()
{
    connect(ui_.cmdRebase, &QPushButton::clicked, this, &frmCheck::cmdRebase_Click);
    connect(ui_.cmdDone, &QPushButton::clicked, this, &frmCheck::cmdDone_Click);
}

// Runs the check anew and replaces the whole report. Sequence joins its parts without a separator,
// so before must bring its own line breaks.
void frmCheck::refresh(const Message& before)
{
    const engine::FolderCheck check = engine::checkGameFolder(taDir_, selfProgram_);
    ui_.txtReport->setPlainText(trMessage(Message(MsgId::Sequence, before, check.text(taDir_))));
}

// A failure is reported in the same place as a success, with the check repeated below it. The two
// CR LF pairs leave one blank line between.
void frmCheck::cmdRebase_Click()
{
    const auto taken = engine::takeBaseline(taDir_);
    refresh(Message(MsgId::Sequence,
                    taken ? Message(MsgId::BaselineTaken, *taken)
                          : Message(MsgId::BaselineNotTaken, taken.failure()),
                    "\r\n\r\n"));
}

void frmCheck::cmdDone_Click()
{
    accept();
}

QAction* frmCheck::addMenuEntry(QMenu* menu, QWidget* parent, const std::string& taDir,
                                const std::string& selfProgram)
{
    QAction* entry = menu->addAction(tr("&Check Game Folder..."));
    entry->setObjectName(QStringLiteral("mnuUcheck"));
    // The game folder is known only once the start has found it: read it when chosen.
    const std::string* folder = &taDir;
    const std::string* self = &selfProgram;
    QObject::connect(entry, &QAction::triggered, parent, [parent, folder, self] {
        frmCheck window(*folder, *self, parent);
        window.exec();
    });
    return entry;
}

} // namespace korvan::ui
