#pragma once

#include <QFont>
#include <QStaticText>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace korvald {

// Fonts and laid-out texts of level drawings. Kept from one repaint to the next (a level window
// holds one), it spares laying out the same numbers, codes and names again, which costs several
// times more than drawing them. Texts are Windows-1251 bytes; sizes are points at 96 dots per
// inch. Use it on the thread that draws, while the application object lives.
class TQtTextCache {
public:
    struct TFont {
        QFont Font;
        int Ascent = 0;
        int Height = 0;
        std::string Key; // tells the font's texts from another font's
    };
    struct TText {
        QStaticText Static;
        int Width = 0;
    };

    // The reference stays valid as long as the cache.
    const TFont& Font(const std::string& name, int points);
    // The reference stays valid until the next call.
    const TText& Text(const TFont& font, const std::string& text);

private:
    std::map<std::pair<std::string, int>, TFont> Fonts;
    std::unordered_map<std::string, TText> Texts;
};

} // namespace korvald
