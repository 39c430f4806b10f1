#include "ui/tools/ClickLabel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace korvan::ui {

namespace {
constexpr int kPad = 2; // room for the focus frame around the text
} // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ClickLabel::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return {text.width() + 2 * kPad, text.height() + 2 * kPad};
}

void ClickLabel::paintEvent(QPaintEvent*)
{
    // Drawn as the link it reads as: no button face, the link colour, greyed when it does
    // not apply, and the style's focus frame when the keyboard is on it.
    QPainter painter(this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(isEnabled() ? palette().color(group, QPalette::Link)
                               : palette().color(group, QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect().adjusted(kPad, kPad, -kPad, -kPad),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace korvan::ui
