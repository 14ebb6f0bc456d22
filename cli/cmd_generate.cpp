#include "cli/commands.h"

#include "base/cp1251.h"
#include "generator/checks.h"
#include "generator/generation.h"
#include "generator/program.h"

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

int Generate(const TArguments& args, std::ostream& out, std::ostream& err) {
    const std::string& input = args.Operands[0];
    const std::string& output = args.Operands[1];
    if (const int status = RefuseInputAsOutput(input, output, err); status != ExitOk)
        return status;
    const TModelInput& read = LoadForCommand(input, TKgfKeep::Everything);
    if (const int status = Report(read, err); status != ExitOk)
        return status;
    const TModel& model = read.Loaded.Model;
    const TCheckReport report = CheckGraph(model);
    // Standard output is for the program alone, wherever it goes; the report is a word to the
    // user.
    PrintReport(report, err);
    TForcePort port(args.Has(ForceFlag), err);
    if (!MayGenerate(report.Outcome, port))
        return CheckStatus(report.Outcome);
    return WriteOutput(output, ProgramText(model), out, err);
}

} // namespace

TKgfCommand GenerateCommand() {
    return {"generate",
            "MODEL.kgf OUT.cpp [--force]",
            "проверить граф и сгенерировать программу на C++ (OUT.cpp «-» — стандартный вывод); "
            "отчёт проверки — в стандартный поток ошибок; при возможных ошибках — только с "
            "ключом --force",
            {{ForceFlag}},
            2,
            2,
            Generate};
}

} // namespace korvald
