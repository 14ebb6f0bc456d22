#pragma once

#include "base/question_port.h"
#include "base/typed_texts.h"
#include "model/kinds.h"

#include <array>
#include <string>
#include <vector>

namespace korvald {

class TDocument;

// One parameter of a node as its dialog shows it (texts Windows-1251).
struct TParamSlot {
    bool Used = false;
    std::string Caption;
    // An editable drop-down box rather than a text box; its items grow by what "select or add"
    // appends while the dialog is open.
    bool List = false;
    std::vector<std::string> Items;
    std::string Text; // what the box holds
};

// Nine kinds have a parameter dialog; T, K, M, D, DWN and P have none.
bool HasParamDialog(ItemKind kind);

// The parameter dialog of a node, for every kind that has one: its caption and the slots its
// kind uses, from one table. Changes go through the document at once, so inside the properties
// dialog's session they belong to its step.
class TNodeParams : public TDialog {
public:
    TNodeParams(TDocument& document, TQuestionPort& port, int node);

    std::string Caption;
    std::array<TParamSlot, 7> Slots; // positions 1..6
    // What the window handed over into the slots' texts as the user typed it.
    TTypedTexts Typed;
    // A CR node's two successors, "Дети:" and "Родитель:", with the button that exchanges them.
    bool Successors = false;
    std::string Children;
    std::string Parent;

    void Activate() override;
    // OK: the slots the kind uses, cut to 30 characters; false, with nothing stored, when the
    // model file could not hold one of them.
    bool Ok();
    // The CR exchange of the first two output links, at once; nothing with fewer than two.
    void Swap();

private:
    TDocument& Doc;
    TQuestionPort& Port;
    int Node;

    void ShowSuccessors();
};

// If one of the box's items equals the text exactly, it is chosen; otherwise the text becomes a
// new last item. The index of the item chosen.
int SelectOrAdd(std::vector<std::string>& items, const std::string& text);

} // namespace korvald
