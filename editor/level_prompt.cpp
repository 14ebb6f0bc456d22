/*
 * Proposes the free level when the prompt opens. On OK it parses the edit line and refuses text
 * that is not an integer or a level the owner lies on or below.
 */
#include "editor/level_prompt.h"

#include "base/cp1251.h"
#include "base/integer_text.h"

#include <algorithm>

namespace korvald {

void TLevelPrompt::Activate() {
    Value = FreeLevel;
    Level = std::to_string(FreeLevel);
}

bool TLevelPrompt::Ok() {
    const auto number = ParseInteger(Level);
    if (!number) {
        Port.ShowError(NotAnIntegerMessage(Level));
        return false;
    }
    if (std::find(Refused.begin(), Refused.end(), *number) != Refused.end()) {
        Port.ShowError(Utf8ToCp1251("Узел лежит на плоскости ") + std::to_string(*number) +
                       Utf8ToCp1251(" или ниже нее: она не может стать его подуровнем."));
        return false;
    }
    // Both are stored before the range check, so an out-of-range number is still kept and then
    // stops the prompt from closing.
    Entered = *number;
    Value = *number;
    return MayClose();
}

} // namespace korvald
