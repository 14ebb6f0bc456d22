#include "dialogs/text_box.h"

namespace korvald {

std::string BoxText(const TTextList& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

TTextList BoxLines(std::string_view text) {
    TTextList lines;
    if (text.empty())
        return lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

TTextList EditedLines(std::string_view text, const TTextList& shown) {
    if (text == BoxText(shown))
        return shown;
    return BoxLines(text);
}

} // namespace korvald
