#pragma once

#include "model/question_port.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvald {

class TDocument;

enum TVarKind : std::uint8_t { VarInt = 0, VarFloat = 1, VarDouble = 2 };

// The variables editor without its widgets: the window copies Name, Value and Kind to and from
// its controls and calls these steps; p = VarCount + 1 is the place of a new variable. Every
// store and delete is a step of the document's history.
class TVarEditor {
public:
    TVarEditor(TDocument& document, TQuestionPort& port) : Doc(document), Port(port) {}

    std::string Name;  // Windows-1251
    std::string Value; // the initial value as typed
    int Kind = -1;     // the type list's item: 0 int, 1 float, 2 double; -1 nothing chosen

    int Position() const { return p; }
    std::string Counter() const; // "p/VarCount"
    bool DeleteEnabled() const;

    void Activate();
    void Next();
    void Previous();
    void Delete();
    // Stores the fields when a name is given; false when a new variable was refused (the
    // list is full) and the window should stay open.
    bool Ok();

private:
    TDocument& Doc;
    TQuestionPort& Port;
    int p = 1;

    bool StoreFields();
    void ShowVar(int pos);
    void ClearFields();
};

// "int", "float" or "double"; nullopt for any other text.
std::optional<std::uint8_t> VarKindFromWord(std::string_view word);
std::string VarKindWord(std::uint8_t kind);

} // namespace korvald
