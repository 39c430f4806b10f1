// The preview of the setup before anything moves: the clashes with their decisions (set
// here per pair of releases), the weapon IDs the setup's archives share, and the whole plan.
#pragma once

#include "engine/Session.h"

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace korvan::ui {

class frmPreview : public QDialog
{
    Q_OBJECT
public:
    struct Controls
    {
        QLabel* lblSummary = nullptr;
        QTabWidget* tabPreview = nullptr;
        QTableWidget* tblClashes = nullptr;
        QTableWidget* tblWeapons = nullptr;
        QPlainTextEdit* txtPlan = nullptr;
        QCheckBox* chkRemember = nullptr;
        QPushButton* cmdOK = nullptr;
        QPushButton* cmdCancel = nullptr;
    };

    // Builds the preview of the session's selection (nothing is asked or moved).
    explicit frmPreview(engine::Session& session, QWidget* parent = nullptr);
    const Controls& controls() const { return ui_; }

    // The decision column's choices for a row: 0 ask, 1 the first release, 2 the second.
    static constexpr int kAsk = 0, kFirst = 1, kSecond = 2;

    // The whole plan in the person's language (the "Whole Plan" tab).
    static QString planText(const engine::SetupPreview& preview);

public slots:
    // Keeps the changed decisions: as rules with "remember" ticked, else for the next
    // apply only.
    void cmdOK_Click();

private:
    void createWidgets();
    void connectWidgets();
    void fill();
    void pairChanged(int row, int choice);

    struct Pair
    {
        catalogue::ReleaseRef first, second;
        int initial = kAsk;
        int chosen = kAsk;
        bool hadRule = false;
    };
    int pairOf(const engine::ClashDecision& clash);

    engine::Session& session_;
    engine::SetupPreview preview_;
    std::vector<Pair> pairs_;
    std::vector<int> rowPair_; // table row -> pair
    Controls ui_;
};

} // namespace korvan::ui
