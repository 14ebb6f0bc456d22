#pragma once

namespace korvald {

// The three forms a Russian noun takes after a number: "1 ошибка", "3 ошибки", "5 ошибок".
enum class TPluralForm { One, Few, Many };

// One for 1, 21, 101 …; Few for 2–4, 22–24 …; Many for the rest, 11–14 and 111–114 among them.
TPluralForm RussianPlural(long long count);

} // namespace korvald
