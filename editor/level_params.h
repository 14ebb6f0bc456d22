#pragma once

#include "base/question_port.h"
#include "base/typed_texts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace korvald {

class TDocument;
class TEdit;

// The level parameters dialog of the current sublevel: the level's name, which is its owner's,
// and the nodes of the level where the owner's flow enters and leaves it.
class TLevelParams : public TDialog {
public:
    TLevelParams(TDocument& document, TQuestionPort& port) : Doc(document), Port(port) {}

    std::string Name; // the edit line, Windows-1251
    // What the window handed over into Name as the user typed it.
    TTypedTexts Typed;
    // What the input and output lists offer, in their order: the present one first, then the
    // other nodes of the level that may take the part; NoNode stands for "none", always last.
    std::vector<int> Inputs;
    std::vector<int> Outputs;
    // The chosen positions of the lists.
    std::size_t Input = 0;
    std::size_t Output = 0;

    // The lists' items as the user reads them: node numbers in decimal and "none".
    static std::vector<std::string> Items(const std::vector<int>& nodes);

    void Activate() override;
    // The OK button, one step: names the level and moves its input and output to the chosen
    // nodes, each refused with a message when the node cannot take one more link of that side.
    // False, with nothing changed, when the name holds what the model cannot store; the dialog
    // stays open.
    bool Ok();

private:
    TDocument& Doc;
    TQuestionPort& Port;
    int Owner = 0;
    int PreviousInput = 0;
    int PreviousOutput = 0;

    void SetInput(TEdit& edit, int node);
    void SetOutput(TEdit& edit, int node);
};

} // namespace korvald
