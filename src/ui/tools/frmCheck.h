// "Check Game Folder...": the game folder compared with its baseline, what appeared,
// disappeared or changed since, and a new baseline on request.
#pragma once

#include "host/Message.h"

#include <QDialog>
#include <string>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace korvan::ui {

class frmCheck : public QDialog
{
    Q_OBJECT
public:
    struct Controls
    {
        QLabel* lblWhat = nullptr;
        QPlainTextEdit* txtReport = nullptr;
        QPushButton* cmdRebase = nullptr;
        QPushButton* cmdDone = nullptr;
    };

    // `taDir` is the game folder, `selfProgram` the running program (the cleaner keeps it).
    frmCheck(std::string taDir, std::string selfProgram, QWidget* parent = nullptr);
    const Controls& controls() const { return ui_; }

    // The menu entry "Check Game Folder..." in `menu`, opening the window on the folder that
    // `taDir` names when it is chosen.
    static QAction* addMenuEntry(QMenu* menu, QWidget* parent, const std::string& taDir,
                                 const std::string& selfProgram);

public slots:
    void cmdRebase_Click();
    void cmdDone_Click();

private:
    void createWidgets();
    void connectWidgets();
    void refresh(const Message& before = Message(MsgId::Empty));

    Controls ui_;
    std::string taDir_, selfProgram_;
};

} // namespace korvan::ui
