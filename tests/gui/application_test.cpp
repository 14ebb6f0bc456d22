// The application object of the constructor, with its own main: running out of memory in an
// event handler ends the program with a message instead of an abort, and its windows belong to
// the desktop file the package installs.
#include "shell/qt/application.h"

#include "gui/support/gui_support.h"

#include <QEventLoop>
#include <QFile>

#include <new>

using namespace korvald;

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void OutOfMemoryEndsTheProgramWithAMessage() {
        auto* app = static_cast<TApplication*>(QCoreApplication::instance());
        test::TScriptedPort port;
        app->SetPort(&port);
        int nested = -1;
        QTimer::singleShot(0, [&] {
            // A modal window's loop is running when memory runs out; it ends as well.
            QEventLoop loop;
            QTimer::singleShot(0, [] { throw std::bad_alloc(); });
            nested = loop.exec();
        });
        QCOMPARE(QApplication::exec(), TApplication::OutOfMemoryExit);
        app->SetPort(nullptr);
        QCOMPARE(nested, TApplication::OutOfMemoryExit);
        QCOMPARE(port.Errors,
                 std::vector<std::string>{"Недостаточно памяти: программа завершает работу"});
        test::ExpectScripted(port);
    }

    // Docks find a window's desktop file by Wayland's application id, the desktop file name, or
    // by X11's window class, whose class part is the application's name.
    void WindowsBelongToTheDesktopFile() {
        const QString name = QGuiApplication::desktopFileName();
        QCOMPARE(name, QStringLiteral("org.korvald.constructor"));
        QFile file(QStringLiteral(KORVALD_SOURCE_DIR "/packaging/") + name +
                   QStringLiteral(".desktop"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QStringList wmClass;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("StartupWMClass="))
                wmClass << QString::fromUtf8(line.mid(line.indexOf('=') + 1));
        QCOMPARE(wmClass, QStringList{QCoreApplication::applicationName()});
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
