/*
 * Runs the `render` subcommand, which draws one whole level of a model as SVG. It checks --level
 * and --scale first, then refuses an output that is the input itself, reads the model with its
 * graph kept and checks that the level exists. LevelSvg then draws the level with the chosen scale
 * and names setting, and WriteOutput sends the picture to the file or standard output.
 */
#include "cli/commands.h"

#include "editor/level_picture.h"

#include <charconv>
#include <optional>

namespace korvald {
namespace {

// Inclusive bounds for --scale.
constexpr int SmallestScale = 2;
constexpr int LargestScale = 400;

constexpr std::string_view LevelFlag = "--level";
constexpr std::string_view ScaleFlag = "--scale";
constexpr std::string_view NamesFlag = "--names";
constexpr std::string_view NoNamesFlag = "--no-names";

// Parses the whole text as a decimal int: empty text, leading spaces or '+', trailing characters
// such as "12x", and values beyond int all give nullopt; "-5" parses as -5.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int Render(const TArguments& args, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> levelText = args.Value(LevelFlag);
    if (!levelText)
        return UsageError(RenderCommand(), "не указан ключ --level", err);
    const std::optional<int> level = Number(*levelText);
    if (!level || *level < 1)
        return UsageError(RenderCommand(), "номер уровня после --level — целое число от 1", err);
    // A missing --scale is parsed from the text of DefaultScale, so the default passes through the
    // same range check.
    const std::optional<int> scale =
        Number(args.Value(ScaleFlag).value_or(std::to_string(DefaultScale)));
    if (!scale || *scale < SmallestScale || *scale > LargestScale)
        return UsageError(RenderCommand(),
                          "масштаб после --scale — целое число от " +
                              std::to_string(SmallestScale) + " до " + std::to_string(LargestScale),
                          err);
    // Both operands exist: the command takes exactly two, and RunCommand checks the count before
    // Run is called.
    const std::string& input = args.Operands[0];
    const std::string& output = args.Operands[1];
    if (const int status = RefuseInputAsOutput(input, output, err); status != ExitOk)
        return status;
    const TModelInput read = ReadModel(input, TKgfKeep::Graph);
    if (const int status = Report(read, err); status != ExitOk)
        return status;
    const TModel& model = read.Loaded.Model;
    // A level the model lacks counts as wrong usage (64), not as damaged data.
    if (!LevelExists(model, *level)) {
        err << "kgf: уровня " << *level << " в модели нет\n";
        return ExitUsage;
    }
    TSettings settings;
    settings.Scale = *scale;
    // Names are drawn unless left out, as the window draws them with the shipped settings.
    settings.ShowNames = args.Last({NamesFlag, NoNamesFlag}) == NoNamesFlag ? FlagOff : FlagOn;
    return WriteOutput(output, LevelSvg(model, settings, *level), out, err);
}

} // namespace

// The `true` marks the two flags read with Value; exactly two operands, the model and the picture.
TKgfCommand RenderCommand() {
    return {"render",
            "MODEL.kgf --level N OUT.svg [--scale S] [--no-names]",
            "нарисовать весь уровень N в SVG (OUT.svg «-» — стандартный вывод); масштаб S — "
            "полуразмер фигуры в пикселях, по умолчанию 20; с именами узлов, --no-names — без "
            "них (--names — с ними)",
            {{LevelFlag, true}, {ScaleFlag, true}, {NamesFlag}, {NoNamesFlag}},
            2,
            2,
            Render};
}

} // namespace korvald
