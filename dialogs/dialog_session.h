#pragma once

#include "base/question_port.h"

#include <string>

namespace korvald {

class TDocument;

// Shows a dialog as one user action: all it changes from its opening to its closing button,
// the changes that take effect at once included, is one step of the history named `step`
// (Windows-1251). Afterwards the model counts as changed whatever the user did, as these dialogs
// always had it.
TDialogResult ShowAsOneStep(TDocument& document, TQuestionPort& port, TDialog& dialog,
                            const std::string& step);

} // namespace korvald
