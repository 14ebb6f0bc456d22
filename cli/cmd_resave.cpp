/*
 * Runs the `resave` subcommand: it reads a model with everything kept and asks KGFProblem whether
 * the model can be written back as a file. Only then does it write KGFText of the model to the
 * output, so a model that cannot be written leaves the output untouched.
 */
#include "cli/commands.h"

#include "base/cp1251.h"
#include "modelfile/kgf_file.h"

namespace korvald {
namespace {

int Resave(const TArguments& args, std::ostream& out, std::ostream& err) {
    const std::string& input = args.Operands[0];
    const std::string& output = args.Operands[1];
    if (const int status = RefuseInputAsOutput(input, output, err); status != ExitOk)
        return status;
    const TModelInput& read = LoadForCommand(input, TKgfKeep::Everything);
    if (const int status = Report(read, err); status != ExitOk)
        return status;
    // Reported as damaged data (65) under the output's name; the name is converted to Windows-1251
    // because Report converts the message from it to UTF-8.
    if (const std::string problem = KGFProblem(read.Loaded.Model); !problem.empty())
        return Report(TFileResult{TFileStatus::Damaged, Utf8ToCp1251(output) + ": " + problem},
                      err);
    return WriteOutput(output, KGFText(read.Loaded.Model), out, err);
}

} // namespace

TKgfCommand ResaveCommand() {
    return {"resave",
            "MODEL.kgf OUT.kgf",
            "прочитать модель и записать её заново (OUT.kgf «-» — стандартный вывод)",
            {},
            2,
            2,
            Resave};
}

} // namespace korvald
