#include "cli/commands.h"

#include "editor/level_picture.h"

#include <charconv>
#include <optional>

namespace korvald {
namespace {

constexpr int SmallestScale = 2;
constexpr int LargestScale = 400;

struct TRenderArgs {
    std::vector<std::string> Files;
    std::optional<int> Level;
    int Scale = DefaultScale;
    bool Names = false;
};

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The arguments, or the word on what is wrong with them.
std::optional<TRenderArgs> ParseArgs(const std::vector<std::string>& args, std::string& problem) {
    TRenderArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--names") {
            parsed.Names = true;
            continue;
        }
        if (arg != "--level" && arg != "--scale") {
            parsed.Files.push_back(arg);
            continue;
        }
        const std::optional<int> value = i + 1 < args.size() ? Number(args[++i]) : std::nullopt;
        if (arg == "--level") {
            if (!value || *value < 1) {
                problem = "номер уровня после --level — целое число от 1";
                return std::nullopt;
            }
            parsed.Level = value;
        } else {
            if (!value || *value < SmallestScale || *value > LargestScale) {
                problem = "масштаб после --scale — целое число от " +
                          std::to_string(SmallestScale) + " до " + std::to_string(LargestScale);
                return std::nullopt;
            }
            parsed.Scale = *value;
        }
    }
    if (parsed.Files.size() != 2 || !parsed.Level) {
        problem = "неверные аргументы";
        return std::nullopt;
    }
    return parsed;
}

int Render(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string problem;
    const std::optional<TRenderArgs> parsed = ParseArgs(args, problem);
    if (!parsed) {
        err << "kgf: " << problem << "\nИспользование: kgf render " << RenderCommand().Args << '\n';
        return ExitUsage;
    }
    if (const int status = RefuseInputAsOutput(parsed->Files[0], parsed->Files[1], err);
        status != ExitOk)
        return status;
    const TLoadedModel loaded = LoadKGFModel(parsed->Files[0], TKgfKeep::Graph);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    if (!LevelExists(loaded.Model, *parsed->Level)) {
        err << "kgf: уровня " << *parsed->Level << " в модели нет\n";
        return ExitUsage;
    }
    TSettings settings;
    settings.Scale = parsed->Scale;
    settings.ShowNames = parsed->Names ? FlagOn : FlagOff;
    return WriteOutput(parsed->Files[1], LevelSvg(loaded.Model, settings, *parsed->Level), out,
                       err);
}

} // namespace

TKgfCommand RenderCommand() {
    return {"render",
            "MODEL.kgf --level N OUT.svg [--scale S] [--names]",
            "нарисовать весь уровень N в SVG (OUT.svg «-» — стандартный вывод); масштаб S — "
            "полуразмер фигуры в пикселях, по умолчанию 20; --names — с именами узлов",
            4,
            7,
            Render};
}

} // namespace korvald
