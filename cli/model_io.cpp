#include "cli/commands.h"

#include "model/cp1251.h"
#include "modelfile/kgf_file.h"

namespace korvald {

TModelStore CliStore() {
    TModelStore store;
    InitSlots(store);
    ResetModel(store);
    return store;
}

int Report(const TFileResult& result, std::ostream& err) {
    if (result)
        return ExitOk;
    err << "kgf: " << Cp1251ToUtf8(result.Message) << '\n';
    return result.Status == TFileStatus::Damaged ? ExitDataErr : ExitIoErr;
}

int LoadModel(const std::string& path, TModelStore& store, std::ostream& err) {
    return Report(LoadKGFFile(store, path), err);
}

} // namespace korvald
