/*
 * Caches fonts by name and point size, and laid-out texts by font key plus text, so repeated level
 * labels are prepared only once. Font entries are never removed, so their references and keys stay
 * stable. The text map is emptied all at once when it reaches its limit, which is why a text
 * reference lasts only until the next call.
 */
#include "editor/qt/qt_text_cache.h"

#include "base/qt/qt_text.h"
#include "editor/serif_metrics.h"

#include <QFontMetrics>

namespace korvald {
namespace {

// Enough for the numbers, codes and names of the largest model at a few sizes.
constexpr std::size_t MaxTexts = 20000;

} // namespace

const TQtTextCache::TFont& TQtTextCache::Font(const std::string& name, int points) {
    auto found = Fonts.find({name, points});
    if (found != Fonts.end())
        return found->second;
    QFont font(ToQt(name));
    font.setPixelSize(FontPixels(points));
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    // The key is the font's insertion index followed by a NUL byte, so each font gets a distinct
    // prefix. For example, the third font added gets "2" plus NUL, and its text "12" is stored
    // under that prefix followed by "12".
    std::string key = std::to_string(Fonts.size()) + '\0';
    return Fonts
        .emplace(std::make_pair(name, points),
                 TFont{font, metrics.ascent(), metrics.height(), std::move(key)})
        .first->second;
}

const TQtTextCache::TText& TQtTextCache::Text(const TFont& font, const std::string& text) {
    std::string key = font.Key + text;
    auto found = Texts.find(key);
    if (found != Texts.end())
        return found->second;
    // Clearing every entry at the limit keeps memory bounded without tracking use, and any text
    // reference handed out earlier no longer refers to a live entry.
    if (Texts.size() >= MaxTexts)
        Texts.clear();
    const QString qtext = ToQt(text);
    QStaticText laidOut(qtext);
    laidOut.setTextFormat(Qt::PlainText);
    // The text is prepared once with an identity transform and the font's aliased settings, so
    // later drawing reuses this layout.
    laidOut.prepare(QTransform(), font.Font);
    const int width = QFontMetrics(font.Font).horizontalAdvance(qtext);
    return Texts.emplace(std::move(key), TText{std::move(laidOut), width}).first->second;
}

} // namespace korvald
