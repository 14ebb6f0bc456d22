/*
 * Dispatches the `kgf` command line. The first argument picks the general help, the version, or a
 * subcommand from KgfCommands, and the rest of the arguments go to RunCommand. RunCommand answers
 * a command's --help itself; otherwise it parses the options, checks the operand count and calls
 * the command's Run. The whole dispatch runs inside a handler for std::bad_alloc, and after it
 * standard output is flushed and its state checked.
 */
#include "cli/kgf.h"

#include "cli/commands.h"

#include <algorithm>
#include <new>

namespace korvald {
namespace {

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

// Prints no line end; the callers add one.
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
    out << "\nФайл «-» среди входных — стандартный ввод, среди выходных — стандартный вывод.\n"
           "Ключи стоят где угодно среди аргументов; «--» заканчивает ключи. Ключ со значением\n"
           "пишется «--level N» или «--level=N».\n"
           "\nКлючи:\n"
           "  --help     эта справка (после команды: вызов команды)\n"
           "  --version  версия программы\n\n"
           "Код выхода: 0 успех; 1 и 2 — итог проверки (check, generate) и различия (diff),\n"
           "как сказано у команд; 64 неверный вызов; 65 файл повреждён или не является файлом\n"
           "модели; 66 входной файл не открывается; 71 недостаточно памяти; 73 выходной файл\n"
           "не создаётся; 74 ошибка ввода-вывода при чтении или записи (и стандартного\n"
           "вывода) или файл слишком велик.\n";
}

int NoCommand(std::string_view problem, std::ostream& err) {
    err << "kgf: " << problem << "\nСправка: kgf --help\n";
    return ExitUsage;
}

// The help of one command: asked for by --help or -h anywhere before "--".
bool AsksForHelp(const std::vector<std::string>& args) {
    // A --help after "--" is an operand: "kgf info -- --help" reads a file named --help.
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::any_of(args.begin(), end, [](const std::string& arg) { return IsHelp(arg); });
}

int RunCommand(const TKgfCommand& command, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err) {
    // Help is answered before parsing, so "kgf render --help" prints the usage and returns 0 even
    // without --level.
    if (AsksForHelp(args)) {
        out << "Использование: ";
        UsageLine(command, out);
        out << '\n' << command.Summary << '\n';
        return ExitOk;
    }
    std::string problem;
    const std::optional<TArguments> parsed = ParseArguments(args, command.Options, problem);
    if (!parsed)
        return UsageError(command, problem, err);
    const std::size_t operands = parsed->Operands.size();
    // Counted after options are taken out; for example, `render` with three operands is refused
    // with "лишние аргументы".
    if (operands < command.MinOperands || operands > command.MaxOperands)
        return UsageError(
            command, operands < command.MinOperands ? "не хватает аргументов" : "лишние аргументы",
            err);
    return command.Run(*parsed, out, err);
}

} // namespace

int RunKgf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int status = ExitOk;
    // Out of memory anywhere ends the run with a word to the user, not with an abort.
    try {
        if (args.empty())
            return NoCommand("не указана команда", err);
        const auto& commands = KgfCommands();
        // The table is searched before the checks below, but --help, -h and --version are tested
        // first, so they win over any table entry.
        const auto command = std::find_if(commands.begin(), commands.end(),
                                          [&](const TKgfCommand& c) { return c.Name == args[0]; });
        if (IsHelp(args[0]))
            Help(out);
        else if (args[0] == "--version")
            out << "kgf " << KORVALD_VERSION << '\n';
        else if (command == commands.end())
            return NoCommand(
                (args[0].starts_with("--") ? "неизвестный ключ «" : "неизвестная команда «") +
                    args[0] + "»",
                err);
        else
            status = RunCommand(*command, std::vector<std::string>(args.begin() + 1, args.end()),
                                out, err);
    } catch (const std::bad_alloc&) {
        err << "kgf: недостаточно памяти\n";
        return ExitOsErr;
    }
    // What was printed must have reached its place: a full disk or a closed pipe is a failure,
    // not a success that printed nothing.
    out.flush();
    // The early returns above skip this check; they write only to `err`. A failed standard output
    // overrides the command's own status with 74.
    if (!out) {
        err << "kgf: стандартный вывод: запись не удалась\n";
        return ExitIoErr;
    }
    return status;
}

} // namespace korvald
