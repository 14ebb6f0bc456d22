#pragma once

#include <string>
#include <string_view>

namespace korvald {

// A page of HTML laid down as text, in UTF-8 and well-formed as XML too, so that any browser
// and any XML reader take it. Markup is written as given; texts are escaped.
class THtml {
public:
    std::string Out;

    THtml& Raw(std::string_view markup) {
        Out.append(markup);
        return *this;
    }
    // A text of the model (Windows-1251), as character data or an attribute's value.
    THtml& Text(std::string_view cp1251);
    // A text in UTF-8 (a file's name): a byte that is no part of a character becomes U+FFFD.
    THtml& Utf8(std::string_view utf8);
    THtml& Number(long long value);
};

} // namespace korvald
