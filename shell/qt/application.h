#pragma once

#include "base/question_port.h"

#include <QApplication>

namespace korvald {

// The constructor's application object. Memory running out in any event handler ends the program
// with a message, through the port while there is one, instead of an abort. Its windows belong to
// the desktop file org.korvald.constructor.desktop: Wayland's application id is that file's name,
// and X11's window class, the application's name "MB", is the file's StartupWMClass.
class TApplication : public QApplication {
public:
    static constexpr int OutOfMemoryExit = 71; // EX_OSERR, as the command-line tool

    TApplication(int& argc, char** argv);

    void SetPort(TQuestionPort* port) { Port = port; }
    bool notify(QObject* receiver, QEvent* event) override;
    // Tells the user and makes every running event loop end with OutOfMemoryExit.
    void OutOfMemory();

private:
    TQuestionPort* Port = nullptr;
};

// From its making to its End, Qt failing to start its platform, as it does where there is no
// display, ends the program with the program's own message and NoDisplayExit instead of an
// abort; Qt's other messages of that time come at the End, or below that message. It stands
// guard while the application object is made.
class TPlatformStartGuard {
public:
    TPlatformStartGuard();
    ~TPlatformStartGuard() { End(); }
    TPlatformStartGuard(const TPlatformStartGuard&) = delete;
    TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;

    void End();

private:
    bool Ended = false;
};

} // namespace korvald
