#include "shell/qt/application.h"

#include "base/cp1251.h"

#include <cstdio>
#include <new>

namespace korvald {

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
