/*
 * Wraps a target canvas: each drawing call hands the current pen, brush, mode and font to the
 * target through Pass, draws there, then records a box around what it drew through Touch. Touch
 * widens the box by a spare pixel, cuts it to the target's visible rectangle and drops it when it
 * lies wholly outside. Lines go through Line, which clips the segment to the visible part and
 * boxes that part in pieces of at most PieceLength pixels. The pen position lives on this canvas
 * and is copied to the target before each LineTo, because the non-virtual MoveTo only sets the
 * calling canvas's own position.
 */
#include "editor/bounds_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvald {
namespace {

// More pieces than a line can show on any screen: such a line is boxed whole.
constexpr double MostPieces = 1024;

// Box corners are computed in 64 bits so the margins cannot overflow; this brings them back into
// int, saturating at either end of its range.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

// Runs before every drawing or measuring call, so the target always works with this canvas's
// current settings; the font is set only when its name or size differs.
TCanvas& TBoundsCanvas::Pass() {
    Target.SetPenColor(PenColor());
    Target.SetPenMode(PenMode());
    Target.SetBrushColor(BrushColor());
    if (Target.FontName() != FontName() || Target.FontSize() != FontSize())
        Target.SetFont(FontName(), FontSize());
    return Target;
}

// The rectangle is half-open, so an inclusive right edge becomes max + 1, and the spare pixel
// makes it max + 2. For example, left 10 and right 5 give Left 4 and Right 12, which covers pixels
// 4..11, that is 5..10 and one more on each side.
void TBoundsCanvas::Touch(std::int64_t left, std::int64_t top, std::int64_t right,
                          std::int64_t bottom) {
    TRect box{Clamped(std::min(left, right) - 1), Clamped(std::min(top, bottom) - 1),
              Clamped(std::max(left, right) + 2), Clamped(std::max(top, bottom) + 2)};
    // With no visible rectangle every box is kept uncut.
    if (const auto visible = Target.VisibleRect()) {
        if (!box.Intersects(*visible))
            return;
        box = {std::max(box.Left, visible->Left), std::max(box.Top, visible->Top),
               std::min(box.Right, visible->Right), std::min(box.Bottom, visible->Bottom)};
    }
    Boxes.push_back(box);
}

// The differences are taken in double, so a line spanning the whole int range cannot overflow;
// length is the longer axis, which the piece count is based on.
void TBoundsCanvas::Line(TPoint from, TPoint to) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double length = std::max(std::abs(dx), std::abs(dy));
    // The part of the line inside the visible rectangle widened by a pixel, as parameters
    // 0..1 from `from` to `to`.
    double first = 0;
    double last = 1;
    if (const auto visible = Target.VisibleRect()) {
        // Narrows first..last to the parameters at which one coordinate lies within low..high. It
        // captures them by reference, so the y call starts from the range the x call left. A zero
        // delta means the line runs parallel to that axis: it is either wholly in or wholly out.
        const auto cut = [&](double start, double delta, double low, double high) {
            if (delta == 0)
                return start >= low && start <= high;
            const double a = (low - start) / delta;
            const double b = (high - start) / delta;
            first = std::max(first, std::min(a, b));
            last = std::min(last, std::max(a, b));
            return first <= last;
        };
        if (!cut(from.x, dx, visible->Left - 1.0, visible->Right + 1.0) ||
            !cut(from.y, dy, visible->Top - 1.0, visible->Bottom + 1.0))
            return;
    }
    // For example, (0,0) to (200,50) fully visible gives ceil(200 / 64) = 4 pieces, each 50 pixels
    // wide and 12.5 high. A point or a line that only grazes the widened rectangle gives 0 pieces
    // and is boxed whole.
    const double pieces = std::ceil((last - first) * length / PieceLength);
    if (pieces <= 1 || pieces > MostPieces) {
        // The whole segment is boxed here; Touch then cuts the box to the visible part.
        Touch(from.x, from.y, to.x, to.y);
        return;
    }
    const auto x = [&](double t) { return from.x + dx * t; };
    const auto y = [&](double t) { return from.y + dy * t; };
    for (double i = 0; i < pieces; ++i) {
        const double a = first + (last - first) * i / pieces;
        const double b = first + (last - first) * (i + 1) / pieces;
        // Floor and ceil widen each piece to the whole pixels it crosses, so neighbouring pieces
        // overlap and leave no gap.
        Touch(static_cast<std::int64_t>(std::floor(std::min(x(a), x(b)))),
              static_cast<std::int64_t>(std::floor(std::min(y(a), y(b)))),
              static_cast<std::int64_t>(std::ceil(std::max(x(a), x(b)))),
              static_cast<std::int64_t>(std::ceil(std::max(y(a), y(b)))));
    }
}

void TBoundsCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Pass().Rectangle(x1, y1, x2, y2);
    Touch(x1, y1, x2, y2);
}

void TBoundsCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Pass().Ellipse(x1, y1, x2, y2);
    Touch(x1, y1, x2, y2);
}

// An empty polygon is still passed on but adds no box.
void TBoundsCanvas::Polygon(std::span<const TPoint> points) {
    Pass().Polygon(points);
    if (points.empty())
        return;
    // The bounding box comes from the extreme x and y of the points, which may belong to different
    // points.
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](TPoint a, TPoint b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](TPoint a, TPoint b) { return a.y < b.y; });
    Touch(left->x, top->y, right->x, bottom->y);
}

// Each segment is boxed on its own, so a polyline's bend keeps boxes close to its segments; the
// pen ends on the last point, matching LineTo's bookkeeping.
void TBoundsCanvas::Polyline(std::span<const TPoint> points) {
    Pass().Polyline(points);
    for (std::size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i]);
    if (!points.empty())
        PenPos = points.back();
}

void TBoundsCanvas::LineTo(int x, int y) {
    TCanvas& target = Pass();
    // The target's own pen position is never moved by this canvas's MoveTo, so it is set from
    // PenPos before each line.
    target.MoveTo(PenPos.x, PenPos.y);
    target.LineTo(x, y);
    Line(PenPos, {x, y});
    PenPos = {x, y};
}

// A glyph may reach out of its text's box, a little to the side or below: a margin of the
// text's height takes it in.
void TBoundsCanvas::TextOut(int x, int y, const std::string& text) {
    TCanvas& target = Pass();
    target.TextOut(x, y, text);
    // Taken in 64 bits so that x or y near the int limits plus or minus the margin cannot
    // overflow; the box runs from one height above the text to one height below its bottom.
    const std::int64_t height = target.TextHeight(text);
    Touch(std::int64_t{x} - height, std::int64_t{y} - height,
          std::int64_t{x} + target.TextWidth(text) + height, std::int64_t{y} + 2 * height);
}

void TBoundsCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
    Pass().TextRect(clip, x, y, text);
    // Only the clip box can be painted, so it alone is recorded.
    Touch(clip.Left, clip.Top, clip.Right, clip.Bottom);
}

// Measured through Pass so the width is that of the current font.
int TBoundsCanvas::TextWidth(const std::string& text) {
    return Pass().TextWidth(text);
}

int TBoundsCanvas::TextHeight(const std::string& text) {
    return Pass().TextHeight(text);
}

} // namespace korvald
