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

void DrawBox(TCanvas& canvas, int x, int y, int c) {
    canvas.Rectangle(x - c, y - c, x + c, y + c);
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
    texts.Label.Left = x - Scaled(10, c);
    texts.Label.Top = y - Scaled(34, c);
    texts.Label.Bottom = y - Scaled(20, c);
    return texts;
}

// Whether anything DrawFigure writes may reach the visible part of the canvas. The texts are
// measured in the larger of the two fonts and given a margin of one text height on every side,
// which covers glyphs that overhang their cells. Texts run rightwards from their corners, so
// their widths matter only for a figure left of the visible part.
bool MayShow(TCanvas& canvas, const TRect& visible, const TSettings& settings, int x, int y,
             const TFigureTexts& texts, const std::string& name) {
    const int c = settings.Scale;
    const int height = canvas.TextHeight(texts.Number);
    TRect bounds{std::min(x - c, texts.Label.Left) - height - 1,
                 std::min(y - c, texts.Label.Top) - height - 1, x + c + height + 1,
                 std::max(y + c, y + Scaled(1, c) + height) + height + 1};
    if (bounds.Right > visible.Left)
        return bounds.Intersects(visible);
    int right = std::max(x - Scaled(7, c) + canvas.TextWidth(texts.Number),
                         x - Scaled(5, c) + canvas.TextWidth(texts.Code));
    if (settings.ShowNames != FlagOff)
        right = std::max(right, texts.Label.Left + canvas.TextWidth(name));
    bounds.Right = std::max(bounds.Right, right + height + 1);
    return bounds.Intersects(visible);
}

void DrawLabel(TCanvas& canvas, const TSettings& settings, TRect label, const std::string& name,
               bool withText) {
    label.Right = label.Left + canvas.TextWidth(name);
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
    const std::array<TPoint, 4> points{{{x, y - c}, {x + c, y}, {x, y + c}, {x - c, y}}};
    canvas.Polygon(points);
}

void DrawTriangle(TCanvas& canvas, int x, int y, int c) {
    const std::array<TPoint, 3> points{{{x, y - c}, {x + c, y + c}, {x - c, y + c}}};
    canvas.Polygon(points);
}

void DrawCircle(TCanvas& canvas, int x, int y, int c) {
    canvas.Ellipse(x - c, y - c, x + c, y + c);
}

void DrawOctagon(TCanvas& canvas, int x, int y, int c) {
    const int d = Part(c, 2, 3);
    const std::array<TPoint, 8> points{{{x - d, y - c},
                                        {x + d, y - c},
                                        {x + c, y - d},
                                        {x + c, y + d},
                                        {x + d, y + c},
                                        {x - d, y + c},
                                        {x - c, y + d},
                                        {x - c, y - d}}};
    canvas.Polygon(points);
}

void DrawBarredSquare(TCanvas& canvas, int x, int y, int c) {
    DrawBox(canvas, x, y, c);
    const int e = Part(c, 3, 4);
    canvas.MoveTo(x - c, y + e);
    canvas.LineTo(x + c, y + e);
}

void DrawDoubleSquare(TCanvas& canvas, int x, int y, int c) {
    const int d = Part(c, 4, 5);
    canvas.Rectangle(x - c, y - c, x + d, y + d);
    const std::array<TPoint, 5> back{
        {{x - d, y + d}, {x - d, y + c}, {x + c, y + c}, {x + c, y - d}, {x + d, y - d}}};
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
    canvas.TextOut(x - Scaled(7, c), y + Scaled(1, c), texts.Number);
    canvas.SetFont(FigureFontName, texts.CodeSize);
    canvas.TextOut(x - Scaled(5, c), y - Scaled(8, c), texts.Code);
    canvas.SetFont(FigureFontName, texts.Size);
    if (showNames)
        DrawLabel(canvas, settings, texts.Label, name, true);
}

} // namespace korvald
