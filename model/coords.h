#pragma once

#include <cstdint>

namespace korvald {

struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const TPoint&) const = default;
};

// Nearest integer to num / den, a value exactly half-way going to the even neighbour.
std::int64_t NearestRatio(std::int64_t num, std::int64_t den);

// A coordinate worked out in 64 bits, cut to the 32-bit range that points are held in. A model
// file may place a node anywhere in that range, and what is measured from it (a scaled place, a
// figure's corner) may leave it; cut there, it lies far outside every drawing surface, which
// is at most 2^24 pixels wide.
int ClampCoord(std::int64_t value);

// Model coordinates, in which a figure's half-size is 20 units, and the pixels of a level's
// drawing surface, in which it is `scale`. A result beyond the 32-bit range is cut to it.
int ScreenToModelX(int sx, int scale);
int ScreenToModelY(int sy, int scale);
int ModelToScreenX(int mx, int scale);
int ModelToScreenY(int my, int scale);

} // namespace korvald
