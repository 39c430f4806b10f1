// The remembered clash answers: one line per rule, turned round or forgotten one at a time, or
// all forgotten at once.
#pragma once

#include "engine/Session.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace korvan::ui {

class frmConflictRules : public QDialog
{
    Q_OBJECT
public:
    struct Controls
    {
        QListWidget* lstRules = nullptr;
        QPushButton* cmdForget = nullptr;
        QPushButton* cmdFlip = nullptr; // the rule turned round: its loser wins
        QPushButton* cmdForgetAll = nullptr;
        QPushButton* cmdClose = nullptr;
    };

    explicit frmConflictRules(engine::Session& session, QWidget* parent = nullptr);
    const Controls& controls() const { return ui_; }

public slots:
    void cmdForget_Click();
    void cmdFlip_Click();
    void cmdForgetAll_Click();

private:
    void createWidgets();
    void connectWidgets();
    void fill();
    // Forgets or turns round the rule of the selected row; false when no row is selected.
    bool changeSelectedRule(bool (catalogue::ConflictRules::*change)(const catalogue::ReleaseRef&,
                                                                     const catalogue::ReleaseRef&));

    engine::Session& session_;
    Controls ui_;
};

} // namespace korvan::ui
