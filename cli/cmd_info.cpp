#include "cli/commands.h"

#include "base/cp1251.h"

#include <map>

namespace korvald {
namespace {

// Levels that hold nodes or are opened by one, with their node counts, in increasing order.
std::map<int, int> LevelsInUse(const TModel& model) {
    std::map<int, int> levels;
    for (int n = 1; n < model.TopNumber && n <= MaxSlot; ++n) {
        if (!model.IsNode(n))
            continue;
        ++levels[model[n].Level];
        if (OpensSublevel(model[n].Kind) && model[n].SubLevel != 0)
            levels.try_emplace(model[n].SubLevel, 0);
    }
    return levels;
}

int Info(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const TLoadedModel& loaded = LoadForCommand(args[0], TKgfKeep::Graph);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    const TModel& model = loaded.Model;
    out << "Модель: " << Cp1251ToUtf8(model.ModelName) << '\n';
    out << "Узлов: " << CountItems(model) << '\n';
    for (const auto& [level, count] : LevelsInUse(model)) {
        out << "Уровень " << level << ": узлов " << count;
        if (const int owner = FindLevelOwner(model, level); owner != NoNode)
            out << ", владелец " << owner << " (" << KindToCode(model[owner].Kind) << ')';
        else if (level >= FirstSublevel)
            out << ", владельца нет";
        out << '\n';
    }
    out << "Переменных: " << model.VarCount << '\n';
    return ExitOk;
}

} // namespace

TKgfCommand InfoCommand() {
    return {"info",
            "MODEL.kgf",
            "сводка модели: имя, число узлов, уровни и их владельцы, "
            "число переменных",
            1,
            1,
            Info};
}

} // namespace korvald
