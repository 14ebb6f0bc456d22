#pragma once

#include "editor/canvas.h"

#include <string>
#include <utility>

namespace korvald {

// A canvas that writes SVG 1.1: shapes as shapes, texts as <text> in UTF-8. Coordinates keep the
// pixel meaning of the drawing operations: a shape's outline is a one-pixel stroke through the
// centres of its edge pixels, so the picture lies where the level window puts its pixels. Texts
// are in the serif that stands in for the level's font, at the level window's pixel size, and
// measured as the window measures them (serif_metrics.h), for a picture that does not depend on the
// fonts of the machine that makes it; a text cut to a rectangle is cut in the text written, which
// every viewer shows whole, and only sideways: the rectangle's rows do not cut it. The pen mode is
// not kept: a picture is always drawn in copy mode. The same calls give the same bytes.
class TSvgCanvas : public TCanvas {
public:
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const TPoint> points) override;
    void Polyline(std::span<const TPoint> points) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void TextRect(const TRect& clip, int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;

    // An invisible box over the pixels `box` that leads to the address `href` (a fragment of the
    // page the picture is on), with the title (Windows-1251) a viewer shows over it. Drawn last,
    // it lies over what was drawn before.
    void Link(const TRect& box, const std::string& href, const std::string& title);

    // The whole document showing the pixels `box` of what was drawn.
    std::string Document(const TRect& box) const;
    // The same picture as the <svg> element alone, for a page that holds it.
    std::string Element(const TRect& box) const;

private:
    int Pixels() const; // of the font
    void FillBox(const TRect& box);
    void Text(int x, int y, const std::string& text);
    std::string Stroke() const;
    std::string Fill() const;

    std::string Body;
};

} // namespace korvald
