/*
 * Checks RussianPlural against a table of counts. A last digit of 1 gives One and a last digit of
 * 2 to 4 gives Few, except when the last two digits are 11 to 14, which give Many, as 11, 12, 111
 * and 1013 show. Every other count, 0 included, gives Many.
 */
#include "base/plural.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

TEST(RussianPlural, FormsByTheLastTwoDigits) {
    const struct {
        long long Count;
        TPluralForm Form;
    } cases[] = {
        {0, TPluralForm::Many},   {1, TPluralForm::One},     {2, TPluralForm::Few},
        {4, TPluralForm::Few},    {5, TPluralForm::Many},    {10, TPluralForm::Many},
        {11, TPluralForm::Many},  {12, TPluralForm::Many},   {14, TPluralForm::Many},
        {15, TPluralForm::Many},  {20, TPluralForm::Many},   {21, TPluralForm::One},
        {22, TPluralForm::Few},   {25, TPluralForm::Many},   {101, TPluralForm::One},
        {111, TPluralForm::Many}, {112, TPluralForm::Many},  {1001, TPluralForm::One},
        {1004, TPluralForm::Few}, {1013, TPluralForm::Many},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RussianPlural(c.Count), c.Form) << c.Count;
}

} // namespace
} // namespace korvald
