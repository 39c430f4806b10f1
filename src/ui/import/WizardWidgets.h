// Small builders the two wizards' windows share.
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <initializer_list>

namespace korvan::ui::wizard {

// Stacks the three step panels; `growing` (its height fixed as designed until now) takes the
// room of an enlarged window. Later steps keep their place while hidden, so the panels stand
// where the whole wizard puts them and the window opens at its designed size.
inline void stackSteps(QDialog* dialog, int width, std::initializer_list<QWidget*> steps,
                       QWidget* growingStep, QWidget* growing)
{
    auto* page = new QVBoxLayout(dialog);
    bool first = true;
    for (QWidget* step : steps) {
        page->addWidget(step, step == growingStep ? 1 : 0);
        if (!first) {
            QSizePolicy policy = step->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            step->setSizePolicy(policy);
        }
        first = false;
    }
    dialog->setMinimumSize(width, page->sizeHint().height());
    dialog->resize(dialog->minimumSize());
    growing->setMaximumHeight(QWIDGETSIZE_MAX);
}

// Back on the left, next on the right.
inline QHBoxLayout* buttonRow(QPushButton* back, QPushButton* next)
{
    auto* row = new QHBoxLayout;
    row->addWidget(back);
    row->addStretch(1);
    row->addWidget(next);
    return row;
}

// Enter presses the focused button, else the step's default one (`showStep`).
inline QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(true);
    b->setMinimumWidth(105);
    return b;
}

// A step shown: its forward button is the one Enter presses, and on entering a step the
// keyboard goes to `first`, since the controls it was on are greyed now.
inline void showStep(int step, int& shownStep, std::initializer_list<QPushButton*> forward,
                     QWidget* first)
{
    int i = 1;
    for (QPushButton* b : forward)
        b->setDefault(i++ == step);
    if (step == shownStep)
        return;
    shownStep = step;
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

} // namespace korvan::ui::wizard
