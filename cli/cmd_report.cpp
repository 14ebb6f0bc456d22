/*
 * Runs the `report` subcommand, which writes a single HTML page about a model built by
 * ModelReport. The flags set the TReportOptions: pictures, an optional level, and whether pictures
 * show node names. The model is read whole, because the page shows texts and operators as well as
 * the graph, and the level is checked against the model only after reading.
 */
#include "cli/commands.h"

#include "base/integer_text.h"
#include "editor/level_picture.h"
#include "shell/model_report.h"

#include <optional>

namespace korvald {
namespace {

constexpr std::string_view NoPicturesFlag = "--no-pictures";
constexpr std::string_view LevelFlag = "--level";
constexpr std::string_view NamesFlag = "--names";
constexpr std::string_view NoNamesFlag = "--no-names";

int RunReport(const TArguments& args, std::ostream& out, std::ostream& err) {
    TReportOptions options;
    // Pictures are on unless --no-pictures is given.
    options.Pictures = !args.Has(NoPicturesFlag);
    // Unlike `render`, --level is optional here; without it options.Level stays empty and the
    // whole model is reported.
    if (const std::optional<std::string> levelText = args.Value(LevelFlag)) {
        const std::optional<std::int32_t> level = ParseInteger(*levelText);
        // Values below 1 are refused, for example 0 or -3.
        if (!level || *level < 1)
            return UsageError(ReportCommand(), "номер уровня после --level — целое число от 1",
                              err);
        options.Level = *level;
    }
    const std::string& input = args.Operands[0];
    const std::string& output = args.Operands[1];
    if (const int status = RefuseInputAsOutput(input, output, err); status != ExitOk)
        return status;
    const TModelInput read = ReadModel(input, TKgfKeep::Everything);
    if (const int status = Report(read, err); status != ExitOk)
        return status;
    const TModel& model = read.Loaded.Model;
    // Checked only now, because whether a level exists depends on the model just read.
    if (options.Level && !LevelExists(model, *options.Level)) {
        err << "kgf: уровня " << *options.Level << " в модели нет\n";
        return ExitUsage;
    }
    TSettings settings;
    // Names are drawn unless left out, as `render` draws them.
    settings.ShowNames = args.Last({NamesFlag, NoNamesFlag}) == NoNamesFlag ? FlagOff : FlagOn;
    // The input as named on the command line, "-" for standard input.
    options.FileName = input;
    return WriteOutput(output, ModelReport(model, settings, options), out, err);
}

} // namespace

TKgfCommand ReportCommand() {
    return {"report",
            "MODEL.kgf OUT.html [--no-pictures] [--level N] [--no-names]",
            "отчёт о модели одной страницей HTML (OUT.html «-» — стандартный вывод): иерархия "
            "плоскостей, параметры начала и окончания, переменные, рисунок каждой плоскости и "
            "все узлы с параметрами, связями, текстами и операторами, итоги проверки графа; "
            "--no-pictures — без рисунков; --level N — только уровень N и уровни под ним; "
            "--no-names — рисунки без имён узлов (--names — с ними)",
            {{NoPicturesFlag}, {LevelFlag, true}, {NamesFlag}, {NoNamesFlag}},
            2,
            2,
            RunReport};
}

} // namespace korvald
