/*
 * Picks the Russian noun form from the last two digits of |count|: 112 has tens 12, giving Many,
 * while 21 has units 1, giving One.
 */
#include "base/plural.h"

namespace korvald {

TPluralForm RussianPlural(long long count) {
    const long long tens = (count < 0 ? -count : count) % 100;
    const long long units = tens % 10;
    if (tens >= 11 && tens <= 14)
        return TPluralForm::Many;
    if (units == 1)
        return TPluralForm::One;
    if (units >= 2 && units <= 4)
        return TPluralForm::Few;
    return TPluralForm::Many;
}

} // namespace korvald
