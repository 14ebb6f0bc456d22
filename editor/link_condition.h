#pragma once

#include "base/question_port.h"
#include "base/typed_texts.h"

#include <string>

namespace korvald {

class TDocument;

// The condition dialog of a link, opened by a double click on one of its bend points. Of two
// parallel links between the same nodes it edits the first.
class TLinkCondition : public TDialog {
public:
    TLinkCondition(TDocument& document, TQuestionPort& port, int source, int target)
        : Doc(document), Port(port), Source(source), Target(target) {}

    // "N Name" of the two ends, as the window writes them beside its labels (Windows-1251).
    std::string SourceText;
    std::string TargetText;
    std::string Condition; // the edit line
    // What the window handed over into Condition as the user typed it.
    TTypedTexts Typed;

    void Activate() override;
    // The OK button: stores the condition, cut to 50 characters, as one step; false, with
    // nothing stored, when it holds what the model cannot store, and the dialog stays open.
    bool Ok();

private:
    TDocument& Doc;
    TQuestionPort& Port;
    int Source;
    int Target;
    int Position = 0;
};

} // namespace korvald
