#include "shell/qt/application.h"

#include "base/cp1251.h"
#include "shell/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace korvald {
namespace {

QtMessageHandler QtHandler = nullptr;

// What Qt says while its platform starts, held back: when the start fails, it tells why below
// the program's own message.
struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
std::vector<THeldMessage> Held;

void PassOn(const THeldMessage& held) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.Category.constData());
    qt_message_output(held.Type, context, held.Text);
}

// A platform that cannot start is Qt's fatal message.
void PlatformStartMessage(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        Held.push_back({type, QByteArray(context.category), message});
        return;
    }
    std::fputs(NoDisplayText().c_str(), stderr);
    for (const THeldMessage& held : Held) {
        if (!held.Category.isEmpty() && held.Category != "default")
            std::fprintf(stderr, "%s: ", held.Category.constData());
        std::fprintf(stderr, "%s\n", qUtf8Printable(held.Text));
    }
    std::fflush(stderr);
    // Half made, the application object has nothing worth taking down.
    std::_Exit(NoDisplayExit);
}

} // namespace

TPlatformStartGuard::TPlatformStartGuard() {
    QtHandler = qInstallMessageHandler(PlatformStartMessage);
}

void TPlatformStartGuard::End() {
    if (Ended)
        return;
    Ended = true;
    qInstallMessageHandler(QtHandler);
    for (const THeldMessage& held : Held)
        PassOn(held);
    Held.clear();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("MB"));
    setDesktopFileName(QStringLiteral("org.korvald.constructor"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
        return false;
    }
}

void TApplication::OutOfMemory() {
    std::fputs("korvald-constructor: недостаточно памяти\n", stderr);
    // The message box needs a little memory of its own, which may not be there either.
    try {
        if (Port)
            Port->ShowError(Utf8ToCp1251("Недостаточно памяти: программа завершает работу"));
    } catch (const std::bad_alloc&) {
    }
    QCoreApplication::exit(OutOfMemoryExit);
}

} // namespace korvald
