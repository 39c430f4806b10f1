// A label that acts on a click, like the underlined "(Copy Path to Clipboard)" links.
#pragma once

#include <QLabel>

namespace korvan::ui {

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace korvan::ui
