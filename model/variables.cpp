#include "model/variables.h"

#include "model/cp1251.h"

namespace korvald {
std::optional<std::uint8_t> VarKindFromWord(std::string_view word) {
    if (word == "int")
        return VarInt;
    if (word == "float")
        return VarFloat;
    if (word == "double")
        return VarDouble;
    return std::nullopt;
}

std::string VarKindWord(std::uint8_t kind) {
    switch (kind) {
    case VarFloat:
        return "float";
    case VarDouble:
        return "double";
    default:
        return "int";
    }
}

std::string TVarEditor::Label3() const {
    return std::to_string(p) + "/" + std::to_string(Store.VarCount);
}

void TVarEditor::ShowVar(int pos) {
    Edit1 = Store.VarNames[pos];
    Edit2 = Store.VarValues[pos];
    if (Store.VarKinds[pos] <= VarDouble)
        KindItem = Store.VarKinds[pos];
}

void TVarEditor::ClearFields() {
    Edit1.clear();
    Edit2.clear();
}

bool TVarEditor::StoreFields() {
    if (p > Store.VarCount && Store.VarCount >= MaxVars) {
        Port.ShowError(Utf8ToCp1251("Превышено максимальное число переменных модели (200). "
                                    "Подтверждение невозможно."));
        return false;
    }
    Store.VarNames[p] = CutText(Edit1, VarWidth);
    Store.VarValues[p] = CutText(Edit2, VarWidth);
    Store.VarKinds[p] = KindItem == 1 ? VarFloat : KindItem == 2 ? VarDouble : VarInt;
    if (Store.VarCount < p)
        ++Store.VarCount;
    return true;
}

void TVarEditor::Activate() {
    p = 1;
    if (Store.VarCount > 0)
        ShowVar(1);
    else
        ClearFields();
}

void TVarEditor::Next() {
    if (Edit1.empty()) {
        Port.ShowError(Utf8ToCp1251("Пустое имя переменной. Подтверждение невозможно."));
        return;
    }
    if (!StoreFields())
        return;
    ++p;
    if (p > Store.VarCount)
        ClearFields();
    else
        ShowVar(p);
}

void TVarEditor::Previous() {
    if (p == 1)
        return;
    if (!Edit1.empty()) {
        if (!StoreFields())
            return;
    } else if (p <= Store.VarCount) {
        Port.ShowError(Utf8ToCp1251("Пустое имя новой переменной. Подтверждение невозможно."));
        return;
    }
    --p;
    ShowVar(p);
}

void TVarEditor::Delete() {
    if (p > Store.VarCount)
        return;
    if (Port.AskYesNoCancel(Utf8ToCp1251("Удалить переменную?")) != TAnswer::Yes)
        return;
    for (int i = p; i < Store.VarCount; ++i) {
        Store.VarNames[i] = Store.VarNames[i + 1];
        Store.VarKinds[i] = Store.VarKinds[i + 1];
        Store.VarValues[i] = Store.VarValues[i + 1];
    }
    --Store.VarCount;
    if (p > Store.VarCount)
        ClearFields();
    else
        ShowVar(p);
}

bool TVarEditor::Ok() {
    return Edit1.empty() || StoreFields();
}

} // namespace korvald
