#pragma once

#include "base/question_port.h"

namespace korvald {

// The About box: three lines and an OK button, nothing to decide.
class TAboutDialog : public TDialog {};

} // namespace korvald
