#include "base/places.h"
#include "editor/qt/qt_canvas.h"
#include "model/document.h"
#include "shell/command_line.h"
#include "shell/qt/application.h"
#include "shell/qt/dialog_windows.h"
#include "shell/qt/main_window.h"
#include "shell/qt/translation.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

int Run(korvald::TApplication& app, const korvald::TCommandLine& command,
        const korvald::TPlaces& places) {
    korvald::LoadQtTranslation(app);
    std::vector<std::string> settingsProblems;
    korvald::TDocument document(korvald::ReadSettings(places.StartDir, places.DataDirs,
                                                      places.ConfigDir, &settingsProblems));
    korvald::RegisterFontSubstitutions();
    korvald::TQtQuestionPort port(nullptr, document.Settings().ConfigDir);
    korvald::RegisterDialogWindows(port);
    korvald::TForm1 form(document, port);
    port.SetParent(&form);
    app.SetPort(&port);
    form.KeepRecovery(korvald::ProcessRecoveryDir());
    form.show();
    // The window is up and painted before the model is read, whatever the file turns out to be.
    // A model recovered from a copy is the one shown: the command line's waits for Open.
    QTimer::singleShot(0, &form, [&form, &port, &command, settingsProblems] {
        for (const std::string& problem : settingsProblems)
            port.ShowError(problem);
        if (!form.OfferRecovery() && command.Model)
            form.ModelCommands.OpenStartup(*command.Model);
    });
    const int status = QApplication::exec();
    app.SetPort(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const korvald::TPlaces places = korvald::ProcessPlaces(KORVALD_SHARE_FROM_BIN);
    // A text alone is printed before Qt looks for a display, which a machine may not have.
    if (const auto text =
            korvald::TextAnswer(korvald::ParseCommandLine(Arguments(argc, argv)), places)) {
        std::fputs(text->c_str(), stdout);
        return EXIT_SUCCESS;
    }
    korvald::TPlatformStartGuard platformStart;
    korvald::TApplication app(argc, argv);
    platformStart.End();
    // The application has taken its own options out of the arguments; the rest are ours.
    const korvald::TCommandLine command = korvald::ParseCommandLine(Arguments(argc, argv));
    if (!command.Unknown.empty()) {
        std::fputs(korvald::UnknownOptionText(command.Unknown).c_str(), stderr);
        return korvald::CommandLineMisuse;
    }
    try {
        return Run(app, command, places);
    } catch (const std::bad_alloc&) {
        app.SetPort(nullptr);
        app.OutOfMemory();
        return korvald::TApplication::OutOfMemoryExit;
    }
}
