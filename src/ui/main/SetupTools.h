// What the main window offers on whole setups: the "Profile" box above the tabs, the setup
// code beside the Launch button, and the menu entries "Share Setup...", "Compare With a
// Setup File..." and "Restore Removed Release...". Kept apart from frmMain, which only places
// these controls and calls selectionShown() after each of its routines.
#pragma once

#include "engine/MainModel.h"
#include "engine/SetupFile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QThread;
class QTimer;
class QWidget;

namespace korvan::ui {

class SetupTools : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        QGroupBox* fraProfile = nullptr;
        QComboBox* cboProfile = nullptr;
        QPushButton* cmdProfileSaveAs = nullptr;
        QPushButton* cmdProfileRename = nullptr;
        QPushButton* cmdProfileDelete = nullptr;
        QLabel* lblSetupCode = nullptr;
        QAction* mnuFShareSetup = nullptr;
        QAction* mnuFCompareSetup = nullptr;
        QAction* mnuFRestoreRemoved = nullptr;
    };

    SetupTools(engine::MainModel& model, QWidget* window);
    // Waits for a code being taken: it only reads files, and its thread must not outlive
    // the window.
    ~SetupTools() override;
    const Controls& controls() const { return ui_; }

    // The menu entries, in `menu` (the window owns the actions).
    void addMenuEntries(QMenu* menu);
    // After each routine of the window: the code follows a changed selection (a moment
    // later, so a run of clicks takes it once).
    void selectionShown();
    // Starts taking the code of the selection as it stands, on a thread of its own; the
    // label says "computing" until that code is shown (tests call it at once; the window
    // waits for the timer).
    void refreshCode();
    bool computingCode() const { return worker_ != nullptr; }

    // A file to write (save) or read, "" when none was chosen; a file dialog unless replaced.
    std::function<QString(bool save)> chooseFile;
    // The row of `items` chosen, -1 for none; a list dialog unless replaced.
    std::function<int(const QStringList& items)> chooseItem;
    // The window mirrors its model after the selection was replaced.
    std::function<void()> selectionReplaced;

signals:
    // The code of the latest selection asked for is shown.
    void codeShown(const QString& code);

public slots:
    void cboProfile_Activated(int index);
    void cmdProfileSaveAs_Click();
    void cmdProfileRename_Click();
    void cmdProfileDelete_Click();
    void mnuFShareSetup_Click();
    void mnuFCompareSetup_Click();
    void mnuFRestoreRemoved_Click();

private:
    void fillProfiles(const std::string& current);
    std::string currentProfile() const;
    std::string selectionKey() const;
    // The current selection's setup, the cache loaded first and saved after.
    engine::Setup takeHere(engine::PrintCache& cache);
    // One code taken at a time: a selection changed meanwhile is taken when it ends.
    void startCode();
    void codeTaken(quint64 request, const QString& code);

    engine::MainModel& model_;
    QWidget* window_;
    Controls ui_;
    QTimer* codeTimer_ = nullptr;
    std::string shownKey_;
    QThread* worker_ = nullptr;
    quint64 wanted_ = 0; // the latest request; the codes of earlier ones are dropped
    quint64 started_ = 0;
};

} // namespace korvan::ui
