#include "cli/kgf.h"

#include "cli/commands.h"

#include <algorithm>
#include <new>

namespace korvald {
namespace {

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

void UsageLine(const TKgfCommand& command, std::ostream& out) {
    out << "kgf " << command.Name << ' ' << command.Args;
}

void Help(std::ostream& out) {
    out << "Использование: kgf КОМАНДА АРГУМЕНТЫ...\n"
           "Файлы моделей Korvald (KGF, версия 1.200).\n\nКоманды:\n";
    for (const TKgfCommand& command : KgfCommands()) {
        out << "  ";
        UsageLine(command, out);
        out << "\n      " << command.Summary << '\n';
    }
    out << "\nКлючи:\n"
           "  --help     эта справка (после команды: вызов команды)\n"
           "  --version  версия программы\n\n"
           "Код выхода: 0 успех, 64 неверный вызов, 65 файл повреждён или не является\n"
           "файлом модели, 71 недостаточно памяти, 74 файл не читается или не записывается.\n";
}

int UsageError(std::string_view problem, std::ostream& err) {
    err << "kgf: " << problem << "\nСправка: kgf --help\n";
    return ExitUsage;
}

} // namespace

int RunKgf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return UsageError("не указана команда", err);
    if (IsHelp(args[0])) {
        Help(out);
        return ExitOk;
    }
    if (args[0] == "--version") {
        out << "kgf " << KORVALD_VERSION << '\n';
        return ExitOk;
    }
    const auto& commands = KgfCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const TKgfCommand& c) { return c.Name == args[0]; });
    if (command == commands.end())
        return UsageError("неизвестная команда «" + args[0] + "»", err);
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (rest.size() == 1 && IsHelp(rest[0])) {
        out << "Использование: ";
        UsageLine(*command, out);
        out << '\n' << command->Summary << '\n';
        return ExitOk;
    }
    if (rest.size() < command->MinArgs || rest.size() > command->MaxArgs) {
        err << "kgf: неверное число аргументов\nИспользование: ";
        UsageLine(*command, err);
        err << '\n';
        return ExitUsage;
    }
    // Out of memory anywhere ends the run with a word to the user, not with an abort.
    try {
        return command->Run(rest, out, err);
    } catch (const std::bad_alloc&) {
        err << "kgf: недостаточно памяти\n";
        return ExitOsErr;
    }
}

} // namespace korvald
