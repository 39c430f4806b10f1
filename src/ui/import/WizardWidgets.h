// Small builders the two wizards' windows share.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

namespace korvan::ui::wizard {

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
