/*
 * Brings downloads, chosen or dropped, to the add wizard. One pattern list serves both the open
 * dialog's filter and the check on dropped files. Each path goes through readArchive(), which
 * yields a plan or tells why there is none, and installFromArchives() runs one modal wizard per
 * plan. ArchivePanel offers the same choice inside the wizard: it only asks for a path and shows a
 * listing, while its owner does the reading.
 */
#include "ui/import/ArchiveImport.h"

#include "ui/import/frmAdd.h"
#include "ui/tools/TextCodec.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace korvan::ui {

namespace {

// Each entry must start with "*", since looksLikeDownload() drops that first character to get the
// ending.
const char* const kPatterns[] = {"*.zip", "*.7z",      "*.rar",    "*.tar",     "*.tar.gz",
                                 "*.tgz", "*.tar.bz2", "*.tar.xz", "*.tar.zst", "*.ufo",
                                 "*.hpi", "*.ccx",     "*.gp3",    "*.gpf"};

bool looksLikeDownload(const QString& path)
{
    // "*.tar.gz" is tested as the ending ".tar.gz", in upper or lower case.
    for (const char* pattern : kPatterns)
        if (path.endsWith(QString::fromLatin1(pattern + 1), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

OpenFileRequest archiveFileRequest()
{
    QStringList patterns;
    for (const char* pattern : kPatterns)
        patterns << QString::fromLatin1(pattern);
    OpenFileRequest request;
    request.objectName = QStringLiteral("cdgArchive");
    request.title = QCoreApplication::translate("korvan::ui::ArchivePanel", "Install From Archive");
    request.filter = QCoreApplication::translate("korvan::ui::ArchivePanel",
                                                 "Release Downloads (%1);;All Files (*)")
                         .arg(patterns.join(u' '));
    return request;
}

QStringList droppedArchives(const QMimeData* mime)
{
    QStringList archives;
    if (!mime || !mime->hasUrls())
        return archives;
    for (const QUrl& url : mime->urls()) {
        // Empty for a URL that is no local file, such as a web link, which is then passed over.
        const QString path = url.toLocalFile();
        // A folder can carry an archive's ending too, so the path must also be a file on disk.
        if (!path.isEmpty() && looksLikeDownload(path) && QFileInfo(path).isFile())
            archives << path;
    }
    return archives;
}

std::optional<importer::ArchivePlan> readArchive(const fs::FileOps& files,
                                                 const QString& nativePath)
{
    auto read =
        importer::readDownload(files.host(), programPathFromNative(nativePath), archiveScanOptions);
    if (!read.plan && !read.cancelled)
        files.host().tell(
            Message(MsgId::ArchiveCannotBeInstalled, toCore(nativePath), std::move(read.said)));
    // The plan is a member of read, so without the move it would be copied.
    return std::move(read.plan);
}

void installFromArchives(engine::Session& session, const QStringList& archives, QWidget* parent,
                         const std::function<void()>& added)
{
    for (const QString& path : archives) {
        auto plan = readArchive(session.files(), path);
        if (!plan)
            continue;
        // The kind is read from the plan here, before the next line moves the plan away.
        frmAdd wizard(session.files(), session.cat().taDir, plan->kind.kind, parent);
        wizard.takeArchive(std::move(*plan));
        wizard.exec();
        // Asks installed() and not the dialog's result: a wizard cancelled at step 2 or 3 has
        // already put the files in place.
        if (wizard.installed() && added)
            added();
    }
}

ArchivePanel::ArchivePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fra1Archive"));
    cmd1Archive = new QPushButton(tr("From Archive..."), this);
    cmd1Archive->setObjectName(QStringLiteral("cmd1Archive"));
    cmd1Archive->setToolTip(tr("Install the release straight from its download"));
    cmd1Archive->setAutoDefault(true); // Enter on it chooses; once chosen the focus moves on
    lst1Files = new QListWidget(this);
    lst1Files->setObjectName(QStringLiteral("lst1Files"));
    lst1Files->setFixedHeight(110);
    lst1Files->setVisible(false);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(cmd1Archive, 0, Qt::AlignLeft);
    box->addWidget(lst1Files);
}

void ArchivePanel::showListing(const std::vector<std::string>& lines)
{
    lst1Files->clear();
    for (const auto& line : lines)
        lst1Files->addItem(fromCore(line));
    // Measured before the list changes its visibility; its fixed height keeps the number of lines
    // out of the sum.
    const int before = sizeHint().height();
    lst1Files->setVisible(!lines.empty());
    // Drops the layout's cached size, so the next sizeHint() counts the list as it is now.
    layout()->invalidate();
    // The wizard has a fixed size: it grows (or shrinks) by what the list takes.
    QWidget* dialog = window();
    // Showing the list adds its 110 pixels and the spacing; a second filled listing changes
    // nothing. A panel that is its own window is left alone.
    if (const int change = sizeHint().height() - before; change != 0 && dialog != this)
        dialog->setFixedHeight(dialog->height() + change);
}

std::optional<QString> ArchivePanel::choose()
{
    return openFile(archiveFileRequest(), window());
}

} // namespace korvan::ui
