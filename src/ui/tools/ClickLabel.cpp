/*
 * A link-styled label that emits clicked() when the left button is released over it while enabled;
 * letting go outside its rectangle cancels the click, as with a button.
 */
#include "ui/tools/ClickLabel.h"

#include <QMouseEvent>

namespace korvan::ui {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Link));
    setPalette(p);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace korvan::ui
