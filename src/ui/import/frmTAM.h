// The TAM release converter: step 1 chooses the TAM type and the kind of the new release,
// step 2 the package's data file, which is then converted; step 3 lists the files added.
// Its rules and the conversions are the core's TamWizard; this window shows them.
#pragma once

#include "fs/FileOps.h"
#include "import/TamWizard.h"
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
class QListWidget;
class QPushButton;

namespace korvan::ui {

class frmTAM : public QDialog
{
    Q_OBJECT
public:
    struct Controls
    {
        QGroupBox* fra1step = nullptr;
        QLabel* lbl1TAMtype = nullptr;
        QComboBox* cbo1TAMtype = nullptr;
        QLabel* lbl1KVNtype = nullptr;
        QComboBox* cbo1KVNtype = nullptr;
        QPushButton* cmd1Prev = nullptr;
        QPushButton* cmd1Next = nullptr;
        QGroupBox* fra2step = nullptr;
        QLineEdit* txt2Loc = nullptr;
        QPushButton* cmd2Browse = nullptr;
        QPushButton* cmd2Prev = nullptr;
        QPushButton* cmd2Next = nullptr;
        QGroupBox* fra3step = nullptr;
        QLabel* lbl3info = nullptr;
        QListWidget* lst3files = nullptr;
        QPushButton* cmd3prev = nullptr;
        QPushButton* cmd3next = nullptr;
    };

    // The wizard as loaded: nothing chosen, step 1.
    frmTAM(const fs::FileOps& files, const std::string& taDir, QWidget* parent = nullptr);

    // The menu command: tells the notice that TAM releases are not supported, then shows
    // the converter modally. Tells.
    static void run(const fs::FileOps& files, const std::string& taDir, QWidget* parent);

    const Controls& controls() const { return ui_; }
    const importer::TamWizard& wizard() const { return wizard_; }
    // The open dialog `cdgTAM` of "Browse..." (replaced by tests).
    void setOpenFileDialog(OpenFileDialog dialog) { openFile_ = std::move(dialog); }

    void GotoStep(std::int16_t stepNum);

public slots:
    void cmd1Prev_Click();
    void cmd1Next_Click();
    void cmd2Browse_Click();
    void cmd2Prev_Click();
    void cmd2Next_Click();
    void cmd3prev_Click();
    void cmd3next_Click();

private:
    void createWidgets();
    void connectWidgets();
    void push();
    void pull();
    template <class Action> void act(Action action);

    importer::TamWizard wizard_;
    Controls ui_;
    int shownStep_ = 0;
    std::vector<std::pair<QWidget*, int>> steps_;
    OpenFileDialog openFile_ = runOpenFileDialog;
    // The data file as chosen, to show its native path rather than the program path.
    std::string chosenProgramPath_;
    QString chosenNativePath_;
};

} // namespace korvan::ui
