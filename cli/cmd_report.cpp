#include "cli/commands.h"

#include "base/integer_text.h"
#include "editor/level_picture.h"
#include "shell/model_report.h"

#include <optional>

namespace korvald {
namespace {

struct TReportArgs {
    std::vector<std::string> Files;
    TReportOptions Options;
    bool Names = true;
};

// The arguments, or the word on what is wrong with them.
std::optional<TReportArgs> ParseArgs(const std::vector<std::string>& args, std::string& problem) {
    TReportArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--no-pictures") {
            parsed.Options.Pictures = false;
        } else if (arg == "--names" || arg == "--no-names") {
            parsed.Names = arg == "--names";
        } else if (arg == "--level") {
            const std::optional<std::int32_t> level =
                i + 1 < args.size() ? ParseInteger(args[++i]) : std::nullopt;
            if (!level || *level < 1) {
                problem = "номер уровня после --level — целое число от 1";
                return std::nullopt;
            }
            parsed.Options.Level = *level;
        } else if (arg.starts_with("--")) {
            problem = "неизвестный ключ «" + arg + "»";
            return std::nullopt;
        } else {
            parsed.Files.push_back(arg);
        }
    }
    if (parsed.Files.size() != 2) {
        problem = "нужны два файла: модель и отчёт";
        return std::nullopt;
    }
    return parsed;
}

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string problem;
    std::optional<TReportArgs> parsed = ParseArgs(args, problem);
    if (!parsed) {
        err << "kgf: " << problem << "\nИспользование: kgf report " << ReportCommand().Args << '\n';
        return ExitUsage;
    }
    const std::string& input = parsed->Files[0];
    const std::string& output = parsed->Files[1];
    if (const int status = RefuseInputAsOutput(input, output, err); status != ExitOk)
        return status;
    const TLoadedModel& loaded = LoadForCommand(input, TKgfKeep::Everything);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    const std::optional<int> level = parsed->Options.Level;
    if (level && !LevelExists(loaded.Model, *level)) {
        err << "kgf: уровня " << *level << " в модели нет\n";
        return ExitUsage;
    }
    TSettings settings;
    settings.ShowNames = parsed->Names ? FlagOn : FlagOff;
    parsed->Options.FileName = input;
    return WriteOutput(output, ModelReport(loaded.Model, settings, parsed->Options), out, err);
}

} // namespace

TKgfCommand ReportCommand() {
    return {"report",
            "MODEL.kgf OUT.html [--no-pictures] [--level N] [--names|--no-names]",
            "отчёт о модели одной страницей HTML (OUT.html «-» — стандартный вывод): иерархия "
            "плоскостей, параметры начала и окончания, переменные, рисунок каждой плоскости и "
            "все узлы с параметрами, связями, текстами и операторами, итоги проверки графа; "
            "--no-pictures — без рисунков; --level N — только уровень N и уровни под ним; "
            "--no-names — рисунки без имён узлов",
            2,
            7,
            RunReport};
}

} // namespace korvald
