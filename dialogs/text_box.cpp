/*
 * Converts between the single text of a multi-line box and a model TTextList, through Joined and
 * FromJoined.
 */
#include "dialogs/text_box.h"

namespace korvald {

std::string BoxText(const TTextList& lines) {
    return std::string(lines.Joined());
}

TTextList BoxLines(std::string_view text) {
    return TTextList::FromJoined(text);
}

TTextList EditedLines(std::string_view text, const TTextList& shown) {
    if (text == shown.Joined())
        return shown;
    return BoxLines(text);
}

} // namespace korvald
