#include "cli/commands.h"

#include "model/cp1251.h"

#include <map>

namespace korvald {
namespace {

// Levels that hold nodes or are opened by one, with their node counts, in increasing order.
std::map<int, int> LevelsInUse(const TModelStore& store) {
    std::map<int, int> levels;
    for (int n = 1; n < store.TopNumber && n <= MaxSlot; ++n) {
        if (!store.IsNode(n))
            continue;
        ++levels[store[n].Level];
        if (OpensSublevel(store[n].Kind) && store[n].SubLevel != 0)
            levels.try_emplace(store[n].SubLevel, 0);
    }
    return levels;
}

int Info(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TModelStore store = CliStore();
    if (const int status = LoadModel(args[0], store, err); status != ExitOk)
        return status;
    out << "Модель: " << Cp1251ToUtf8(store.ModelName) << '\n';
    out << "Узлов: " << CountItems(store) << '\n';
    for (const auto& [level, count] : LevelsInUse(store)) {
        out << "Уровень " << level << ": узлов " << count;
        if (const int owner = FindLevelOwner(store, level); owner != NoNode)
            out << ", владелец " << owner << " (" << KindToCode(store[owner].Kind) << ')';
        else if (level >= FirstSublevel)
            out << ", владельца нет";
        out << '\n';
    }
    out << "Переменных: " << store.VarCount << '\n';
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
