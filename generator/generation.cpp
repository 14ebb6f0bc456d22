/*
 * Turns the check's outcome into permission to generate. Errors are shown and refused, possible
 * errors go on only on the port's Yes answer, and a clean model passes.
 */
#include "generator/generation.h"

#include "base/cp1251.h"

namespace korvald {

bool MayGenerate(TCheckOutcome outcome, TQuestionPort& port) {
    switch (outcome) {
    case TCheckOutcome::Errors:
        port.ShowError(
            Utf8ToCp1251("Модель содержит ошибки, не позволяющие выполнить генерацию cpp-файла."));
        return false;
    case TCheckOutcome::PossibleErrors:
        return port.AskYesNo(Utf8ToCp1251("Модель содержит возможные ошибки. Продолжить "
                                          "генерацию cpp-файла?")) == TAnswer::Yes;
    case TCheckOutcome::Clean:
        break;
    }
    return true;
}

} // namespace korvald
