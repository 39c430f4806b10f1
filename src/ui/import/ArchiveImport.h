// Installing releases from their downloads in the window: the open dialog and the drop on
// the main window lead to the add wizard, filled in from each download; the wizard's own
// step 1 has a panel that takes a download and lists the files it will install.
#pragma once

#include "engine/Session.h"
#include "import/ArchiveInstall.h"
#include "ui/import/OpenFileDialog.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QMimeData;
class QPushButton;

namespace korvan::ui {

// The open dialog's request for a download.
OpenFileRequest archiveFileRequest();

// The local files of a drop that look like downloads (by their extension).
QStringList droppedArchives(const QMimeData* mime);

// How downloads are read before their wizard opens (tests show the progress at once).
inline importer::ScanOptions archiveScanOptions;

// Reads a download under the working window, or with its progress in the log window when
// that takes long (closing it cancels: nothing, and nothing told); tells why when it cannot
// be read. The caller keeps its own controls from being used meanwhile.
std::optional<importer::ArchivePlan> readArchive(const fs::FileOps& files,
                                                 const QString& nativePath);

// One add wizard after the other, each filled in from its download; a download that cannot
// be read is told and passed over, a wizard cancelled goes on with the next download.
// `added` runs after each release added, so the lists show it before the next wizard opens.
void installFromArchives(engine::Session& session, const QStringList& archives, QWidget* parent,
                         const std::function<void()>& added);

// Step 1's download panel: the button that chooses one, and the files it will install.
class ArchivePanel : public QWidget
{
    Q_OBJECT
public:
    explicit ArchivePanel(QWidget* parent = nullptr);

    QPushButton* cmd1Archive = nullptr;
    QListWidget* lst1Files = nullptr;
    // The open dialog (replaced by tests).
    OpenFileDialog openFile = runOpenFileDialog;

    // Shows the files to install and the entries refused; an empty listing hides the list.
    void showListing(const std::vector<std::string>& lines);
    // Asks for a download; nothing when cancelled.
    std::optional<QString> choose();
};

} // namespace korvan::ui
