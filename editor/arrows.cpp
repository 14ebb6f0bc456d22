#include "editor/arrows.h"

#include "model/coords.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace korvald {
namespace {

// Everything an arrow draws lies within this distance of its four points: the bend markers,
// and the barbs and dot around a tip that lies on the last segment.
constexpr int ArrowReach = BarbLength + 2;

// In 64 bits: the points may lie anywhere in the 32-bit range, and the reach past them with it.
bool MayShow(const TRect& visible, int sx, int sy, int b1x, int b1y, int b2x, int b2y, int ex,
             int ey) {
    const std::int64_t left = std::min({sx, b1x, b2x, ex});
    const std::int64_t right = std::max({sx, b1x, b2x, ex});
    const std::int64_t top = std::min({sy, b1y, b2y, ey});
    const std::int64_t bottom = std::max({sy, b1y, b2y, ey});
    return right + ArrowReach + 1 > visible.Left && left - ArrowReach < visible.Right &&
           bottom + ArrowReach + 1 > visible.Top && top - ArrowReach < visible.Bottom;
}

// A marker at the edge of the 32-bit range is cut to it; it lies far outside any window.
void DrawMarker(TCanvas& canvas, int x, int y) {
    canvas.Ellipse(ClampCoord(std::int64_t{x} - BendMarkerRadius),
                   ClampCoord(std::int64_t{y} - BendMarkerRadius),
                   ClampCoord(std::int64_t{x} + BendMarkerRadius),
                   ClampCoord(std::int64_t{y} + BendMarkerRadius));
}

void DrawHead(TCanvas& canvas, int b2x, int b2y, int ex, int ey) {
    const double dx = static_cast<double>(ex) - b2x;
    const double dy = static_cast<double>(ey) - b2y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= ShortestHeadedSegment)
        return;
    const double px = b2x + (len - TipSetBack) / len * dx;
    const double py = b2y + (len - TipSetBack) / len * dy;
    // A vertical segment takes the angle of a very steep one, and its sign from its direction.
    const double a = dx == 0 ? std::atan(999.0) : std::atan(dy / dx);
    const double s = ex > b2x ? 1 : ex < b2x ? -1 : b2y > ey ? -1 : 1;
    const int tipX = RoundHalfEven(px);
    const int tipY = RoundHalfEven(py);
    for (const double side : {a - BarbAngle, a + BarbAngle}) {
        canvas.MoveTo(tipX, tipY);
        canvas.LineTo(RoundHalfEven(px - BarbLength * s * std::cos(side)),
                      RoundHalfEven(py - BarbLength * s * std::sin(side)));
    }
    canvas.Ellipse(RoundHalfEven(px - 1), RoundHalfEven(py - 1), RoundHalfEven(px + 1),
                   RoundHalfEven(py + 1));
}

} // namespace

int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    const bool up = rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0.0);
    return static_cast<int>(std::clamp<double>(up ? floor + 1 : floor, INT_MIN, INT_MAX));
}

void DrawArrow(TCanvas& canvas, int sx, int sy, int b1x, int b1y, int b2x, int b2y, int ex,
               int ey) {
    if (const auto visible = canvas.VisibleRect();
        visible && !MayShow(*visible, sx, sy, b1x, b1y, b2x, b2y, ex, ey))
        return;
    canvas.MoveTo(sx, sy);
    canvas.LineTo(b1x, b1y);
    canvas.LineTo(b2x, b2y);
    canvas.LineTo(ex, ey);
    DrawMarker(canvas, b1x, b1y);
    DrawMarker(canvas, b2x, b2y);
    DrawHead(canvas, b2x, b2y, ex, ey);
}

} // namespace korvald
