#include "editor/pixel_line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace korvald {
namespace {

constexpr std::int64_t LongestLine = std::int64_t{1} << 30;

// The steps i in [first, last) whose pixels may lie inside the buffer: the ideal line is cut
// to the buffer widened by one pixel, which no pixel of the line can leave by more than half.
// A line's ends, moved by the copies of a thick line beyond the 32-bit range.
struct TEnds {
    std::int64_t X0 = 0;
    std::int64_t Y0 = 0;
    std::int64_t X1 = 0;
    std::int64_t Y1 = 0;
};

bool VisibleSteps(const TPixelBuffer& buffer, const TEnds& ends, std::int64_t steps,
                  std::int64_t& first, std::int64_t& last) {
    double t0 = 0;
    double t1 = 1;
    const auto cut = [&](double start, double delta, double low, double high) {
        if (delta == 0)
            return start >= low && start <= high;
        double a = (low - start) / delta;
        double b = (high - start) / delta;
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!cut(static_cast<double>(ends.X0), static_cast<double>(ends.X1 - ends.X0), -1,
             buffer.Width) ||
        !cut(static_cast<double>(ends.Y0), static_cast<double>(ends.Y1 - ends.Y0), -1,
             buffer.Height))
        return false;
    first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(t0 * steps)) - 1);
    last = std::min<std::int64_t>(steps, static_cast<std::int64_t>(std::ceil(t1 * steps)) + 2);
    return first < last;
}

// Steps along one axis, with an error term deciding when to step along the other.
struct TWalk {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int64_t MajorX = 0; // the step every pixel takes
    std::int64_t MajorY = 0;
    std::int64_t MinorX = 0; // the step taken when the error term overflows
    std::int64_t MinorY = 0;
    std::int64_t Rest = 0;
    std::int64_t Rise = 0;  // 2m
    std::int64_t Limit = 0; // 2n
};

bool Inside(const TPixelBuffer& buffer, std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < buffer.Width && y < buffer.Height;
}

template <bool NotXor> void Plot(std::uint32_t& pixel, std::uint32_t colour) {
    pixel = NotXor ? (~colour ^ pixel) | 0xFF000000u : colour;
}

// Every pixel of the walk lies inside the buffer.
template <bool NotXor>
void WalkInside(const TPixelBuffer& buffer, const TWalk& walk, std::int64_t count,
                std::uint32_t colour) {
    std::uint32_t* pixel = buffer.Bits + walk.Y * buffer.Stride + walk.X;
    const std::ptrdiff_t majorStep = walk.MajorY * buffer.Stride + walk.MajorX;
    const std::ptrdiff_t minorStep = walk.MinorY * buffer.Stride + walk.MinorX;
    std::int64_t rest = walk.Rest;
    for (std::int64_t i = 0; i < count; ++i) {
        Plot<NotXor>(*pixel, colour);
        rest += walk.Rise;
        if (rest >= walk.Limit) {
            rest -= walk.Limit;
            pixel += minorStep;
        }
        if (i + 1 < count)
            pixel += majorStep;
    }
}

template <bool NotXor>
void WalkChecked(const TPixelBuffer& buffer, TWalk walk, std::int64_t count, std::uint32_t colour) {
    for (std::int64_t i = 0; i < count; ++i) {
        if (Inside(buffer, walk.X, walk.Y))
            Plot<NotXor>(buffer.Bits[walk.Y * buffer.Stride + walk.X], colour);
        walk.X += walk.MajorX;
        walk.Y += walk.MajorY;
        walk.Rest += walk.Rise;
        if (walk.Rest >= walk.Limit) {
            walk.Rest -= walk.Limit;
            walk.X += walk.MinorX;
            walk.Y += walk.MinorY;
        }
    }
}

void DrawThinLine(const TPixelBuffer& buffer, const TEnds& ends, std::uint32_t colour,
                  TPenMode mode) {
    const std::int64_t dx = ends.X1 - ends.X0;
    const std::int64_t dy = ends.Y1 - ends.Y0;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t n = xMajor ? std::abs(dx) : std::abs(dy); // steps, the last one left out
    const std::int64_t m = xMajor ? std::abs(dy) : std::abs(dx);
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (n == 0 || !VisibleSteps(buffer, ends, n, first, last))
        return;

    // Along the shorter axis pixel i is floor((2im + n) / 2n) away from the start.
    const std::int64_t sx = dx < 0 ? -1 : 1;
    const std::int64_t sy = dy < 0 ? -1 : 1;
    TWalk walk;
    walk.MajorX = xMajor ? sx : 0;
    walk.MajorY = xMajor ? 0 : sy;
    walk.MinorX = xMajor ? 0 : sx;
    walk.MinorY = xMajor ? sy : 0;
    walk.Rise = 2 * m;
    walk.Limit = 2 * n;
    const auto at = [&](std::int64_t i, std::int64_t& x, std::int64_t& y, std::int64_t& rest) {
        const std::int64_t numerator = 2 * i * m + n;
        const std::int64_t offset = numerator / (2 * n);
        rest = numerator % (2 * n);
        x = ends.X0 + walk.MajorX * i + walk.MinorX * offset;
        y = ends.Y0 + walk.MajorY * i + walk.MinorY * offset;
    };
    at(first, walk.X, walk.Y, walk.Rest);
    std::int64_t lastX = 0;
    std::int64_t lastY = 0;
    std::int64_t lastRest = 0;
    at(last - 1, lastX, lastY, lastRest);
    // Both coordinates only grow or only shrink, so two ends inside mean every pixel inside.
    const bool inside = Inside(buffer, walk.X, walk.Y) && Inside(buffer, lastX, lastY);
    const std::int64_t count = last - first;
    if (mode == TPenMode::NotXor)
        inside ? WalkInside<true>(buffer, walk, count, colour)
               : WalkChecked<true>(buffer, walk, count, colour);
    else
        inside ? WalkInside<false>(buffer, walk, count, colour)
               : WalkChecked<false>(buffer, walk, count, colour);
}

} // namespace

bool DrawPixelLine(const TPixelBuffer& buffer, TPoint from, TPoint to, std::uint32_t colour,
                   TPenMode mode, int thickness) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    if (std::max(std::abs(dx), std::abs(dy)) >= LongestLine)
        return false;
    // The copies lie side by side, so each pixel of a thick line is drawn once.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    for (int k = 0; k < std::max(thickness, 1); ++k) {
        const std::int64_t right = xMajor ? 0 : k;
        const std::int64_t down = xMajor ? k : 0;
        DrawThinLine(buffer, {from.x + right, from.y + down, to.x + right, to.y + down}, colour,
                     mode);
    }
    return true;
}

} // namespace korvald
