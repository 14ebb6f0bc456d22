#include "cli/commands.h"

#include "base/cp1251.h"
#include "generator/checks.h"
#include "generator/generation.h"
#include "generator/program.h"

#include <algorithm>

namespace korvald {
namespace {

constexpr std::string_view ForceFlag = "--force";

// The command line cannot ask whether to go on past possible errors: --force answers yes, and
// without it the answer is no, with a word on how to say yes.
class TForcePort : public TQuestionPort {
public:
    TForcePort(bool force, std::ostream& err) : Force(force), Err(err) {}

    void ShowError(const std::string& text) override { Err << Cp1251ToUtf8(text) << '\n'; }
    void ShowMessage(const std::string& text) override { Err << Cp1251ToUtf8(text) << '\n'; }
    TAnswer AskYesNo(const std::string&) override {
        if (Force)
            return TAnswer::Yes;
        Err << "Модель содержит возможные ошибки. Генерация не выполнена; чтобы выполнить её, "
               "добавьте ключ --force.\n";
        return TAnswer::No;
    }
    TAnswer AskYesNoCancel(const std::string& text) override { return AskYesNo(text); }
    std::optional<std::string> AskOpenFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFile(const std::string&, const std::string&,
                                           const std::string&) override {
        return std::nullopt;
    }
    TDialogResult ShowDialog(TDialog&) override { return TDialogResult::Cancel; }

private:
    bool Force;
    std::ostream& Err;
};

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
    if (const int status = RefuseInputAsOutput(files[0], files[1], err); status != ExitOk)
        return status;
    const TLoadedModel& loaded = LoadForCommand(files[0], TKgfKeep::Everything);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    const TModel& model = loaded.Model;
    const TCheckReport report = CheckGraph(model);
    // Standard output carries the program alone.
    PrintReport(report, files[1] == StandardOutput ? err : out);
    TForcePort port(force, err);
    if (!MayGenerate(report.Outcome, port))
        return CheckStatus(report.Outcome);
    return WriteOutput(files[1], ProgramText(model), out, err);
}

} // namespace

TKgfCommand GenerateCommand() {
    return {"generate",
            "MODEL.kgf OUT.cpp [--force]",
            "проверить граф и сгенерировать программу на C++ (OUT.cpp «-» — стандартный вывод); "
            "при возможных ошибках — только с ключом --force",
            2,
            3,
            Generate};
}

} // namespace korvald
