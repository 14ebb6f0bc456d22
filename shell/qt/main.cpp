#include "editor/qt/qt_canvas.h"
#include "model/document.h"
#include "shell/qt/dialog_windows.h"
#include "shell/qt/main_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MB"));
    korvald::RegisterFontSubstitutions();

    korvald::TDocument document(korvald::ReadSettings(QDir::currentPath().toStdString()));
    korvald::TQtQuestionPort port(nullptr);
    korvald::RegisterDialogWindows(port);
    korvald::TForm1 form(document, port);
    port.SetParent(&form);
    form.show();
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        form.OpenStartupModel(arguments[1].toStdString());
    return QApplication::exec();
}
