#include "editor/level_prompt.h"

#include "model/integer_text.h"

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
    Entered = *number;
    Value = *number;
    return MayClose();
}

} // namespace korvald
