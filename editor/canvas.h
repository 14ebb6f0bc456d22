#pragma once

#include "model/store.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace korvald {

// 0x00BBGGRR, as MB.INI stores colours.
using TColor = std::int32_t;

inline constexpr TColor BlackColor = 0x000000;
inline constexpr TColor FuchsiaColor = 0xFF00FF;
inline constexpr TColor MaroonColor = 0x000080;
inline constexpr TColor WhiteColor = 0xFFFFFF;

// NotXor makes every pixel the inverse of (pen or fill XOR screen), so drawing the same thing twice
// restores the screen: the rubber band of mouse editing relies on it.
enum class TPenMode { Copy, NotXor };

// Pixels Left..Right-1 by Top..Bottom-1, the way the drawing operations take their corners.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TRect&) const = default;
    bool Intersects(const TRect& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
};

// The drawing surface of a level. Rectangle, Ellipse, Polygon and the text operations fill with the
// brush colour; outlines and lines use the pen colour and pen mode; texts (Windows-1251 bytes) are
// black on the brush colour and ignore the pen mode. A line, like a polyline segment, leaves out
// its last pixel, so the joints of a path are drawn once.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    TColor PenColor() const { return Pen; }
    void SetPenColor(TColor color) { Pen = color; }
    TPenMode PenMode() const { return Mode; }
    void SetPenMode(TPenMode mode) { Mode = mode; }
    TColor BrushColor() const { return Brush; }
    void SetBrushColor(TColor color) { Brush = color; }
    const std::string& FontName() const { return Font; }
    int FontSize() const { return Size; } // points
    void SetFont(const std::string& name, int size) {
        Font = name;
        Size = size;
    }

    // The part of the drawing surface that this canvas shows; what lies wholly outside it need
    // not be drawn. None: everything is drawn.
    virtual std::optional<TRect> VisibleRect() const { return std::nullopt; }

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(std::span<const TPoint> points) = 0;
    virtual void Polyline(std::span<const TPoint> points) = 0;
    void MoveTo(int x, int y) { PenPos = {x, y}; }
    virtual void LineTo(int x, int y) = 0;
    // Text with its top-left corner at (x, y) on a box of the brush colour.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Fills clip with the brush colour and writes the text at (x, y), cut to clip.
    virtual void TextRect(const TRect& clip, int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;

protected:
    TPoint PenPos;

private:
    TColor Pen = BlackColor;
    TPenMode Mode = TPenMode::Copy;
    TColor Brush = 0xFFFFFF;
    std::string Font;
    int Size = 10;
};

} // namespace korvald
