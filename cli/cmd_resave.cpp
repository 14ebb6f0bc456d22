#include "cli/commands.h"

#include "model/cp1251.h"
#include "modelfile/kgf_file.h"

namespace korvald {
namespace {

int Resave(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (const int status = RefuseInputAsOutput(args[0], args[1], err); status != ExitOk)
        return status;
    TModel model;
    if (const int status = LoadModel(args[0], model, err); status != ExitOk)
        return status;
    if (const std::string problem = KGFProblem(model); !problem.empty())
        return Report({TFileStatus::Damaged, Utf8ToCp1251(args[1]) + ": " + problem}, err);
    return WriteOutput(args[1], KGFText(model), out, err);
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
