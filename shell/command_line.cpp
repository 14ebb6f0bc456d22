/*
 * Reads the constructor's arguments into TCommandLine. It also builds the texts the program prints
 * instead of opening a window: help, version, the file report, and the complaints about an unknown
 * option or a missing display.
 */
#include "shell/command_line.h"

namespace korvald {
namespace {

const char* const HelpText = "Использование: korvald-constructor [ключи] [модель]\n"
                             "Конструктор моделей системы имитационного моделирования Korvald.\n"
                             "\n"
                             "Ключи:\n"
                             "  -h, --help     эта справка\n"
                             "  -v, --version  версия программы\n"
                             "  --files        где программа берёт свои файлы и хранит настройки\n"
                             "Принимаются и общие ключи Qt (-style, -platform и другие).\n"
                             "\n"
                             "Аргументы:\n"
                             "  модель         файл модели (KGF), который открыть при запуске\n";

// Gives "what: path" and a newline. An empty path is replaced by the missing text.
std::string Line(const char* what, const std::string& path, const char* missing) {
    return std::string(what) + ": " + (path.empty() ? missing : path) + "\n";
}

// Four lines. The settings file's place comes from SettingsFilePlace, and the catalogue and help
// files are searched in StartDir and DataDirs. The user settings line is empty when there is no
// ConfigDir.
std::string FilesReport(const TPlaces& places) {
    const auto find = [&](const char* name) {
        return FindDataFile(places.StartDir, places.DataDirs, name);
    };
    return Line(SettingsFileName, SettingsFilePlace(places.StartDir, places.ConfigDir),
                "не хранится") +
           Line(CatalogueFileName, find(CatalogueFileName), "не найден") +
           Line(HelpFileName, find(HelpFileName), "не найден") +
           Line("Настройки пользователя",
                places.ConfigDir.empty() ? std::string()
                                         : places.ConfigDir + "/" + UserConfigFileName,
                "не хранятся");
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    TCommandLine command;
    bool options = true;
    // ["-x", "a.kgf", "-y", "b.kgf"] gives Unknown "-x" and Model "a.kgf", and the rest is
    // ignored. After "--", even "-z" can name the model. A lone "-" is not an option, since an
    // option needs more than one character.
    for (const std::string& arg : args) {
        if (options && arg == "--")
            options = false;
        else if (options && (arg == "-h" || arg == "--help" || arg == "-?"))
            command.ShowHelp = true;
        else if (options && (arg == "-v" || arg == "--version"))
            command.ShowVersion = true;
        else if (options && arg == "--files")
            command.ShowFiles = true;
        else if (options && arg.size() > 1 && arg[0] == '-') {
            // Only the first unknown option is kept; later ones are dropped.
            if (command.Unknown.empty())
                command.Unknown = arg;
        } else if (!command.Model)
            command.Model = arg;
    }
    return command;
}

std::optional<std::string> TextAnswer(const TCommandLine& command, const TPlaces& places) {
    // When several are asked for, help wins over version and version over files.
    if (command.ShowHelp)
        return HelpText;
    // KORVALD_VERSION must expand to a string literal, since it is joined to the text at compile
    // time.
    if (command.ShowVersion)
        return "korvald-constructor " KORVALD_VERSION "\n";
    if (command.ShowFiles)
        return FilesReport(places);
    return std::nullopt;
}

std::string UnknownOptionText(const std::string& option) {
    return "korvald-constructor: неизвестный ключ «" + option +
           "»\nСправка: korvald-constructor --help\n";
}

std::string NoDisplayText() {
    return "korvald-constructor: нет графического дисплея, окну конструктора негде открыться\n"
           "Проверить модель и получить её программу без дисплея можно командой kgf "
           "(kgf --help)\n";
}

} // namespace korvald
