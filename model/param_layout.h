#pragma once

#include "model/kinds.h"

#include <array>
#include <initializer_list>
#include <string>

namespace korvald {

// What each of a node's six parameters means for its kind, as the kind's parameter dialog shows
// it; the dialogs and the difference of two models both take their words from here.
struct TParamSlotLayout {
    const char* Caption = nullptr; // UTF-8, "Приоритет:"; none for a slot the kind does not use
    std::initializer_list<const char*> Items = {}; // a drop-down box's items; none for a text box
};

struct TParamLayout {
    ItemKind Kind;
    const char* Caption;                   // the dialog's caption, UTF-8
    std::array<TParamSlotLayout, 6> Slots; // slots 1..6
};

// Nine kinds have a parameter dialog; T, K, M, D, DWN and P have none and use no parameter.
const TParamLayout* ParamLayout(ItemKind kind);

// The caption of the kind's parameter dialog (Windows-1251); empty for a kind without one.
std::string ParamDialogCaption(ItemKind kind);

// A parameter's name (Windows-1251) as its dialog labels it, without the colon: "Приоритет";
// empty for a slot the kind does not use.
std::string ParamName(ItemKind kind, int slot);

} // namespace korvald
