/*
 * Starts the application. One model store and one question port serve the main window, which is
 * rooted at the current folder; a first command-line argument is opened as the startup model
 * before the event loop runs.
 */
#include "editor/qt_canvas.h"
#include "shell/main_window.h"
#include "shell/qt_question_port.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MB"));
    korvald::RegisterFontSubstitutions();

    korvald::TModelStore store;
    korvald::TQtQuestionPort port(nullptr);
    korvald::TForm1 form(store, port, QDir::currentPath().toStdString());
    form.show();
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        form.OpenStartupModel(arguments[1].toStdString());
    return QApplication::exec();
}
