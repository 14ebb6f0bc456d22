/*
 * The subcommand table, built once on the first call; `kgf --help` lists the commands in this
 * order.
 */
#include "cli/commands.h"

namespace korvald {

const std::vector<TKgfCommand>& KgfCommands() {
    static const std::vector<TKgfCommand> commands = {
        InfoCommand(),   ResaveCommand(), CheckCommand(),   GenerateCommand(), RenderCommand(),
        ReportCommand(), DiffCommand(),   ExtractCommand(), InsertCommand(),
    };
    return commands;
}

} // namespace korvald
