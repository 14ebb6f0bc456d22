#pragma once

#include "editor/canvas.h"

#include <vector>

namespace korvald {

// Passes every drawing on to another canvas and keeps boxes that hold every pixel it may have
// touched, so that a window shows again only what one step of a gesture changed. A box has a
// pixel to spare on every side, for a painter that rounds an outline the other way; what lies
// outside the target's visible part is left out. A long slanted line is boxed piece by piece,
// which keeps its boxes close to it where one box would cover a wide empty triangle.
class TBoundsCanvas : public TCanvas {
public:
    // A line is boxed in pieces of at most this many pixels along its longer axis.
    static constexpr int PieceLength = 64;

    explicit TBoundsCanvas(TCanvas& target) : Target(target) {}

    // Every box, in the order drawn; none while nothing visible has been drawn.
    const std::vector<TRect>& Touched() const { return Boxes; }

    std::optional<TRect> VisibleRect() const override { return Target.VisibleRect(); }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const TPoint> points) override;
    void Polyline(std::span<const TPoint> points) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void TextRect(const TRect& clip, int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;

private:
    // Hands the pen, brush, mode and font over to the target.
    TCanvas& Pass();
    // Pixels left..right by top..bottom, both ends included, in any order.
    void Touch(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    void Line(TPoint from, TPoint to);

    TCanvas& Target;
    std::vector<TRect> Boxes;
};

} // namespace korvald
