#include "base/places.h"
#include "editor/qt/qt_canvas.h"
#include "model/document.h"
#include "shell/qt/application.h"
#include "shell/qt/command_line.h"
#include "shell/qt/dialog_windows.h"
#include "shell/qt/main_window.h"
#include "shell/qt/translation.h"

#include <QDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

int Run(korvald::TApplication& app) {
    QApplication::setApplicationName(QStringLiteral("MB"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvald.constructor"));
    korvald::LoadQtTranslation(app);
    const korvald::TCommandLine command = korvald::ParseCommandLine(app);
    if (command.ShowVersion) {
        std::fputs(korvald::VersionText().c_str(), stdout);
        return EXIT_SUCCESS;
    }

    korvald::TDocument document(korvald::ReadSettings(
        QDir::currentPath().toStdString(),
        korvald::ProgramDataDirs(QCoreApplication::applicationDirPath().toStdString(),
                                 KORVALD_SHARE_FROM_BIN),
        korvald::UserConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))));
    if (command.ShowFiles) {
        std::fputs(korvald::FilesReport(document.Settings()).c_str(), stdout);
        return EXIT_SUCCESS;
    }

    korvald::RegisterFontSubstitutions();
    korvald::TQtQuestionPort port(nullptr, document.Settings().ConfigDir);
    korvald::RegisterDialogWindows(port);
    korvald::TForm1 form(document, port);
    port.SetParent(&form);
    app.SetPort(&port);
    form.show();
    // The window is up and painted before the model is read, whatever the file turns out to be.
    if (command.Model)
        QTimer::singleShot(0, &form,
                           [&form, &command] { form.ModelCommands.OpenStartup(*command.Model); });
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
