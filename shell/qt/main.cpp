#include "editor/qt/qt_canvas.h"
#include "model/document.h"
#include "shell/qt/application.h"
#include "shell/qt/dialog_windows.h"
#include "shell/qt/main_window.h"

#include <QDir>

#include <new>

namespace {

int Run(korvald::TApplication& app) {
    QApplication::setApplicationName(QStringLiteral("MB"));
    korvald::RegisterFontSubstitutions();

    korvald::TDocument document(korvald::ReadSettings(QDir::currentPath().toStdString()));
    korvald::TQtQuestionPort port(nullptr);
    korvald::RegisterDialogWindows(port);
    korvald::TForm1 form(document, port);
    port.SetParent(&form);
    app.SetPort(&port);
    form.show();
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        form.OpenStartupModel(arguments[1].toStdString());
    const int status = QApplication::exec();
    app.SetPort(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    korvald::TApplication app(argc, argv);
    try {
        return Run(app);
    } catch (const std::bad_alloc&) {
        app.SetPort(nullptr);
        app.OutOfMemory();
        return korvald::TApplication::OutOfMemoryExit;
    }
}
