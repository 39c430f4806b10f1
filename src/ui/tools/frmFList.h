// The file lister: lists the TA directory into "FileList.txt" while it loads and shows the
// same tree, for a problem report.
#pragma once

#include "engine/FileLister.h"
#include "fs/FileOps.h"

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korvan::ui {

class frmFList : public QDialog
{
    Q_OBJECT
public:
    struct Controls
    {
        QLabel* lblInfo = nullptr;
        QPlainTextEdit* txtFList = nullptr;
        QPushButton* cmdClipboard = nullptr;
        QPushButton* cmdDone = nullptr;
    };

    // Lists the TA directory while loading (the caller shows the working window around
    // this) into `listFile` (a program path; empty: "FileList.txt" in the TA directory);
    // tells when the list could not be written.
    frmFList(const fs::FileOps& files, const std::string& taDir, QWidget* parent = nullptr,
             const std::string& listFile = {});

    const Controls& controls() const { return ui_; }
    bool outOfSpace() const { return outOfSpace_; }

public slots:
    void cmdClipboard_Click();
    void cmdDone_Click();

private:
    void createWidgets(const QString& listFile);
    void connectWidgets();
    void loadList(const std::string& taDir, const std::string& listFile);

    const fs::FileOps& files_;
    Controls ui_;
    bool outOfSpace_ = false;
};

} // namespace korvan::ui
