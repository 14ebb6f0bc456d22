#pragma once

// What the main window's GUI tests share: a question port that answers from a script and a start
// folder with the supplied settings files.

#include "gui/support/gui_support.h"
#include "model/cp1251.h"
#include "model/links.h"
#include "modelfile/qt/fileops.h"
#include "shell/qt/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <memory>
#include <string>

namespace korvald::test {

inline std::string W(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

// The shared GUI test port, answering its questions from a script as well; a question the
// script does not expect is recorded as unexpected and answered Cancel.
class TAnsweringPort : public TGuiPort {
public:
    std::deque<TAnswer> Answers;
    QStringList Questions;

    TAnswer AskYesNo(const std::string& text) override { return Next(text); }
    TAnswer AskYesNoCancel(const std::string& text) override { return Next(text); }

private:
    TAnswer Next(const std::string& text) {
        Questions << ToQt(text);
        if (Answers.empty()) {
            Unexpected << ToQt(text);
            return TAnswer::Cancel;
        }
        const TAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// The main window started in a fresh folder that holds the supplied MB.INI and NODES.INI.
struct TApp {
    QTemporaryDir Dir;
    TModel Store;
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

    ~TApp() {
        Form.reset();
        if (!Port.Unexpected.isEmpty())
            QTest::qFail(
                ("unexpected: " + Port.Unexpected.join(QStringLiteral(", "))).toUtf8().constData(),
                __FILE__, __LINE__);
    }

    TApp(const TApp&) = delete;
    TApp& operator=(const TApp&) = delete;

    // Every file dialog shown so far, as "filter / default extension".
    QStringList Dialogs() const {
        QStringList dialogs;
        for (qsizetype i = 0; i < Port.Filters.size(); ++i)
            dialogs << Port.Filters[i] + QStringLiteral(" / ") + Port.DefaultExts[i];
        return dialogs;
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
inline int AddNode(TModel& store, ItemKind kind, int x, int y, int level = 1,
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
