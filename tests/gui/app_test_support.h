#pragma once

// What the main window's GUI tests share: the application's document in a fresh start folder
// with the supplied settings files, the main window over it and a port that answers from a
// script.

#include "base/cp1251.h"
#include "gui/support/gui_support.h"
#include "model/document.h"
#include "model/links.h"
#include "modelfile/file_op_dialog.h"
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

#include <memory>
#include <string>

namespace korvald::test {

inline std::string W(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

// A menu item's caption as the user reads it: without the mark of its access letter.
inline QString MenuCaption(const QAction* action) {
    QString text = action->text();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1); // "&&" leaves one "&", which the loop then steps over
    return text;
}

// A start folder holding the supplied MB.INI and NODES.INI.
inline std::string StartFolder(const QTemporaryDir& dir) {
    for (const char* name : {"MB.INI", "NODES.INI"})
        QFile::copy(QStringLiteral(KORVALD_SOURCE_DIR "/data/") + QLatin1String(name),
                    dir.filePath(QLatin1String(name)));
    QFile::setPermissions(dir.filePath(QStringLiteral("MB.INI")),
                          QFile::ReadOwner | QFile::WriteOwner);
    return dir.path().toStdString();
}

// The application started in a fresh start folder; what it keeps for the user goes to a fresh
// configuration folder, or to the one given, which another run may have used.
struct TApp {
    QTemporaryDir Dir;
    std::string ConfigDir;
    TDocument Doc;
    TScriptedPort Port;
    std::unique_ptr<TForm1> Form;

    explicit TApp(const std::string& configDir = {})
        : ConfigDir(configDir.empty() ? Dir.filePath(QStringLiteral("config")).toStdString()
                                      : configDir),
          Doc(ReadSettings(StartFolder(Dir), {}, ConfigDir)) {
        Form = std::make_unique<TForm1>(Doc, Port);
        Form->show();
        QApplication::setActiveWindow(Form.get());
    }

    ~TApp() {
        Form.reset();
        ExpectScripted(Port);
    }

    TApp(const TApp&) = delete;
    TApp& operator=(const TApp&) = delete;

    const TModel& Model() const { return Doc.Model(); }
    const TSession& Session() const { return Doc.Session(); }
    const TSettings& Settings() const { return Doc.Settings(); }

    // A change made the way the application makes it: one step of the history.
    void Change(const std::function<void(TEdit&)>& change) {
        auto action = Doc.Begin("test");
        change(action.Edit());
    }

    // A node made through the document; the name is UTF-8.
    int AddNode(ItemKind kind, int x, int y, int level = 1, const char* name = "") {
        int made = 0;
        Change([&](TEdit& edit) {
            made = MakeNode(edit, Settings().StartNumber, {kind, x, y, level, 0, W(name)}).Number;
        });
        if (made == 0)
            QTest::qFail("node not made", __FILE__, __LINE__);
        return made;
    }

    void AddLink(int source, int target, TPoint xy1 = {}, TPoint xy2 = {}) {
        Change([&](TEdit& edit) { korvald::AddLink(edit, source, target, xy1, xy2); });
    }

    // The file operation window comes next, runs its operation and is closed with OK.
    void ExpectFileOp() { Port.Expect<TFileOpDialog>(); }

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

    // Runs a command through its menu item or its button, as the user would: a control that is
    // disabled does nothing.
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

    static QStringList Texts(const std::vector<std::string>& utf8) {
        QStringList texts;
        for (const std::string& text : utf8)
            texts << QString::fromStdString(text);
        return texts;
    }
    QStringList Errors() const { return Texts(Port.Errors); }
    QStringList Questions() const { return Texts(Port.Questions); }
    QStringList Dialogs() const { return Texts(Port.FileDialogs); }
};

} // namespace korvald::test
