#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// What the user typed into the fields of one dialog, for a dialog logic that holds its fields
// as Windows-1251. A window hands each field over through Take: the field gets the
// Windows-1251 form of the typing, where a character without one stands as '?', and this notes
// the typing, so that the logic refuses the field, naming the character, rather than store the
// '?'. It belongs to the object that holds the fields and knows them by their addresses.
class TTypedTexts {
public:
    TTypedTexts() = default;
    // A copy belongs to other fields, which nothing was typed into yet.
    TTypedTexts(const TTypedTexts&) {}
    TTypedTexts& operator=(const TTypedTexts&);

    // `field` := the Windows-1251 form of `utf8`, as typed.
    void Take(std::string& field, std::string_view utf8);
    // Why `field` may not be stored (Cp1251Problem, the field named `where`): it still holds what
    // was typed into it, and that held a character Windows-1251 has not. Empty otherwise, also
    // once the logic has put a text of its own into the field.
    std::string Problem(const std::string& field, std::string_view where) const;

private:
    struct TTyping {
        const std::string* Field;
        std::string Held; // what Take put into the field
        std::string Typed;
    };
    std::vector<TTyping> Unheld;
};

} // namespace korvald
