/*
 * Records drawing calls as SVG elements appended to Body, and wraps them in an svg element or a
 * full document on request. Shape coordinates sit at pixel centres and the root sets the stroke
 * one unit wide, so outlines cover whole pixels. Filled boxes, text positions and links use pixel
 * edges instead. Text is measured with the stored serif metrics rather than by a viewer, so the
 * background boxes and TextRect's cutting do not depend on the viewer.
 */
#include "editor/svg_canvas.h"

#include "base/cp1251.h"
#include "editor/serif_metrics.h"
#include "model/coords.h"

#include <algorithm>
#include <cstdio>

namespace korvald {
namespace {

// Coordinates are whole pixels or pixel centres: halves written exactly.
std::string Half(std::int64_t twice) {
    // Examples: Half(5) is "2.5" and Half(-3) is "-1.5". Half(-1) divides to 0, which would lose
    // its sign, so it becomes "-0.5".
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
    // For example, Centre(3) is Half(7), which is "3.5", the middle of pixel 3.
    return Half(2 * std::int64_t{at} + 1);
}

std::string Colour(TColor colour) {
    // Seven characters and the terminating NUL fit exactly. The low byte is written first, so
    // 0x0000FF becomes "#FF0000".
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
            // Tab is kept, but newline and carriage return, which are also below 0x20, are
            // replaced.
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
    // The centre is x1 + 0.5 + width / 2, written as Half(2*x1 + width + 1). For example, x1 = 0
    // and x2 = 10 give width 9, cx 5 and rx 4.5.
    Body += "<ellipse cx=\"" + Half(2 * std::int64_t{x1} + width + 1) + "\" cy=\"" +
            Half(2 * std::int64_t{y1} + height + 1) + "\" rx=\"" + Half(width) + "\" ry=\"" +
            Half(height) + "\"" + Fill() + Stroke() + "/>\n";
}

void TSvgCanvas::Polygon(std::span<const TPoint> points) {
    Body += "<polygon points=\"" + Points(points) + "\"" + Fill() + Stroke() + "/>\n";
}

void TSvgCanvas::Polyline(std::span<const TPoint> points) {
    // fill is set to none because SVG fills a polyline by default.
    Body += "<polyline points=\"" + Points(points) + "\" fill=\"none\"" + Stroke() + "/>\n";
}

void TSvgCanvas::LineTo(int x, int y) {
    Body += "<line x1=\"" + Centre(PenPos.x) + "\" y1=\"" + Centre(PenPos.y) + "\" x2=\"" +
            Centre(x) + "\" y2=\"" + Centre(y) + "\"" + Stroke() + "/>\n";
    // PenPos moves to the end, so the next LineTo continues from it.
    PenPos = {x, y};
}

void TSvgCanvas::FillBox(const TRect& box) {
    // Uses pixel edges with no stroke, so the box covers exactly Left..Right-1, and an inverted
    // box gets width 0.
    Body += "<rect x=\"" + Pixel(box.Left) + "\" y=\"" + Pixel(box.Top) + "\" width=\"" +
            std::to_string(std::max<std::int64_t>(std::int64_t{box.Right} - box.Left, 0)) +
            "\" height=\"" +
            std::to_string(std::max<std::int64_t>(std::int64_t{box.Bottom} - box.Top, 0)) + "\"" +
            Fill() + " stroke=\"none\"/>\n";
}

int TSvgCanvas::Pixels() const {
    return FontPixels(FontSize());
}

// One font family, as a single name: ImageMagick takes a list for another font.
void TSvgCanvas::Text(int x, int y, const std::string& text) {
    // y is the top of the line, and the baseline sits one ascent lower, computed in 64 bits.
    Body += "<text x=\"" + Pixel(x) + "\" y=\"" +
            std::to_string(std::int64_t{y} + SerifAscent(Pixels())) + "\" font-family=\"" +
            SerifFamily + "\" font-size=\"" + Pixel(Pixels()) +
            "\" fill=\"#000000\" stroke=\"none\">" + XmlText(text) + "</text>\n";
}

void TSvgCanvas::TextOut(int x, int y, const std::string& text) {
    // The far edges are computed in 64 bits and passed through ClampCoord before they become a
    // TRect.
    FillBox({x, y, ClampCoord(std::int64_t{x} + TextWidth(text)),
             ClampCoord(std::int64_t{y} + TextHeight(text))});
    Text(x, y, text);
}

// Viewers lay a text out each in its own way, and some ignore both a clip path on a text and
// what would fit a text to a width; so the text written is the part of it that fits the clip's
// width as the canvas measures it, and no viewer has to cut it.
void TSvgCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
    std::size_t shown = text.size();
    // Drops bytes from the end until the prefix ends at or before clip.Right, measuring each
    // prefix anew. A Windows-1251 byte is one character, so no character is split, and only the
    // right edge is checked.
    while (shown > 0 && std::int64_t{x} + TextWidth(text.substr(0, shown)) > clip.Right)
        --shown;
    // The whole clip is filled, however short the text that is kept.
    FillBox(clip);
    Text(x, y, text.substr(0, shown));
}

int TSvgCanvas::TextWidth(const std::string& text) {
    return SerifTextWidth(text, Pixels());
}

int TSvgCanvas::TextHeight(const std::string&) {
    return SerifHeight(Pixels());
}

void TSvgCanvas::Link(const TRect& box, const std::string& href, const std::string& title) {
    // A transparent rectangle carries the link and its title. Using fill-opacity 0 instead of fill
    // none keeps the rectangle painted, so under SVG's default pointer events it still receives
    // clicks.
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
    // Width and height are exclusive extents in 64 bits. The viewBox starts at the box's corner,
    // so one drawing pixel is one SVG unit.
    const std::string width = std::to_string(std::int64_t{box.Right} - box.Left);
    const std::string height = std::to_string(std::int64_t{box.Bottom} - box.Top);
    // stroke-width 1 on the root gives every outline one pixel, and xml:space preserve keeps the
    // spaces in texts.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
           "\" height=\"" + height + "\" viewBox=\"" + Pixel(box.Left) + ' ' + Pixel(box.Top) +
           ' ' + width + ' ' + height + "\" stroke-width=\"1\" xml:space=\"preserve\">\n" + Body +
           "</svg>\n";
}

} // namespace korvald
