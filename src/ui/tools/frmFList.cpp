/*
 * Runs the file lister over the TA directory while the dialog is being constructed and shows the
 * resulting tree in a read-only box. The constructor builds the widgets first because loadList()
 * writes into them, and the listing is finished when it returns. Failures to write the list are
 * told through the host of the file operations, which also receives the clipboard text. The dialog
 * keeps only a reference to those file operations, so they must outlive it.
 */
#include "ui/tools/frmFList.h"

#include "ui/tools/MessageText.h"
#include "ui/tools/TextCodec.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvan::ui {

frmFList::frmFList(const fs::FileOps& files, const std::string& taDir, QWidget* parent,
                   const std::string& listFile)
    : QDialog(parent), files_(files)
{
    // An empty path stays an empty string, by which createWidgets() picks the text that names
    // "FileList.txt".
    createWidgets(listFile.empty() ? QString() : nativeFromProgramPath(listFile));
    connectWidgets();
    loadList(taDir, listFile);
}

void frmFList::createWidgets(const QString& listFile)
{
    setObjectName(QStringLiteral("frmFList"));
    setWindowTitle(tr("TA File Lister"));

    ui_.lblInfo = new QLabel(
        listFile.isEmpty()
            ? tr("This window lists all the files in your TA directory.  A copy of this "
                 "output is saved to \"FileList.txt\" in your TA directory: please "
                 "include that file with any bug report.")
            : tr("This window lists all the files in your TA directory.  A copy of this "
                 "output is saved to \"%1\": please include that file with any bug report.")
                  .arg(listFile),
        this);
    ui_.lblInfo->setObjectName(QStringLiteral("lblInfo"));
    ui_.lblInfo->setAlignment(Qt::AlignCenter);
    ui_.lblInfo->setWordWrap(true);

    ui_.txtFList = new QPlainTextEdit(QStringLiteral("(TA File List)\n"), this);
    ui_.txtFList->setObjectName(QStringLiteral("txtFList"));
    ui_.txtFList->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui_.txtFList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui_.txtFList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A listing to read and copy, not to edit.
    ui_.txtFList->setReadOnly(true);
    QFont mono;
    mono.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono")});
    mono.setStyleHint(QFont::TypeWriter);
    // QFontInfo describes the font really matched, not the one asked for. If none of the families
    // is installed and the substitute is proportional, the system's fixed font is taken.
    if (!QFontInfo(mono).fixedPitch())
        mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ui_.txtFList->setFont(mono);

    ui_.cmdClipboard = new QPushButton(tr("Copy To Clipboard"), this);
    ui_.cmdClipboard->setObjectName(QStringLiteral("cmdClipboard"));
    ui_.cmdClipboard->setMinimumWidth(209);

    ui_.cmdDone = new QPushButton(tr("Done"), this);
    ui_.cmdDone->setObjectName(QStringLiteral("cmdDone"));
    ui_.cmdDone->setMinimumWidth(105);
    ui_.cmdDone->setDefault(true);

    // The listing takes what room the window is given; it opens at its designed size.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->addWidget(ui_.lblInfo);
    page->addWidget(ui_.txtFList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui_.cmdClipboard);
    buttons->addStretch(1);
    buttons->addWidget(ui_.cmdDone);
    page->addLayout(buttons);
    resize(617, 401);
}

void frmFList::connectWidgets()
{
    connect(ui_.cmdClipboard, &QPushButton::clicked, this, &frmFList::cmdClipboard_Click);
    connect(ui_.cmdDone, &QPushButton::clicked, this, &frmFList::cmdDone_Click);
}

void frmFList::loadList(const std::string& taDir, const std::string& listFile)
{
    ui_.txtFList->clear();
    // The target has to be set before run(), which does the listing; without a target the lister
    // keeps its own path.
    engine::FileLister lister(files_, taDir);
    if (!listFile.empty())
        lister.writeTo(listFile);
    const bool written = lister.run();
    // Kept in a member because the lister ends with this method, while outOfSpace() may be asked
    // later.
    outOfSpace_ = lister.outOfSpace();
    // The window is not shown while it lists, so the tree goes in whole at the end.
    QString shown = fromCoreLines(lister.screenText());
    // The tree is names as they are; only the closing note of a cut list is a text of ours.
    const Message note(MsgId::ListOutOfSpace);
    // The lister's text ends with the English note and a line feed. Both are cut off and the
    // translated note is put back with a new line feed; a text that ends otherwise is shown
    // unchanged.
    const QString cut = fromCore(english(note)) + QLatin1Char('\n');
    if (outOfSpace_ && shown.endsWith(cut))
        shown = shown.left(shown.size() - cut.size()) + trMessage(note) + QLatin1Char('\n');
    ui_.txtFList->setPlainText(shown);
    // Told after the box is filled, so the tree can still be read and copied when the file could
    // not be written.
    if (!written)
        files_.host().tell(Message(MsgId::ListNotWritten,
                                   platform::shownPath(lister.fileListPath()),
                                   lister.fileFailure()));
}

void frmFList::cmdClipboard_Click()
{
    // Taken from the box, so the copy has the closing note as translated, not the lister's own
    // text.
    files_.host().setClipboard(toCoreLines(ui_.txtFList->toPlainText()));
}

void frmFList::cmdDone_Click()
{
    accept();
}

} // namespace korvan::ui
