/*
 * Edits the model's variable table at one position p, where 1..VarCount shows an existing variable
 * and VarCount + 1 is the place of a new one. Activate, Next, Previous and Delete move p, then
 * copy that entry into Name, Value and Kind or clear the fields. Next, Previous and Ok first store
 * the fields through StoreFields. StoreFields checks the typed texts and the file rule, then
 * writes name, value and kind as one document action, and it grows VarCount when p was the new
 * place. Every step reads p through Position, because undo can shrink the list under the editor.
 */
#include "model/variables.h"

#include "base/cp1251.h"
#include "model/document.h"

#include <algorithm>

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

// Any kind other than float or double, an unknown one included, is written as int.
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

int TVarEditor::Position() const {
    // Example: with VarCount 3 and p 5 left from before an undo, this gives 4, the new place; p 0
    // gives 1.
    return std::clamp(p, 1, Doc.Model().VarCount + 1);
}

std::string TVarEditor::Counter() const {
    return std::to_string(Position()) + "/" + std::to_string(Doc.Model().VarCount);
}

bool TVarEditor::DeleteEnabled() const {
    return Position() <= Doc.Model().VarCount;
}

void TVarEditor::ShowVar(int pos) {
    const TModel& model = Doc.Model();
    Name = model.VarNames[pos];
    Value = model.VarValues[pos];
    // A stored kind past VarDouble leaves Kind as the list last had it.
    if (model.VarKinds[pos] <= VarDouble)
        Kind = model.VarKinds[pos];
}

void TVarEditor::ClearFields() {
    Name.clear();
    Value.clear();
}

bool TVarEditor::StoreFields() {
    const TModel& model = Doc.Model();
    // Only a new variable is refused when the list is full; an existing one can still be changed.
    if (p > model.VarCount && model.VarCount >= MaxVars) {
        Port.ShowError(Utf8ToCp1251("Превышено максимальное число переменных модели (200). "
                                    "Подтверждение невозможно."));
        return false;
    }
    std::string problem = Typed.Problem(Name, "Имя переменной");
    if (problem.empty())
        problem = Typed.Problem(Value, "Значение переменной");
    if (problem.empty())
        problem = Problem(CutText(Name, VarWidth), CutText(Value, VarWidth));
    if (!problem.empty()) {
        Port.ShowError(problem);
        return false;
    }
    auto action = Doc.Begin(Utf8ToCp1251("изменение переменной"));
    TEdit& edit = action.Edit();
    edit.Set(model.VarNames[p], CutText(Name, VarWidth));
    edit.Set(model.VarValues[p], CutText(Value, VarWidth));
    // Kind -1, meaning nothing chosen, stores int.
    edit.Set(model.VarKinds[p], Kind == 1 ? VarFloat : Kind == 2 ? VarDouble : VarInt);
    if (model.VarCount < p)
        edit.Set(model.VarCount, model.VarCount + 1);
    return true;
}

void TVarEditor::Activate() {
    p = 1;
    if (Doc.Model().VarCount > 0)
        ShowVar(1);
    else
        ClearFields();
}

void TVarEditor::Next() {
    p = Position();
    if (Name.empty()) {
        Port.ShowError(Utf8ToCp1251("Пустое имя переменной. Подтверждение невозможно."));
        return;
    }
    if (!StoreFields())
        return;
    ++p;
    if (p > Doc.Model().VarCount)
        ClearFields();
    else
        ShowVar(p);
}

void TVarEditor::Previous() {
    p = Position();
    if (p == 1)
        return;
    if (!Name.empty()) {
        if (!StoreFields())
            return;
    } else if (p <= Doc.Model().VarCount) {
        Port.ShowError(Utf8ToCp1251("Пустое имя новой переменной. Подтверждение невозможно."));
        return;
    }
    --p;
    ShowVar(p);
}

// The last position is emptied, so that a model never keeps a deleted variable out of sight.
void TVarEditor::Delete() {
    const TModel& model = Doc.Model();
    p = Position();
    if (p > model.VarCount)
        return;
    if (Port.AskYesNoCancel(Utf8ToCp1251("Удалить переменную?")) != TAnswer::Yes)
        return;
    {
        auto action = Doc.Begin(Utf8ToCp1251("удаление переменной"));
        TEdit& edit = action.Edit();
        const int last = model.VarCount;
        // Example: with VarCount 4, deleting p 2 moves 3 to 2 and 4 to 3, then empties slot 4 and
        // sets VarCount to 3.
        for (int i = p; i < last; ++i) {
            edit.Set(model.VarNames[i], model.VarNames[i + 1]);
            edit.Set(model.VarKinds[i], model.VarKinds[i + 1]);
            edit.Set(model.VarValues[i], model.VarValues[i + 1]);
        }
        edit.Set(model.VarNames[last], {});
        edit.Set(model.VarKinds[last], 0);
        edit.Set(model.VarValues[last], {});
        edit.Set(model.VarCount, last - 1);
    }
    if (p > model.VarCount)
        ClearFields();
    else
        ShowVar(p);
}

bool TVarEditor::Ok() {
    p = Position();
    return Name.empty() || StoreFields();
}

} // namespace korvald
