/*
 * Reads the constructor's command line and forms the texts that the version and files options
 * print. ParseCommandLine only records what was asked; the caller decides what to print and
 * whether to go on. FilesReport locates each data file through FindDataFile, using the settings'
 * start and data directories. It writes one line per file, with a fallback word where the path is
 * empty.
 */
#include "shell/qt/command_line.h"

#include "base/places.h"
#include "base/qt/user_config.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace korvald {
namespace {

// An empty path is replaced by the missing text. For example, an empty help path gives the help
// file's name, a colon, a space and "не найден".
std::string Line(const char* what, const std::string& path, const char* missing) {
    return std::string(what) + ": " + (path.empty() ? missing : path) + "\n";
}

} // namespace

TCommandLine ParseCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Конструктор моделей системы имитационного моделирования Korvald."));
    parser.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показать версию программы."));
    const QCommandLineOption files(
        QStringLiteral("files"),
        QStringLiteral("Показать, где программа берёт свои файлы и хранит настройки."));
    parser.addOptions({version, files});
    parser.addPositionalArgument(QStringLiteral("модель"),
                                 QStringLiteral("Файл модели (KGF), который открыть при запуске."),
                                 QStringLiteral("[модель]"));
    // process ends the program on --help or an unknown option, so the lines below run only for an
    // accepted command line.
    parser.process(app);

    TCommandLine command;
    command.ShowVersion = parser.isSet(version);
    command.ShowFiles = parser.isSet(files);
    // Only the first positional argument is kept; any further ones are dropped.
    if (const QStringList arguments = parser.positionalArguments(); !arguments.isEmpty())
        command.Model = arguments.front().toStdString();
    return command;
}

std::string VersionText() {
    // KORVALD_VERSION is joined by literal concatenation, so it must expand to a string literal.
    return "korvald-constructor " KORVALD_VERSION "\n";
}

std::string FilesReport(const TSettings& settings) {
    const auto find = [&](const char* name) {
        return FindDataFile(settings.StartDir, settings.DataDirs, name);
    };
    // Without a config directory no user settings file path is built; the empty string then
    // selects the "не хранятся" text.
    return Line(SettingsFileName, settings.SettingsFile, "не хранится") +
           Line(CatalogueFileName, find(CatalogueFileName), "не найден") +
           Line(HelpFileName, find(HelpFileName), "не найден") +
           Line("Настройки пользователя",
                settings.ConfigDir.empty()
                    ? std::string()
                    : TUserConfig::FilePath(settings.ConfigDir).toStdString(),
                "не хранятся");
}

} // namespace korvald
