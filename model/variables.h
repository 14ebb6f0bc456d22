#pragma once

#include "model/question_port.h"
#include "model/store.h"

#include <string>

namespace korvald {

enum TVarKind : std::uint8_t { VarInt = 0, VarFloat = 1, VarDouble = 2 };

// The variables editor without its widgets: the window copies Edit1, Edit2 and KindItem to and
// from its controls and calls these steps; p = VarCount + 1 is the place of a new variable.
class TVarEditor {
public:
    TVarEditor(TModelStore& store, TQuestionPort& port) : Store(store), Port(port) {}

    std::string Edit1; // name
    std::string Edit2; // initial value
    int KindItem = -1; // ComboBox1 item: 0 int, 1 float, 2 double; -1 nothing chosen

    int Position() const { return p; }
    std::string Label3() const; // "p/VarCount"
    bool DeleteEnabled() const { return p <= Store.VarCount; }

    void Activate();
    void Next();
    void Previous();
    void Delete();
    // Stores the fields when a name is given; false when a new variable was refused (the
    // list is full) and the window should stay open.
    bool Ok();

private:
    TModelStore& Store;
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
