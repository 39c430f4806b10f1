// The add-release wizard: step 1 makes the release folder from a kind, a display name and
// an about text, step 2 shows the folder to install the files into, step 3 adds codes and
// a readme. Its rules are the core's AddWizard; this window shows them.
#pragma once

#include "catalogue/ReleaseKind.h"
#include "fs/FileOps.h"
#include "import/AddWizard.h"
#include "ui/import/OpenFileDialog.h"

#include <QDialog>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvan::ui {

class ArchivePanel;
class ClickLabel;

class frmAdd : public QDialog
{
    Q_OBJECT
public:
    struct Controls
    {
        QGroupBox* fraS1 = nullptr;
        QLabel* lbl1Type = nullptr;
        QComboBox* cbo1Type = nullptr;
        QLabel* lbl1Name = nullptr;
        QLineEdit* txt1Name = nullptr;
        QLabel* lbl1About = nullptr;
        QPlainTextEdit* txt1About = nullptr;
        QPushButton* cmd1Prev = nullptr;
        QPushButton* cmd1Next = nullptr;
        QGroupBox* fraS2 = nullptr;
        QLabel* lbl2Where = nullptr;
        QLineEdit* txt2Where = nullptr;
        ClickLabel* lbl2Copy = nullptr;
        QPushButton* cmd2Prev = nullptr;
        QPushButton* cmd2Next = nullptr;
        QGroupBox* fraS3 = nullptr;
        QLabel* lbl3CCodes = nullptr;
        QLineEdit* txt3CCodes = nullptr;
        QLabel* lbl3ReadMe = nullptr;
        QLineEdit* txt3ReadMe = nullptr;
        QPushButton* cmd3Browse = nullptr;
        QPushButton* cmd3prev = nullptr;
        QPushButton* cmd3next = nullptr;
        ArchivePanel* fra1Archive = nullptr; // step 1's download: "From Archive..."
    };

    // The wizard for the kind of the selected tab: caption "Add A " + kind, the kind box on
    // it, name and about text empty, step 1. The opener shows it modally.
    frmAdd(const fs::FileOps& files, const std::string& taDir, catalogue::ReleaseKind kind,
           QWidget* parent = nullptr);

    const Controls& controls() const { return ui_; }
    const importer::AddWizard& wizard() const { return wizard_; }
    // The open dialog of "Browse..." (replaced by tests).
    void setOpenFileDialog(OpenFileDialog dialog) { openFile_ = std::move(dialog); }

    // A download as the release's source: step 1 filled in from it, its files listed.
    void takeArchive(importer::ArchivePlan plan);
    // Was a download installed by this wizard?
    bool installed() const { return installed_; }

    // Arranges the controls for a step: the current one enabled, earlier ones greyed, later
    // ones hidden.
    void GotoStep(std::int16_t stepNum);

public slots:
    void cmd1Prev_Click();
    void cmd1Next_Click();
    void txt1Name_LostFocus();
    void lbl2Copy_Click();
    void cmd2Prev_Click();
    void cmd2Next_Click();
    void cmd3Browse_Click();
    void cmd3prev_Click();
    void cmd3next_Click();
    void cmd1Archive_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();
    // The boxes into the wizard's fields, and its fields and step back onto the window.
    void push();
    void pull();
    template <class Action> void act(Action action);

    const fs::FileOps& files_;
    importer::AddWizard wizard_;
    Controls ui_;
    std::vector<std::pair<QWidget*, int>> steps_;
    OpenFileDialog openFile_ = runOpenFileDialog;
    std::string pushedReadMe_;
    bool installed_ = false;
    int shownStep_ = 0;
};

} // namespace korvan::ui
