// Acting on the next modal dialog of a widget test as soon as it is up (the message boxes
// block until then).
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace korvan::test {

inline void onNextModal(const std::function<void(QWidget*)>& act)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act]() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(w);
        }
    });
    poll->start();
}

} // namespace korvan::test
