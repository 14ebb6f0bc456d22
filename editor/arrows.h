#pragma once

#include "editor/canvas.h"

namespace korvald {

// In screen pixels whatever the scale, all derived from the level window's edge margin of 20.
inline constexpr int EdgeMargin = 20;
inline constexpr int BendMarkerRadius = 3;
inline constexpr int ShortestHeadedSegment = 2 * EdgeMargin + 10; // a head needs more than this
inline constexpr int TipSetBack = 27; // the tip stands this far before the target centre
inline constexpr int BarbLength = 8;
inline constexpr double BarbAngle = 0.5; // radians, each side of the reversed direction
inline constexpr int LevelArrowCorner = 10;

// Nearest integer, a value exactly half-way going to the even neighbour.
int RoundHalfEven(double value);

// The open polyline start -> first bend -> second bend -> end, a marker on each bend and an open
// head near the end when the last segment is long enough, with the canvas's pen, brush and mode.
void DrawArrow(TCanvas& canvas, int sx, int sy, int b1x, int b1y, int b2x, int b2y, int ex, int ey);

} // namespace korvald
