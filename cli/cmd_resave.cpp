#include "cli/commands.h"

#include "modelfile/kgf_file.h"

namespace korvald {
namespace {

int Resave(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    TModel model;
    if (const int status = LoadModel(args[0], model, err); status != ExitOk)
        return status;
    return Report(SaveKGFFile(model, args[1]), err);
}

} // namespace

TKgfCommand ResaveCommand() {
    return {"resave", "MODEL.kgf OUT.kgf", "прочитать модель и записать её заново", 2, 2, Resave};
}

} // namespace korvald
