#pragma once

#include "base/question_port.h"
#include "base/typed_texts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvald {

class TDocument;

enum TVarKind : std::uint8_t { VarInt = 0, VarFloat = 1, VarDouble = 2 };

// Why the model file could not hold a variable of this name and initial value (Windows-1251);
// empty when it can. The model knows no file format: whoever makes an editor hands the rule in.
using TVarProblem = std::function<std::string(std::string_view name, std::string_view value)>;

// The variables editor without its widgets: the window copies Name, Value and Kind to and from
// its controls and calls these steps; p = VarCount + 1 is the place of a new variable. Every
// store and delete is a step of the document's history, so the list may also change under the
// editor (undo): its position then never stands past the place of a new variable.
class TVarEditor {
public:
    TVarEditor(TDocument& document, TQuestionPort& port, TVarProblem problem)
        : Doc(document), Port(port), Problem(std::move(problem)) {}

    std::string Name;  // Windows-1251
    std::string Value; // the initial value as typed
    int Kind = -1;     // the type list's item: 0 int, 1 float, 2 double; -1 nothing chosen
    // What the window handed over into Name and Value as the user typed it.
    TTypedTexts Typed;

    int Position() const;
    std::string Counter() const; // "p/VarCount"
    bool DeleteEnabled() const;

    void Activate();
    void Next();
    void Previous();
    void Delete();
    // Stores the fields when a name is given; false when they were refused (the list is full,
    // or the model file could not hold them) and the window should stay open.
    bool Ok();

private:
    TDocument& Doc;
    TQuestionPort& Port;
    TVarProblem Problem;
    int p = 1;

    bool StoreFields();
    void ShowVar(int pos);
    void ClearFields();
};

// "int", "float" or "double"; nullopt for any other text.
std::optional<std::uint8_t> VarKindFromWord(std::string_view word);
std::string VarKindWord(std::uint8_t kind);

} // namespace korvald
