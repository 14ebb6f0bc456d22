#pragma once

#include "base/qt/qt_question_port.h"

namespace korvald {

// Registers the window of every dialog of the constructor with the port.
void RegisterDialogWindows(TQtQuestionPort& port);

} // namespace korvald
