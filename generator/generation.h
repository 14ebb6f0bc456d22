#pragma once

#include "base/question_port.h"
#include "generator/checks.h"

namespace korvald {

// Whether the program may be generated after the check: errors refuse it with a message, possible
// errors ask whether to go on (the constructor asks the user, the command-line tool answers from
// its --force flag).
bool MayGenerate(TCheckOutcome outcome, TQuestionPort& port);

} // namespace korvald
