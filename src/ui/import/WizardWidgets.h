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

inline QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    b->setMinimumWidth(105);
    return b;
}

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

} // namespace korvan::ui::wizard
