#include "editor/figures.h"

#include "model/coords.h"

#include <algorithm>
#include <array>

namespace korvald {
namespace {

// Round(c * num / den), halves to even.
int Part(int c, int num, int den) {
    return static_cast<int>(NearestRatio(std::int64_t{c} * num, den));
}

// A centre may lie anywhere in the 32-bit range (a model file may put a node there), so every
// point of a figure is its centre moved by an offset in 64 bits, cut to that range.
int At(int centre, std::int64_t offset) {
    return ClampCoord(centre + offset);
}

void DrawBox(TCanvas& canvas, int x, int y, int c) {
    canvas.Rectangle(At(x, -c), At(y, -c), At(x, c), At(y, c));
}

struct TFigureTexts {
    std::string Number;
    std::string Code;
    int Size = 0;     // points of the number and the name
    int CodeSize = 0; // the code is one point smaller at 100 %
    TRect Label;      // the name label box, Right still to be measured
};

TFigureTexts LayOutTexts(const TSettings& settings, int x, int y, int number, ItemKind kind) {
    const int c = settings.Scale;
    TFigureTexts texts;
    texts.Number = std::to_string(number);
    if (static_cast<int>(kind) < KindCount)
        texts.Code = KindToCode(kind);
    texts.Size = Scaled(settings.FontSize, c);
    texts.CodeSize = Scaled(settings.FontSize - 1, c);
    texts.Label.Left = At(x, -Scaled(10, c));
    texts.Label.Top = At(y, -Scaled(34, c));
    texts.Label.Bottom = At(y, -Scaled(20, c));
    return texts;
}

// Whether anything DrawFigure writes may reach the visible part of the canvas. The texts are
// measured in the larger of the two fonts and given a margin of one text height on every side,
// which covers glyphs that overhang their cells. Texts run rightwards from their corners, so
// their widths matter only for a figure left of the visible part. In 64 bits, around a centre
// anywhere in the 32-bit range.
bool MayShow(TCanvas& canvas, const TRect& visible, const TSettings& settings, int x, int y,
             const TFigureTexts& texts, const std::string& name) {
    const int c = settings.Scale;
    const std::int64_t cx = x;
    const std::int64_t cy = y;
    const std::int64_t margin = std::int64_t{canvas.TextHeight(texts.Number)} + 1;
    const std::int64_t left = std::min(cx - c, cx - Scaled(10, c)) - margin;
    const std::int64_t top = std::min(cy - c, cy - Scaled(34, c)) - margin;
    const std::int64_t bottom = std::max(cy + c, cy + Scaled(1, c) + margin) + margin;
    std::int64_t right = cx + c + margin;
    if (right <= visible.Left) {
        std::int64_t textRight = std::max(cx - Scaled(7, c) + canvas.TextWidth(texts.Number),
                                          cx - Scaled(5, c) + canvas.TextWidth(texts.Code));
        if (settings.ShowNames != FlagOff)
            textRight = std::max(textRight, cx - Scaled(10, c) + canvas.TextWidth(name));
        right = std::max(right, textRight + margin);
    }
    return left < visible.Right && visible.Left < right && top < visible.Bottom &&
           visible.Top < bottom;
}

void DrawLabel(TCanvas& canvas, const TSettings& settings, TRect label, const std::string& name,
               bool withText) {
    label.Right = At(label.Left, canvas.TextWidth(name));
    const TColor brush = canvas.BrushColor();
    canvas.SetBrushColor(settings.BackGround);
    if (withText)
        canvas.TextRect(label, label.Left, label.Top, name);
    else
        canvas.Rectangle(label.Left, label.Top, label.Right, label.Bottom);
    canvas.SetBrushColor(brush);
}

} // namespace

int Scaled(int value, int scale) {
    return Part(scale, value, 20);
}

void DrawSquare(TCanvas& canvas, int x, int y, int c) {
    DrawBox(canvas, x, y, c);
}

void DrawDiamond(TCanvas& canvas, int x, int y, int c) {
    const std::array<TPoint, 4> points{
        {{x, At(y, -c)}, {At(x, c), y}, {x, At(y, c)}, {At(x, -c), y}}};
    canvas.Polygon(points);
}

void DrawTriangle(TCanvas& canvas, int x, int y, int c) {
    const std::array<TPoint, 3> points{
        {{x, At(y, -c)}, {At(x, c), At(y, c)}, {At(x, -c), At(y, c)}}};
    canvas.Polygon(points);
}

void DrawCircle(TCanvas& canvas, int x, int y, int c) {
    canvas.Ellipse(At(x, -c), At(y, -c), At(x, c), At(y, c));
}

void DrawOctagon(TCanvas& canvas, int x, int y, int c) {
    const int d = Part(c, 2, 3);
    const std::array<TPoint, 8> points{{{At(x, -d), At(y, -c)},
                                        {At(x, d), At(y, -c)},
                                        {At(x, c), At(y, -d)},
                                        {At(x, c), At(y, d)},
                                        {At(x, d), At(y, c)},
                                        {At(x, -d), At(y, c)},
                                        {At(x, -c), At(y, d)},
                                        {At(x, -c), At(y, -d)}}};
    canvas.Polygon(points);
}

void DrawBarredSquare(TCanvas& canvas, int x, int y, int c) {
    DrawBox(canvas, x, y, c);
    const int e = Part(c, 3, 4);
    canvas.MoveTo(At(x, -c), At(y, e));
    canvas.LineTo(At(x, c), At(y, e));
}

void DrawDoubleSquare(TCanvas& canvas, int x, int y, int c) {
    const int d = Part(c, 4, 5);
    canvas.Rectangle(At(x, -c), At(y, -c), At(x, d), At(y, d));
    const std::array<TPoint, 5> back{{{At(x, -d), At(y, d)},
                                      {At(x, -d), At(y, c)},
                                      {At(x, c), At(y, c)},
                                      {At(x, c), At(y, -d)},
                                      {At(x, d), At(y, -d)}}};
    canvas.Polyline(back);
}

void DrawShape(TCanvas& canvas, int figure, int x, int y, int c) {
    switch (figure) {
    case FigSquare:
        return DrawSquare(canvas, x, y, c);
    case FigDiamond:
        return DrawDiamond(canvas, x, y, c);
    case FigTriangle:
        return DrawTriangle(canvas, x, y, c);
    case FigCircle:
        return DrawCircle(canvas, x, y, c);
    case FigOctagon:
        return DrawOctagon(canvas, x, y, c);
    case FigBarredSquare:
        return DrawBarredSquare(canvas, x, y, c);
    case FigDoubleSquare:
        return DrawDoubleSquare(canvas, x, y, c);
    default:
        return;
    }
}

void DrawFigure(TCanvas& canvas, const TSettings& settings, int x, int y, int number, ItemKind kind,
                const std::string& name) {
    const int c = settings.Scale;
    const TFigureTexts texts = LayOutTexts(settings, x, y, number, kind);
    canvas.SetFont(FigureFontName, texts.Size);
    if (const auto visible = canvas.VisibleRect();
        visible && !MayShow(canvas, *visible, settings, x, y, texts, name))
        return;

    if (static_cast<int>(kind) < KindCount)
        DrawShape(canvas, KindGroup(kind), x, y, c);

    const bool showNames = settings.ShowNames != FlagOff;
    if (number == NoNode) {
        // Drawn in the background colour by the caller, the box wipes out the name label.
        if (showNames && canvas.PenMode() == TPenMode::Copy)
            DrawLabel(canvas, settings, texts.Label, name, false);
        return;
    }
    canvas.TextOut(At(x, -Scaled(7, c)), At(y, Scaled(1, c)), texts.Number);
    canvas.SetFont(FigureFontName, texts.CodeSize);
    canvas.TextOut(At(x, -Scaled(5, c)), At(y, -Scaled(8, c)), texts.Code);
    canvas.SetFont(FigureFontName, texts.Size);
    if (showNames)
        DrawLabel(canvas, settings, texts.Label, name, true);
}

} // namespace korvald
