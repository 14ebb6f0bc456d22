/*
 * Runs the `info` subcommand. Each model operand is loaded with its graph kept and any notice or
 * failure goes to `err`. For each model that loads, the command prints its name, node count, node
 * count per level with the level's owner, and variable count. Models that fail print nothing to
 * `out`, and the exit status is the largest status met across all models.
 */
#include "cli/commands.h"

#include "base/cp1251.h"

#include <algorithm>
#include <map>

namespace korvald {
namespace {

// Levels that hold nodes or are opened by one, with their node counts, in increasing order.
std::map<int, int> LevelsInUse(const TModel& model) {
    std::map<int, int> levels;
    // Slots run from 1 up to but not including TopNumber, capped at MaxSlot, so slot 0 is never
    // counted.
    for (int n = 1; n < model.TopNumber && n <= MaxSlot; ++n) {
        if (!model.IsNode(n))
            continue;
        ++levels[model[n].Level];
        // A sublevel that a node opens is listed even when no node lives in it, with count 0;
        // try_emplace leaves a count already gathered untouched.
        if (OpensSublevel(model[n].Kind) && model[n].SubLevel != 0)
            levels.try_emplace(model[n].SubLevel, 0);
    }
    return levels;
}

void PrintInfo(const TModel& model, std::ostream& out) {
    out << "Модель: " << Cp1251ToUtf8(model.ModelName) << '\n';
    out << "Узлов: " << CountItems(model) << '\n';
    for (const auto& [level, count] : LevelsInUse(model)) {
        out << "Уровень " << level << ": узлов " << count;
        // When no owner is found, levels below FirstSublevel get no note; from FirstSublevel on,
        // the missing owner is said.
        if (const int owner = FindLevelOwner(model, level); owner != NoNode)
            out << ", владелец " << owner << " (" << KindToCode(model[owner].Kind) << ')';
        else if (level >= FirstSublevel)
            out << ", владельца нет";
        out << '\n';
    }
    out << "Переменных: " << model.VarCount << '\n';
}

int Info(const TArguments& args, std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& models = args.Operands;
    // Checked before any model is loaded, so a refused call reads nothing.
    if (const int status = RefuseStandardInputTwice(InfoCommand(), models, err); status != ExitOk)
        return status;
    int worst = ExitOk;
    bool first = true;
    for (const std::string& model : models) {
        // LoadForCommand frees the previous model, so `input` is valid only until the next
        // iteration loads.
        const TModelInput& input = LoadForCommand(model, TKgfKeep::Graph);
        const int status = Report(input, err);
        // The largest status wins; for example, one model at 0 and another at 65 give 65.
        worst = std::max(worst, status);
        if (status != ExitOk)
            continue;
        // Several models are told apart as ls tells folders apart: a heading and a blank line.
        if (models.size() > 1)
            out << (first ? "" : "\n") << InputName(model) << ":\n";
        first = false;
        PrintInfo(input.Loaded.Model, out);
    }
    return worst;
}

} // namespace

// Takes no options and one or more operands.
TKgfCommand InfoCommand() {
    return {"info",
            "MODEL.kgf...",
            "сводка модели: имя, число узлов, уровни и их владельцы, число переменных; у "
            "нескольких моделей — каждой под её именем, код выхода — худший из них",
            {},
            1,
            AnyNumber,
            Info};
}

} // namespace korvald
