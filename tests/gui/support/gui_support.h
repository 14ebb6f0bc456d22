#pragma once

#include "model/question_port.h"
#include "model/qt/qt_question_port.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace korvald::test {

// Answers file dialogs from a script and records every text it is shown, as QString. Any
// question the script did not expect is recorded in Unexpected and answered Cancel.
class TGuiPort : public TQuestionPort {
public:
    std::deque<std::optional<std::string>> Files;
    QStringList Errors;
    QStringList Messages;
    QStringList Unexpected;
    QStringList Filters;
    QStringList DefaultExts;

    void ShowError(const std::string& text) override { Errors << ToQt(text); }
    void ShowMessage(const std::string& text) override { Messages << ToQt(text); }
    TAnswer AskYesNo(const std::string& text) override { return Unexpect(text); }
    TAnswer AskYesNoCancel(const std::string& text) override { return Unexpect(text); }
    std::optional<std::string> AskOpenFile(const std::string& filter,
                                           const std::string& defaultExt) override {
        return NextFile(filter, defaultExt);
    }
    std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& defaultExt,
                                           const std::string&) override {
        return NextFile(filter, defaultExt);
    }

private:
    TAnswer Unexpect(const std::string& text) {
        Unexpected << ToQt(text);
        return TAnswer::Cancel;
    }
    std::optional<std::string> NextFile(const std::string& filter, const std::string& defaultExt) {
        Filters << ToQt(filter);
        DefaultExts << ToQt(defaultExt);
        if (Files.empty()) {
            Unexpected << QStringLiteral("file dialog");
            return std::nullopt;
        }
        auto file = Files.front();
        Files.pop_front();
        return file;
    }
};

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
