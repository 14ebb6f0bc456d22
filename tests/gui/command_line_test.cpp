// The two programs' command lines on a machine without a display: what asks only for a text
// prints it and makes no window.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Constructor = QStringLiteral(KORVALD_CONSTRUCTOR);
const QString Kgf = QStringLiteral(KORVALD_KGF);

struct TRun {
    QProcess::ExitStatus Exit;
    int Status;
    QString Out;
    QString Err;
};

// Runs a program in the folder with no display to reach. With the platform "xcb", which needs
// one, whatever makes a window fails; "offscreen" makes windows without one; with none named,
// Qt picks the platform it would on a desktop.
TRun RunWithoutDisplay(const QString& program, const QStringList& args, const QTemporaryDir& dir,
                       const QString& platform = QStringLiteral("xcb")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (platform.isEmpty())
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(program, args);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus(), process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void TextsNeedNoDisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("start");
        const QString version = QStringLiteral(KORVALD_VERSION "\n");
        QTest::newRow("constructor --help") << Constructor << QStringList{QStringLiteral("--help")}
                                            << QStringLiteral("Использование: korvald-constructor");
        QTest::newRow("constructor -h") << Constructor << QStringList{QStringLiteral("-h")}
                                        << QStringLiteral("Использование: korvald-constructor");
        QTest::newRow("constructor --version")
            << Constructor << QStringList{QStringLiteral("--version")}
            << QStringLiteral("korvald-constructor ") + version;
        QTest::newRow("constructor -v with a model")
            << Constructor << QStringList{QStringLiteral("-v"), QStringLiteral("m.kgf")}
            << QStringLiteral("korvald-constructor ") + version;
        QTest::newRow("constructor --files")
            << Constructor << QStringList{QStringLiteral("--files")} << QStringLiteral("MB.INI: ");
        QTest::newRow("kgf --help")
            << Kgf << QStringList{QStringLiteral("--help")} << QStringLiteral("Использование: kgf");
        QTest::newRow("kgf --version")
            << Kgf << QStringList{QStringLiteral("--version")} << QStringLiteral("kgf ") + version;
    }

    void TextsNeedNoDisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, start);
        QTemporaryDir dir;
        const TRun run = RunWithoutDisplay(program, args, dir);
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Out.startsWith(start), qPrintable(run.Out));
        // Nothing made: neither the settings in the configuration folder nor any file here.
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    void FilesNamesThePlacesItWouldUse() {
        QTemporaryDir dir;
        const TRun run = RunWithoutDisplay(Constructor, {QStringLiteral("--files")}, dir);
        const QString config = dir.filePath(QStringLiteral("config/korvald"));
        const QString bin = QFileInfo(Constructor).absolutePath();
        QCOMPARE(
            run.Out.split(QLatin1Char('\n')),
            (QStringList{QStringLiteral("MB.INI: ") + config + QStringLiteral("/MB.INI"),
                         QStringLiteral("NODES.INI: ") + bin + QStringLiteral("/NODES.INI"),
                         QStringLiteral("HELP/MBH.HLP: ") + bin + QStringLiteral("/HELP/MBH.HLP"),
                         QStringLiteral("Настройки пользователя: ") + config +
                             QStringLiteral("/constructor.conf"),
                         QString()}));
    }

    // Qt takes its own options; any other is refused before a window comes up.
    void AnUnknownOptionIsRefused() {
        QTemporaryDir dir;
        const TRun run = RunWithoutDisplay(Constructor,
                                           {QStringLiteral("-style"), QStringLiteral("Fusion"),
                                            QStringLiteral("--bogus"), QStringLiteral("m.kgf")},
                                           dir, QStringLiteral("offscreen"));
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Status, 64);
        QVERIFY2(
            run.Err.contains(QStringLiteral("korvald-constructor: неизвестный ключ «--bogus»")),
            qPrintable(run.Err));
    }

    // Here a window cannot come up, which is what makes the checks above mean something: the
    // program says so in its own words, and ends with EX_UNAVAILABLE rather than Qt's abort.
    void WithoutADisplayTheProgramSaysSo_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("platform");
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("a model") << QStringList{QStringLiteral("m.kgf")} << QString();
        QTest::newRow("an unknown option") << QStringList{QStringLiteral("--frce")} << QString();
        QTest::newRow("platform xcb")
            << QStringList{QStringLiteral("m.kgf")} << QStringLiteral("xcb");
    }

    void WithoutADisplayTheProgramSaysSo() {
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QTemporaryDir dir;
        const TRun run = RunWithoutDisplay(Constructor, args, dir, platform);
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Status, 69);
        QVERIFY2(run.Err.contains(QStringLiteral(
                     "korvald-constructor: нет графического дисплея, окну конструктора негде "
                     "открыться\nПроверить модель и получить её программу без дисплея можно "
                     "командой kgf (kgf --help)\n")),
                 qPrintable(run.Err));
        QVERIFY(run.Out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
