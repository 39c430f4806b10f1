// An underlined command that reads like a link ("(Edit About Text)", "(Copy Path to
// Clipboard)"): a flat button, so Tab reaches it, Space presses it and a screen reader
// offers its action.
#pragma once

#include <QPushButton>

namespace korvan::ui {

class ClickLabel : public QPushButton
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter follows it, as it does a link.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace korvan::ui
