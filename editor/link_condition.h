#pragma once

#include "model/question_port.h"

#include <string>

namespace korvald {

class TDocument;

// The condition dialog of a link, opened by a double click on one of its bend points. Of two
// parallel links between the same nodes it edits the first.
class TLinkCondition : public TDialog {
public:
    TLinkCondition(TDocument& document, int source, int target)
        : Doc(document), Source(source), Target(target) {}

    // "N Name" of the two ends, as the window writes them beside its labels (Windows-1251).
    std::string SourceText;
    std::string TargetText;
    std::string Condition; // the edit line

    void Activate() override;
    // The OK button: stores the condition, cut to 50 characters, as one step.
    void Ok();

private:
    TDocument& Doc;
    int Source;
    int Target;
    int Position = 0;
};

} // namespace korvald
