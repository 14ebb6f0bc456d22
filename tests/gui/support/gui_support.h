#pragma once

// What the GUI tests share: the scripted port of every test, as the Qt tests report its
// problems, and a way to act on a real modal window once it is up.

#include "support/scripted_port.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace korvald::test {

// Fails the running Qt test with every problem of the port.
inline void ExpectScripted(const TScriptedPort& port) {
    for (const std::string& problem : port.Problems())
        QTest::qFail(problem.c_str(), __FILE__, __LINE__);
}

// Clicks the button as soon as it is enabled, from inside whatever modal loop then runs, so a
// test never blocks on a window that waits for the user.
inline void ClickWhenEnabled(QAbstractButton* button) {
    auto* timer = new QTimer(button);
    QPointer<QAbstractButton> target(button);
    QObject::connect(timer, &QTimer::timeout, button, [timer, target] {
        if (target && target->isEnabled() && target->isVisible()) {
            timer->stop();
            timer->deleteLater();
            target->click();
        }
    });
    timer->start(5);
}

// Runs the action on the modal window of the given type once it is up.
template <typename TWindow> void WhenModal(const std::function<void(TWindow*)>& action) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, action] {
        if (auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(window);
        }
    });
    timer->start(5);
}

} // namespace korvald::test
