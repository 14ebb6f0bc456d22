#include "cli/commands.h"

#include "base/cp1251.h"
#include "modelfile/kgf_file.h"

namespace korvald {
namespace {

int Resave(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (const int status = RefuseInputAsOutput(args[0], args[1], err); status != ExitOk)
        return status;
    const TLoadedModel& loaded = LoadForCommand(args[0], TKgfKeep::Everything);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    if (const std::string problem = KGFProblem(loaded.Model); !problem.empty())
        return Report(TFileResult{TFileStatus::Damaged, Utf8ToCp1251(args[1]) + ": " + problem},
                      err);
    return WriteOutput(args[1], KGFText(loaded.Model), out, err);
}

} // namespace

TKgfCommand ResaveCommand() {
    return {"resave",
            "MODEL.kgf OUT.kgf",
            "прочитать модель и записать её заново (OUT.kgf «-» — стандартный вывод)",
            2,
            2,
            Resave};
}

} // namespace korvald
