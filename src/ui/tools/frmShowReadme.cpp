/*
 * Shows either a finished text or a log that grows while work goes on, with an optional progress
 * bar. Appended text and progress are only noted at first; flushSoon() decides whether to draw
 * them now or leave them to a timer, so a fast caller does not redraw the box for each line.
 * Starting a new document or log throws away text still waiting from the one before. The widgets
 * have no layout object and are placed by Form_Resize().
 */
#include "ui/tools/frmShowReadme.h"

#include "ui/tools/TextCodec.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace korvan::ui {

namespace {
constexpr int kClientWidth = 627;
constexpr int kClientHeight = 336;
constexpr int kMargin = 8;
constexpr int kFlushMs = 50;
} // namespace

frmShowReadme::frmShowReadme(QWidget* parent) : QDialog(parent)
{
    createWidgets();
    connectWidgets();
}

void frmShowReadme::createWidgets()
{
    setObjectName(QStringLiteral("frmShowReadme"));
    setWindowTitle(tr("Show Readme"));
    // Opens at its designed size; a long report or readme may be given more room.
    resize(kClientWidth, kClientHeight);
    setMinimumSize(kClientWidth / 2, kClientHeight / 2);
    // The window takes the colour of its buttons.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    ui_.lblWhat = new QLabel(QStringLiteral("Label1"), this);
    ui_.lblWhat->setObjectName(QStringLiteral("lblWhat"));
    QFont bold = ui_.lblWhat->font();
    bold.setBold(true);
    ui_.lblWhat->setFont(bold);
    // The zero width is provisional: Form_Resize() sets it, but keeps the height and position
    // given here.
    ui_.lblWhat->setGeometry(kMargin, 8, 0, 25);

    ui_.txtReadme = new QPlainTextEdit(QStringLiteral("Text1"), this);
    ui_.txtReadme->setObjectName(QStringLiteral("txtReadme"));
    ui_.txtReadme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui_.txtReadme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui_.txtReadme->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui_.txtReadme->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ui_.txtReadme->setGeometry(kMargin, 32, 0, 0);
    // The program never reads back the text; a log of thousands of lines needs no undo.
    ui_.txtReadme->setUndoRedoEnabled(false);

    ui_.cmdDone = new QPushButton(tr("Close"), this);
    ui_.cmdDone->setObjectName(QStringLiteral("cmdDone"));
    ui_.cmdDone->resize(89, 25);

    ui_.prgProgress = new QProgressBar(this);
    ui_.prgProgress->setObjectName(QStringLiteral("prgProgress"));
    ui_.prgProgress->setTextVisible(true);
    ui_.prgProgress->hide();

    tmrFlush_ = new QTimer(this);
    tmrFlush_->setObjectName(QStringLiteral("tmrFlush"));
    tmrFlush_->setSingleShot(true);
    tmrFlush_->setInterval(kFlushMs);
    // Started here so that flushSoon() has a valid time to measure from before the first flush.
    sinceFlush_.start();

    // Must come after all the widgets exist, since it places each of them. It is called directly
    // because a hidden window gets its resize event only when it is shown.
    Form_Resize();
}

void frmShowReadme::connectWidgets()
{
    connect(ui_.cmdDone, &QPushButton::clicked, this, &frmShowReadme::cmdDone_Click);
    connect(tmrFlush_, &QTimer::timeout, this, &frmShowReadme::flush);
}

void frmShowReadme::cmdDone_Click()
{
    // Hides the window; a modal caller returns, a log's caller sees it gone.
    reject();
}

void frmShowReadme::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

// The order matters: the box and the bar are measured from the label and the button placed before
// them. At 627 by 336 the button lands at 530, 303, the box becomes 611 by 263 and the bar 514
// wide, leaving gaps of 8.
void frmShowReadme::Form_Resize()
{
    const int w = width();
    const int h = height();
    ui_.lblWhat->resize(w - 2 * kMargin, ui_.lblWhat->height());
    ui_.cmdDone->move(w - kMargin - ui_.cmdDone->width(), h - kMargin - ui_.cmdDone->height());
    ui_.txtReadme->resize(ui_.lblWhat->width(), ui_.cmdDone->y() - ui_.txtReadme->y() - kMargin);
    // The bar shares the button's row, left of it.
    ui_.prgProgress->setGeometry(kMargin, ui_.cmdDone->y(), ui_.cmdDone->x() - 2 * kMargin,
                                 ui_.cmdDone->height());
}

void frmShowReadme::setContent(const std::string& title, const std::string& heading,
                               const std::string& text)
{
    setDocument(fromCore(title), fromCore(heading), fromCoreLines(text));
}

void frmShowReadme::setDocument(const QString& title, const QString& heading, const QString& text)
{
    setWindowTitle(title);
    ui_.lblWhat->setText(heading);
    // Otherwise lines of an earlier log still waiting for the timer would be added to this text.
    pending_.clear();
    ui_.txtReadme->setPlainText(text);
    ui_.txtReadme->moveCursor(QTextCursor::Start);
}

void frmShowReadme::setLog(const QString& title, const QString& heading, const QString& first)
{
    setWindowTitle(title);
    ui_.lblWhat->setText(heading);
    pending_.clear();
    ui_.txtReadme->setPlainText(first);
    ui_.txtReadme->moveCursor(QTextCursor::Start);
}

// The cursor goes to the end first, because text is inserted where it stands and the person may
// have clicked or selected elsewhere. The view follows to the last line.
void frmShowReadme::insertAtEnd(const QString& text)
{
    QPlainTextEdit* box = ui_.txtReadme;
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(text);
    box->moveCursor(QTextCursor::End);
    box->ensureCursorVisible();
}

void frmShowReadme::appendText(const std::string& text)
{
    appendText(fromCoreLines(text));
}

void frmShowReadme::appendText(const QString& text)
{
    pending_ += text;
    flushSoon();
}

// The line feed comes before the line, so "Start" followed by the line "a" gives two lines with no
// empty one at the end.
void frmShowReadme::appendLine(const QString& line)
{
    pending_ += QChar(u'\n');
    pending_ += line;
    flushSoon();
}

// A total of 0 hides the bar at once and drops a progress update still waiting; other values wait
// for the next flush.
void frmShowReadme::setProgress(std::size_t done, std::size_t total)
{
    done_ = done;
    total_ = total;
    if (total == 0) {
        progressPending_ = false;
        ui_.prgProgress->hide();
        return;
    }
    progressPending_ = true;
    flushSoon();
}

// Draws at once if the last flush is at least 50 ms old. Otherwise the timer is started, but not
// restarted if it is running, so a steady stream of lines cannot keep putting the flush off.
void frmShowReadme::flushSoon()
{
    if (sinceFlush_.elapsed() >= kFlushMs)
        flush();
    else if (!tmrFlush_->isActive())
        tmrFlush_->start();
}

void frmShowReadme::flush()
{
    // A direct call may come while the timer is still running; stopping it saves a needless second
    // flush.
    tmrFlush_->stop();
    sinceFlush_.restart();
    if (!pending_.isEmpty()) {
        insertAtEnd(pending_);
        pending_.clear();
    }
    if (progressPending_)
        showProgress();
}

void frmShowReadme::showProgress()
{
    progressPending_ = false;
    // The bar counts in int: very large totals are shown scaled.
    const std::size_t cap = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // The added 1 makes sure the quotient fits an int. A total of 5,000,000,000 divided by
    // 2,147,483,647 gives 2, so the scale is 3 and the range ends at 1,666,666,666.
    const std::size_t scale = total_ > cap ? total_ / cap + 1 : 1;
    ui_.prgProgress->setRange(0, static_cast<int>(total_ / scale));
    // `done` is capped at the total, so the value cannot run past the range.
    ui_.prgProgress->setValue(static_cast<int>(std::min(done_, total_) / scale));
    // The text gives the unscaled counts, as the scale is only for the bar itself.
    ui_.prgProgress->setFormat(tr("%1 of %2").arg(done_).arg(total_));
    ui_.prgProgress->show();
}

} // namespace korvan::ui
