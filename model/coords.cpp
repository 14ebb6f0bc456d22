/*
 * Scales between model units and pixels exactly in 64 bits (model = pixels × 20 / scale, pixels =
 * model × scale / 20). Each result is rounded to nearest with ties to even, then clamped to int; Y
 * reuses X.
 */
#include "model/coords.h"

#include <algorithm>
#include <limits>

namespace korvald {

std::int64_t NearestRatio(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    // Division truncates toward zero, and this step turns it into floor: −7/2 gives q = −4, r = 1,
    // and the tie then stays at the even −4.
    if (r < 0) {
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        ++q;
    return q;
}

int ClampCoord(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int ScreenToModelX(int sx, int scale) {
    // A scale below 1 counts as 1, so there is never a division by zero.
    return ClampCoord(NearestRatio(std::int64_t{sx} * 20, std::max(scale, 1)));
}

int ScreenToModelY(int sy, int scale) {
    return ScreenToModelX(sy, scale);
}

int ModelToScreenX(int mx, int scale) {
    return ClampCoord(NearestRatio(std::int64_t{mx} * scale, 20));
}

int ModelToScreenY(int my, int scale) {
    return ModelToScreenX(my, scale);
}

} // namespace korvald
