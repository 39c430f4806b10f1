// The working window: "Working..." and "Please Wait." with a dot that runs round its edge
// while long work lets pending events run. It has no title bar and no close button.
#pragma once

#include <QFrame>
#include <QPoint>

class QLabel;
class QTimer;

namespace korvan::ui {

class frmWorking : public QFrame
{
    Q_OBJECT
public:
    struct Controls
    {
        QLabel* lblWorking1 = nullptr;
        QLabel* lblWorking2 = nullptr;
        QWidget* shpMove = nullptr;
        QTimer* tmrMove = nullptr;
    };

    // The circle's start and the corners of its path.
    static constexpr QPoint kStart{8, 8};
    static constexpr int kStep = 8;

    explicit frmWorking(QWidget* parent = nullptr);

    const Controls& controls() const { return ui_; }
    // The direction the circle moves: 1 right, 2 down, 3 left, 4 up.
    int state() const { return state_; }
    QPoint circlePos() const;

    // Closes the window (a close by the person is refused).
    void unload();

public slots:
    // One step of the animation.
    void tmrMove_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();

    Controls ui_;
    int state_ = 1;
    bool unloading_ = false;
};

} // namespace korvan::ui
