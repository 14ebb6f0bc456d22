#pragma once

// What the main window's GUI tests share: a question port that answers from a script and a start
// folder with the supplied settings files.

#include "gui/support/gui_support.h"
#include "model/cp1251.h"
#include "model/links.h"
#include "modelfile/fileops.h"
#include "shell/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvald::test {

inline std::string W(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

// Answers from a script and records what it was shown, in UTF-8. A question or a file dialog
// that the script does not expect fails the running test.
class TAnsweringPort : public TQuestionPort {
public:
    std::deque<TAnswer> Answers;
    std::deque<std::optional<std::string>> Files;
    std::vector<std::string> Errors;
    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    std::vector<std::string> FileFilters; // "filter / default extension" of every file dialog

    void ShowError(const std::string& text) override { Errors.push_back(Cp1251ToUtf8(text)); }
    void ShowMessage(const std::string& text) override { Messages.push_back(Cp1251ToUtf8(text)); }
    TAnswer AskYesNo(const std::string& text) override { return Next(text); }
    TAnswer AskYesNoCancel(const std::string& text) override { return Next(text); }
    std::optional<std::string> AskOpenFile(const std::string& filter,
                                           const std::string& ext) override {
        return NextFile(filter, ext);
    }
    std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& ext,
                                           const std::string&) override {
        return NextFile(filter, ext);
    }

private:
    TAnswer Next(const std::string& text) {
        Questions.push_back(Cp1251ToUtf8(text));
        if (Answers.empty()) {
            QTest::qFail(("unexpected question: " + Questions.back()).c_str(), __FILE__, __LINE__);
            return TAnswer::Cancel;
        }
        const TAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::optional<std::string> NextFile(const std::string& filter, const std::string& ext) {
        FileFilters.push_back(filter + " / " + ext);
        if (Files.empty()) {
            QTest::qFail("unexpected file dialog", __FILE__, __LINE__);
            return std::nullopt;
        }
        auto file = Files.front();
        Files.pop_front();
        return file;
    }
};

// The main window started in a fresh folder that holds the supplied MB.INI and NODES.INI.
struct TApp {
    QTemporaryDir Dir;
    TModelStore Store;
    TAnsweringPort Port;
    std::unique_ptr<TForm1> Form;

    TApp() {
        for (const char* name : {"MB.INI", "NODES.INI"})
            QFile::copy(QStringLiteral(KORVALD_SOURCE_DIR "/data/") + QLatin1String(name),
                        Dir.filePath(QLatin1String(name)));
        QFile::setPermissions(Dir.filePath(QStringLiteral("MB.INI")),
                              QFile::ReadOwner | QFile::WriteOwner);
        Form = std::make_unique<TForm1>(Store, Port, Dir.path().toStdString());
        Form->FileOps->SetAutoClose(true);
        Form->show();
        QApplication::setActiveWindow(Form.get());
    }

    std::string File(const char* name) const {
        return Dir.filePath(QLatin1String(name)).toStdString();
    }

    template <class T> T* Find(const char* name) const {
        T* control = Form->findChild<T*>(QLatin1String(name));
        if (!control)
            QTest::qFail((std::string("no control ") + name).c_str(), __FILE__, __LINE__);
        return control;
    }

    bool Enabled(const char* name) const {
        QObject* control = Find<QObject>(name);
        if (auto* menu = qobject_cast<QMenu*>(control))
            return menu->menuAction()->isEnabled();
        if (auto* action = qobject_cast<QAction*>(control))
            return action->isEnabled();
        return qobject_cast<QWidget*>(control)->isEnabled();
    }

    // Runs a command through its menu item or its button.
    void Trigger(const char* name) const {
        QObject* control = Find<QObject>(name);
        if (auto* action = qobject_cast<QAction*>(control))
            action->trigger();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->click();
    }

    QString Caption() const { return Form->windowTitle(); }

    QStringList WindowCaptions() const {
        QStringList captions;
        for (QMdiSubWindow* window : Form->MdiArea->subWindowList())
            if (!window->isHidden())
                captions << window->windowTitle();
        return captions;
    }

    QString ActiveCaption() const {
        QMdiSubWindow* window = Form->MdiArea->currentSubWindow();
        return window ? window->windowTitle() : QString();
    }

    QString Panel(int number) const {
        return Find<QLabel>(("Panel" + std::to_string(number)).c_str())->text();
    }
};

// A node made with the store API; the name is UTF-8.
inline int AddNode(TModelStore& store, ItemKind kind, int x, int y, int level = 1,
                   const char* name = "") {
    TNewNode node;
    node.Kind = kind;
    node.X = x;
    node.Y = y;
    node.Level = level;
    node.Name = W(name);
    const TMadeNode made = MakeNode(store, node);
    if (!made.Error.empty())
        QTest::qFail("node not made", __FILE__, __LINE__);
    return made.Number;
}

} // namespace korvald::test
