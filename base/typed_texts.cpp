/*
 * Converts typed UTF-8 into Windows-1251 fields and notes, by field address, each typing that lost
 * characters, so that Problem can name them later.
 */
#include "base/typed_texts.h"

#include "base/cp1251.h"

#include <algorithm>

namespace korvald {

// The other object's notes point at its own fields, so assignment keeps none of them.
TTypedTexts& TTypedTexts::operator=(const TTypedTexts&) {
    Unheld.clear();
    return *this;
}

void TTypedTexts::Take(std::string& field, std::string_view utf8) {
    field = Utf8ToCp1251(utf8);
    // A new typing drops any earlier note for the same field.
    std::erase_if(Unheld, [&field](const TTyping& typing) { return typing.Field == &field; });
    if (!Cp1251Holds(utf8))
        Unheld.push_back({&field, field, std::string(utf8)});
}

std::string TTypedTexts::Problem(const std::string& field, std::string_view where) const {
    const auto typing = std::find_if(Unheld.begin(), Unheld.end(), [&field](const TTyping& t) {
        // Once the logic has written its own text into the field, the note no longer matches and
        // is ignored.
        return t.Field == &field && t.Held == field;
    });
    return typing == Unheld.end() ? std::string() : Cp1251Problem(typing->Typed, where);
}

} // namespace korvald
