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

// Model coordinates, in which a figure's half-size is 20 units, and the pixels of a level's
// drawing surface, in which it is `scale`.
int ScreenToModelX(int sx, int scale);
int ScreenToModelY(int sy, int scale);
int ModelToScreenX(int mx, int scale);
int ModelToScreenY(int my, int scale);

} // namespace korvald
