#pragma once

#include "base/question_port.h"

#include <functional>

namespace korvald {

class TDocument;

enum class TSaveOutcome { Saved, Cancelled, Failed };

// "Сохранить модель?" before New, Open or the end of the program, when the model has nodes and
// unsaved changes. Yes runs `saveAs` and goes on whether its file dialog was cancelled or not,
// but a save that failed stops the command, since the changes would otherwise be lost; Cancel
// stops it. True when the command may go on.
bool OfferToSave(const TDocument& document, TQuestionPort& port,
                 const std::function<TSaveOutcome()>& saveAs);

} // namespace korvald
