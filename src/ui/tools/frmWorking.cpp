#include "ui/tools/frmWorking.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace korvan::ui {

namespace {

constexpr int kClientWidth = 393;
constexpr int kClientHeight = 155;
constexpr int kCircle = 17;
// The right and bottom turning points, and the left and top ones.
constexpr int kRightLimit = 368;
constexpr int kBottomLimit = 128;
constexpr int kNearLimit = 16;
// "As often as the platform allows" would move the circle once per pump of the work, far
// too fast to follow on a fast machine; this keeps it smooth and visible.
constexpr int kTickMs = 15;

// A filled circle in the window-text colour.
class Circle : public QWidget
{
public:
    explicit Circle(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::WindowText));
        p.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

frmWorking::frmWorking(QWidget* parent)
    : QFrame(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    createWidgets();
    connectWidgets();
}

void frmWorking::createWidgets()
{
    setObjectName(QStringLiteral("frmWorking"));
    setWindowTitle(tr("Working..."));
    setFixedSize(kClientWidth, kClientHeight);
    // The thin border of a window without a title bar.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);

    QFont big = font();
    big.setPointSizeF(27.75);
    big.setBold(true);
    ui_.lblWorking1 = new QLabel(tr("Working..."), this);
    ui_.lblWorking1->setObjectName(QStringLiteral("lblWorking1"));
    ui_.lblWorking1->setGeometry(32, 32, 331, 45);
    ui_.lblWorking2 = new QLabel(tr("Please Wait."), this);
    ui_.lblWorking2->setObjectName(QStringLiteral("lblWorking2"));
    ui_.lblWorking2->setGeometry(32, 80, 331, 45);
    for (QLabel* label : {ui_.lblWorking1, ui_.lblWorking2}) {
        label->setFont(big);
        label->setAlignment(Qt::AlignCenter);
    }

    ui_.shpMove = new Circle(this);
    ui_.shpMove->setObjectName(QStringLiteral("shpMove"));
    ui_.shpMove->setGeometry(kStart.x(), kStart.y(), kCircle, kCircle);

    ui_.tmrMove = new QTimer(this);
    ui_.tmrMove->setObjectName(QStringLiteral("tmrMove"));
    ui_.tmrMove->setInterval(kTickMs);
    ui_.tmrMove->start();
}

void frmWorking::connectWidgets()
{
    connect(ui_.tmrMove, &QTimer::timeout, this, &frmWorking::tmrMove_Timer);
}

QPoint frmWorking::circlePos() const
{
    return ui_.shpMove->pos();
}

void frmWorking::tmrMove_Timer()
{
    QPoint p = ui_.shpMove->pos();
    switch (state_) {
    case 1:
        p.rx() += kStep;
        if (p.x() >= kRightLimit)
            state_ = 2;
        break;
    case 2:
        p.ry() += kStep;
        if (p.y() >= kBottomLimit)
            state_ = 3;
        break;
    case 3:
        p.rx() -= kStep;
        if (p.x() < kNearLimit)
            state_ = 4;
        break;
    default:
        p.ry() -= kStep;
        if (p.y() < kNearLimit)
            state_ = 1;
        break;
    }
    // The move repaints when the work next lets events run; a pump of its own here would
    // run the work's events from inside a timer tick.
    ui_.shpMove->move(p);
}

void frmWorking::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Over the middle of the window it belongs to, else of the screen.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = over ? over->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}

void frmWorking::unload()
{
    unloading_ = true;
    close();
}

void frmWorking::closeEvent(QCloseEvent* event)
{
    if (unloading_)
        event->accept();
    else
        event->ignore();
}

} // namespace korvan::ui
