#pragma once

#include "base/question_port.h"

namespace korvald {

class TDocument;

// Removes every node of the current level with all its links as one step, after a question;
// refused while an owner on the level has nodes on its sublevel. The model counts as changed
// afterwards whatever the answer.
void ClearLevel(TDocument& document, TQuestionPort& port);

} // namespace korvald
