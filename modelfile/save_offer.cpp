/*
 * Asks whether to save before the shown model is dropped, and answers whether the command may go
 * on. A model whose TopNumber is at most 1, or that is unmodified, passes without a question.
 */
#include "modelfile/save_offer.h"

#include "base/cp1251.h"
#include "model/document.h"

namespace korvald {

bool OfferToSave(const TDocument& document, TQuestionPort& port,
                 const std::function<TSaveOutcome()>& saveAs) {
    if (document.Model().TopNumber <= 1 || !document.Modified())
        return true;
    switch (port.AskYesNoCancel(Utf8ToCp1251("Сохранить модель?"))) {
    case TAnswer::Cancel:
        return false;
    case TAnswer::Yes:
        return saveAs() != TSaveOutcome::Failed;
    case TAnswer::No:
        break;
    }
    return true;
}

} // namespace korvald
