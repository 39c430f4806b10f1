// The main window: the tab strip and the release list on the left, the information panel
// on the right, the setup summary and the commands below, the menu bar. It holds the
// window's model, runs its routines and mirrors it after every call.
#pragma once

#include "engine/MainModel.h"
#include "engine/Session.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace korvan::ui {

class ClickLabel;
class SetupTools;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // One pointer per control, each widget's objectName the member's name.
    struct Controls
    {
        QTabBar* tspMain = nullptr;
        QLabel* lblList = nullptr;
        QLineEdit* txtFilter = nullptr;   // narrows the list to entries holding its text
        QLabel* lblFilterCount = nullptr; // "12 of 303"
        QListWidget* lstList = nullptr;
        QLabel* lblAbout = nullptr;
        QPlainTextEdit* txtAbout = nullptr;
        ClickLabel* lblEditAbout = nullptr;
        QLabel* lblCCodes = nullptr;
        QLineEdit* txtCCodes = nullptr;
        ClickLabel* lblEditCCodes = nullptr;
        ClickLabel* lblRename = nullptr;
        QPushButton* cmdReadme = nullptr;
        QPushButton* cmdExplore = nullptr;
        QPushButton* cmdRemove = nullptr;
        QPushButton* cmdAdd = nullptr;
        QPushButton* cmdHelp = nullptr;
        QGroupBox* fraCurrSetup = nullptr;
        QLabel* lblSelTC = nullptr;
        QLineEdit* txtSelTC = nullptr;
        QLabel* lblSelAI = nullptr;
        QLineEdit* txtSelAI = nullptr;
        QLabel* lblSelRace = nullptr;
        QLineEdit* txtSelRaces = nullptr;
        QLabel* lblSelMods = nullptr;
        QLineEdit* txtSelMods = nullptr;
        QLabel* lblSelMaps = nullptr;
        QLineEdit* txtSelMaps = nullptr;
        QLabel* lblSelUnits = nullptr;
        QLineEdit* txtSelUnits = nullptr;
        QPushButton* cmdGo = nullptr;
        QPushButton* cmdRevert = nullptr;
        QPushButton* cmdClean = nullptr;

        QMenu* mnuMain = nullptr;
        QAction* mnuFLaunch = nullptr;
        QAction* mnuFRevert = nullptr;
        QAction* mnuFExitKVN = nullptr;
        QMenu* mnuUtilities = nullptr;
        QAction* mnuUfilelister = nullptr;
        QAction* mnuUconverter = nullptr;
        QAction* mnuUarchive = nullptr; // "Install From Archive..."
        QAction* mnuUundoClean = nullptr;
        QMenu* mnuMenuModifier = nullptr;
        QAction* mnuMMenable = nullptr;
        QAction* mnuMMsettings = nullptr;
        QAction* mnuMMsmall = nullptr;
        QAction* mnuMMcompress = nullptr;
        QMenu* mnuSettings = nullptr;
        QAction* mnuFCweapon = nullptr;
        QAction* mnuFCunit = nullptr;
        QAction* mnuFCbuild = nullptr;
        QMenu* mnuHelp = nullptr;
        QAction* mnuHKVNHelp = nullptr;
        QAction* mnuHAboutKVN = nullptr;

        // The list and the release links by keyboard.
        QMenu* mnuRelease = nullptr;
        QAction* mnuRFilter = nullptr;
        QAction* mnuRRename = nullptr;
        QAction* mnuREditAbout = nullptr;
        QAction* mnuREditCCodes = nullptr;
        QAction* mnuRNextTab = nullptr;
        QAction* mnuRPrevTab = nullptr;
        // What the last click changed beyond itself (a total conversion's fresh start).
        QLabel* lblNotice = nullptr;
    };

    explicit frmMain(engine::Session& session, QWidget* parent = nullptr);
    ~frmMain() override;

    const Controls& controls() const { return ui_; }
    // The profile box, the setup code and the setup menu entries.
    SetupTools& setupTools() { return *setupTools_; }
    engine::MainModel& model() { return *model_; }
    engine::Session& session() { return session_; }

    // The startup: title, heights, colour, shown, Init, the first lists. EndProgram when
    // the program must end at once (the caller then ends it; nothing has been applied).
    engine::Next Form_Load(const std::string& programFolder, const std::string& arguments);

    // The import windows, opened modally: the add wizard for a short kind word ("TC" ...
    // "Unit") and the TAM release converter with its notice. Replaced by tests.
    std::function<void(const std::string& kindWord)> openAddWizard;
    std::function<void()> openTamConverter;
    // Where the file lister writes its list (a native path, the suggestion first); nothing
    // when the person cancels. Replaced by tests.
    std::function<std::optional<QString>(const QString& suggested)> askFileListPath;
    // Ends the process at once, without the window's closing steps (set by the tests).
    std::function<void()> endProgram;

    // Has the run ended (launch, exit, restart)? Nothing is done after that.
    bool ending() const { return ending_; }

public slots:
    void tspMain_Click();
    void lstList_Click();
    void cmdGo_Click();
    void cmdRevert_Click();
    void cmdClean_Click();
    void cmdAdd_Click();
    void cmdExplore_Click();
    void cmdRemove_Click();
    void cmdReadme_Click();
    void cmdHelp_Click();
    void lblRename_Click();
    void lblEditAbout_Click();
    void lblEditCCodes_Click();
    void mnuFLaunch_Click();
    void mnuFRevert_Click();
    void mnuFExitKVN_Click();
    void mnuUfilelister_Click();
    void mnuUconverter_Click();
    void mnuUarchive_Click();
    void mnuUundoClean_Click();
    void mnuMMenable_Click();
    void mnuMMsmall_Click();
    void mnuMMcompress_Click();
    void mnuFCweapon_Click();
    void mnuHKVNHelp_Click();
    void mnuHAboutKVN_Click();
    void mnuRFilter_Click();
    // The next (+1) or previous (-1) release tab, round the end.
    void stepTab(int step);

    // The window's size, position and last tab, kept per game folder in the data directory
    // ("KVN-Sel\window.ini"); restored at the start, written when the run ends.
    QString windowStateFile() const;
    void saveWindowState() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Downloads dropped on the window open the add wizard filled in from each.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A release installed from its download: the lists show it at once.
    void releasesAdded();
    // One wizard after the other for the downloads, the window locked meanwhile.
    void installDownloads(const QStringList& archives);
    void createWidgets();
    void createMenus();
    void createReleaseMenu();
    // Accessible names and buddies: what a screen reader says for each control.
    void nameControls();
    // The list's click, and what choosing a total conversion unticked, told in the window.
    void clickEntry(int row);
    void connectWidgets();
    void roundHeights();
    void reserveCaptionWidths();
    void restoreWindowState();
    void applyFilter();
    // The tab strip shows the model's tab (signals blocked).
    void showModelTab();
    // Runs a routine that may apply the setup, with nothing but the log taking input.
    engine::Next runLocked(const std::function<engine::Next()>& routine);
    void lstList_ItemChanged(QListWidgetItem* item);
    std::vector<QWidget*> controlWidgets() const;
    // Shows the model's state and the catalogue's in the widgets.
    void mirror();
    // Mirrors, then ends the program when a routine said so.
    void finish(engine::Next next);
    // No command runs while an apply or an install is under way or the run has ended.
    bool busy() const;
    void lstList_CurrentChanged(int row);

    engine::Session& session_;
    std::unique_ptr<engine::MainModel> model_;
    Controls ui_;
    SetupTools* setupTools_ = nullptr; // a child of the window
    bool loaded_ = false;              // the startup has run to its end
    bool mirroring_ = false;
    bool ending_ = false;
    bool installing_ = false; // downloads are read or installed
};

} // namespace korvan::ui
