#include "dialogs/dialog_session.h"

#include "model/document.h"

namespace korvald {

TDialogResult ShowAsOneStep(TDocument& document, TQuestionPort& port, TDialog& dialog,
                            const std::string& step) {
    TDialogResult result = TDialogResult::Cancel;
    {
        auto action = document.Begin(step);
        result = port.ShowDialog(dialog);
    }
    document.MarkModified();
    return result;
}

} // namespace korvald
