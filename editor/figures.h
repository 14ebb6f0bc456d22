#pragma once

#include "editor/canvas.h"
#include "model/settings.h"

#include <string>

namespace korvald {

// Figure codes: the node kind's group.
inline constexpr int FigSquare = 1;
inline constexpr int FigDiamond = 2;
inline constexpr int FigTriangle = 3;
inline constexpr int FigCircle = 4;
inline constexpr int FigOctagon = 5;
inline constexpr int FigBarredSquare = 6;
inline constexpr int FigDoubleSquare = 10;

inline constexpr const char* FigureFontName = "Times New Roman Cyr";

// Round(value * scale / 20), halves to even: every scaled offset of a figure.
int Scaled(int value, int scale);

// Each draws the figure of half-size c around (x, y) with the canvas's pen, brush and mode.
void DrawSquare(TCanvas& canvas, int x, int y, int c);
void DrawDiamond(TCanvas& canvas, int x, int y, int c);
void DrawTriangle(TCanvas& canvas, int x, int y, int c);
void DrawCircle(TCanvas& canvas, int x, int y, int c);
void DrawOctagon(TCanvas& canvas, int x, int y, int c);
void DrawBarredSquare(TCanvas& canvas, int x, int y, int c);
void DrawDoubleSquare(TCanvas& canvas, int x, int y, int c);
// Any code outside the table draws nothing.
void DrawShape(TCanvas& canvas, int figure, int x, int y, int c);

// The figure of a node centred on screen pixel (x, y) with its number, kind code and, when
// ShowNames is on, its name label. Number NoNode draws the bare figure (erasing or dragging), and
// in copy mode with ShowNames on also the label box. Leaves the font changed; restores the brush.
void DrawFigure(TCanvas& canvas, const TSettings& settings, int x, int y, int number, ItemKind kind,
                const std::string& name);

} // namespace korvald
