#include "editor/svg_canvas.h"

#include "base/cp1251.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvald {
namespace {

// Em fractions of Times New Roman and its metric twins: the mean advance of digits and letters,
// the ascent above the baseline and the line height.
constexpr double AverageAdvance = 0.5;
constexpr double Ascent = 0.891;
constexpr double LineHeight = 1.107;

// Points are turned into pixels at 96 dots per inch, as the level window does.
double FontPixels(int points) {
    return points * 96.0 / 72.0;
}

// Coordinates are whole pixels or pixel centres: halves written exactly.
std::string Half(std::int64_t twice) {
    std::string text = std::to_string(twice / 2);
    if (twice % 2 != 0) {
        if (twice < 0 && twice / 2 == 0)
            text = "-0";
        text += ".5";
    }
    return text;
}

std::string Pixel(int at) {
    return std::to_string(at);
}

std::string Centre(int at) {
    return Half(2 * std::int64_t{at} + 1);
}

// Whatever the program's locale: a Qt application takes the user's, whose decimal point may be
// a comma.
std::string Decimal(double value) {
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string Colour(TColor colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return buffer;
}

// UTF-8 with the XML specials escaped; the control characters XML cannot hold become U+FFFD.
std::string XmlText(const std::string& cp1251) {
    std::string text;
    for (const char c : Cp1251ToUtf8(cp1251)) {
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                text += "\xEF\xBF\xBD";
            else
                text += c;
        }
    }
    return text;
}

std::string Points(std::span<const TPoint> points) {
    std::string text;
    for (const TPoint& p : points) {
        if (!text.empty())
            text += ' ';
        text += Centre(p.x) + ',' + Centre(p.y);
    }
    return text;
}

} // namespace

std::string TSvgCanvas::Stroke() const {
    return " stroke=\"" + Colour(PenColor()) + "\"";
}

std::string TSvgCanvas::Fill() const {
    return " fill=\"" + Colour(BrushColor()) + "\"";
}

void TSvgCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // The outline is the outermost ring of pixels x1..x2-1 by y1..y2-1.
    const std::int64_t width = std::max<std::int64_t>(std::int64_t{x2} - x1 - 1, 0);
    const std::int64_t height = std::max<std::int64_t>(std::int64_t{y2} - y1 - 1, 0);
    Body += "<rect x=\"" + Centre(x1) + "\" y=\"" + Centre(y1) + "\" width=\"" +
            std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"" + Fill() +
            Stroke() + "/>\n";
}

void TSvgCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const std::int64_t width = std::max<std::int64_t>(std::int64_t{x2} - x1 - 1, 0);
    const std::int64_t height = std::max<std::int64_t>(std::int64_t{y2} - y1 - 1, 0);
    Body += "<ellipse cx=\"" + Half(2 * std::int64_t{x1} + width + 1) + "\" cy=\"" +
            Half(2 * std::int64_t{y1} + height + 1) + "\" rx=\"" + Half(width) + "\" ry=\"" +
            Half(height) + "\"" + Fill() + Stroke() + "/>\n";
}

void TSvgCanvas::Polygon(std::span<const TPoint> points) {
    Body += "<polygon points=\"" + Points(points) + "\"" + Fill() + Stroke() + "/>\n";
}

void TSvgCanvas::Polyline(std::span<const TPoint> points) {
    Body += "<polyline points=\"" + Points(points) + "\" fill=\"none\"" + Stroke() + "/>\n";
}

void TSvgCanvas::LineTo(int x, int y) {
    Body += "<line x1=\"" + Centre(PenPos.x) + "\" y1=\"" + Centre(PenPos.y) + "\" x2=\"" +
            Centre(x) + "\" y2=\"" + Centre(y) + "\"" + Stroke() + "/>\n";
    PenPos = {x, y};
}

void TSvgCanvas::FillBox(const TRect& box) {
    Body += "<rect x=\"" + Pixel(box.Left) + "\" y=\"" + Pixel(box.Top) + "\" width=\"" +
            std::to_string(std::max<std::int64_t>(std::int64_t{box.Right} - box.Left, 0)) +
            "\" height=\"" +
            std::to_string(std::max<std::int64_t>(std::int64_t{box.Bottom} - box.Top, 0)) + "\"" +
            Fill() + " stroke=\"none\"/>\n";
}

void TSvgCanvas::Text(int x, int y, const std::string& text, const std::string& attributes) {
    Body += "<text x=\"" + Pixel(x) + "\" y=\"" + Decimal(y + Ascent * FontPixels(FontSize())) +
            "\" font-family=\"" + XmlText(FontName()) +
            ", Times New Roman, Liberation Serif, serif\" font-size=\"" +
            std::to_string(FontSize()) + "pt\" textLength=\"" + std::to_string(TextWidth(text)) +
            "\" lengthAdjust=\"spacingAndGlyphs\"" + attributes + ">" + XmlText(text) + "</text>\n";
}

void TSvgCanvas::TextOut(int x, int y, const std::string& text) {
    FillBox({x, y, x + TextWidth(text), y + TextHeight(text)});
    Text(x, y, text, {});
}

void TSvgCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
    const std::string id = IdPrefix + "clip" + std::to_string(++Clips);
    Body += "<clipPath id=\"" + id + "\"><rect x=\"" + Pixel(clip.Left) + "\" y=\"" +
            Pixel(clip.Top) + "\" width=\"" +
            std::to_string(std::max<std::int64_t>(std::int64_t{clip.Right} - clip.Left, 0)) +
            "\" height=\"" +
            std::to_string(std::max<std::int64_t>(std::int64_t{clip.Bottom} - clip.Top, 0)) +
            "\"/></clipPath>\n";
    FillBox(clip);
    Text(x, y, text, " clip-path=\"url(#" + id + ")\"");
}

int TSvgCanvas::TextWidth(const std::string& text) {
    return static_cast<int>(
        std::ceil(static_cast<double>(text.size()) * AverageAdvance * FontPixels(FontSize())));
}

int TSvgCanvas::TextHeight(const std::string&) {
    return static_cast<int>(std::ceil(LineHeight * FontPixels(FontSize())));
}

void TSvgCanvas::Link(const TRect& box, const std::string& href, const std::string& title) {
    Body += "<a href=\"" + XmlText(href) + "\"><title>" + XmlText(title) + "</title><rect x=\"" +
            Pixel(box.Left) + "\" y=\"" + Pixel(box.Top) + "\" width=\"" +
            std::to_string(std::max<std::int64_t>(std::int64_t{box.Right} - box.Left, 0)) +
            "\" height=\"" +
            std::to_string(std::max<std::int64_t>(std::int64_t{box.Bottom} - box.Top, 0)) +
            "\" fill=\"#FFFFFF\" fill-opacity=\"0\" stroke=\"none\"/></a>\n";
}

std::string TSvgCanvas::Document(const TRect& box) const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n" + Element(box);
}

std::string TSvgCanvas::Element(const TRect& box) const {
    const std::string width = std::to_string(std::int64_t{box.Right} - box.Left);
    const std::string height = std::to_string(std::int64_t{box.Bottom} - box.Top);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
           "\" height=\"" + height + "\" viewBox=\"" + Pixel(box.Left) + ' ' + Pixel(box.Top) +
           ' ' + width + ' ' + height + "\" stroke-width=\"1\" xml:space=\"preserve\">\n" + Body +
           "</svg>\n";
}

} // namespace korvald
