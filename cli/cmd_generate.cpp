#include "cli/commands.h"

#include "generator/checks.h"
#include "generator/program.h"

#include <algorithm>

namespace korvald {
namespace {

constexpr std::string_view ForceFlag = "--force";

int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::copy_if(args.begin(), args.end(), std::back_inserter(files),
                 [](const std::string& arg) { return arg != ForceFlag; });
    const bool force = files.size() < args.size();
    if (files.size() != 2) {
        err << "kgf: неверное число аргументов\nИспользование: kgf generate MODEL.kgf OUT.cpp "
               "[--force]\n";
        return ExitUsage;
    }
    TModelStore store = CliStore();
    if (const int status = LoadModel(files[0], store, err); status != ExitOk)
        return status;
    // The command line cannot ask whether to go on past possible errors: --force answers yes.
    const TCheckReport report = CheckGraph(store);
    PrintReport(report, out);
    if (report.Outcome == TCheckOutcome::Errors) {
        err << "Модель содержит ошибки, не позволяющие выполнить генерацию cpp-файла.\n";
        return ExitErrors;
    }
    if (report.Outcome == TCheckOutcome::PossibleErrors && !force) {
        err << "Модель содержит возможные ошибки. Генерация не выполнена; чтобы выполнить её, "
               "добавьте ключ --force.\n";
        return ExitPossibleErrors;
    }
    return Report(MakeKRVFile(store, files[1]), err);
}

} // namespace

TKgfCommand GenerateCommand() {
    return {"generate",
            "MODEL.kgf OUT.cpp [--force]",
            "проверить граф и сгенерировать программу на C++; при возможных ошибках — только "
            "с ключом --force",
            2,
            3,
            Generate};
}

} // namespace korvald
