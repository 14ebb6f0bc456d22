#pragma once

#include "base/question_port.h"
#include "model/document.h"

#include <string>

namespace korvald {

// Shows a dialog as one user action: all it changes from its opening to its closing button,
// the changes that take effect at once included, is one step of the history named `step`
// (Windows-1251). The step marks the model whatever the user did, as these dialogs always had
// it; `kind` says how.
TDialogResult ShowAsOneStep(TDocument& document, TQuestionPort& port, TDialog& dialog,
                            const std::string& step, TStepKind kind = TStepKind::MarksModel);

} // namespace korvald
