#include "cli/commands.h"

#include "model/cp1251.h"
#include "modelfile/kgf_file.h"

namespace korvald {

int Report(const TFileResult& result, std::ostream& err) {
    if (result)
        return ExitOk;
    err << "kgf: " << Cp1251ToUtf8(result.Message) << '\n';
    return result.Status == TFileStatus::Damaged ? ExitDataErr : ExitIoErr;
}

int LoadModel(const std::string& path, TModel& model, std::ostream& err) {
    return Report(LoadKGFFile(path, model), err);
}

} // namespace korvald
