#include "cli/commands.h"

#include "base/cp1251.h"
#include "generator/checks.h"

namespace korvald {
namespace {

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const TLoadedModel& loaded = LoadForCommand(args[0], TKgfKeep::Graph);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    const TModel& model = loaded.Model;
    const TCheckReport report = CheckGraph(model);
    PrintReport(report, out);
    return CheckStatus(report.Outcome);
}

} // namespace

void PrintReport(const TCheckReport& report, std::ostream& out) {
    for (const std::string& line : report.Lines)
        out << Cp1251ToUtf8(line) << '\n';
}

int CheckStatus(TCheckOutcome outcome) {
    switch (outcome) {
    case TCheckOutcome::Clean:
        return ExitOk;
    case TCheckOutcome::PossibleErrors:
        return ExitPossibleErrors;
    case TCheckOutcome::Errors:
        break;
    }
    return ExitErrors;
}

TKgfCommand CheckCommand() {
    return {"check",
            "MODEL.kgf",
            "проверить граф модели; код выхода 0 без замечаний, 1 только возможные ошибки, "
            "2 есть ошибки",
            1,
            1,
            Check};
}

} // namespace korvald
