/*
 * The action returned by Begin stays alive until ShowDialog returns, so everything the dialog
 * changes meanwhile joins that one step.
 */
#include "dialogs/dialog_session.h"

namespace korvald {

TDialogResult ShowAsOneStep(TDocument& document, TQuestionPort& port, TDialog& dialog,
                            const std::string& step, TStepKind kind) {
    auto action = document.Begin(step, kind);
    return port.ShowDialog(dialog);
}

} // namespace korvald
