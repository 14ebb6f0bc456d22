#pragma once

#include "editor/canvas.h"

#include <cstddef>
#include <cstdint>

namespace korvald {

// 32-bit pixels 0xAARRGGBB, kept opaque, row after row.
struct TPixelBuffer {
    std::uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0; // pixels from one row to the next
    int Width = 0;
    int Height = 0;
};

// The aliased line from `from` towards `to`, leaving out the last pixel, cut to the buffer.
// Pixel i along the longer axis lies at i / n of the way, rounded to the nearest pixel on the
// shorter axis (halves away from `from`), so a line is the same pixels whatever part of it is
// visible. Copy writes the colour; NotXor writes NOT (colour XOR pixel). False, with nothing
// drawn, for a line too long for exact integer steps (2^30 pixels or more). A thicker line is
// that many copies side by side, each one pixel further down (a flatter line) or right (a
// steeper one), as a line of one pixel of a coarser grid covers the finer pixels.
bool DrawPixelLine(const TPixelBuffer& buffer, TPoint from, TPoint to, std::uint32_t colour,
                   TPenMode mode, int thickness = 1);

} // namespace korvald
