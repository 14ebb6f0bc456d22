#pragma once

#include "editor/canvas.h"
#include "model/coords.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace korvald::test {

// One drawing operation with the canvas state it was drawn in.
struct TCall {
    std::string Op; // "Rectangle(x1,y1,x2,y2)", "Line(x0,y0,x1,y1)", "TextOut(x,y,text)", ...
    std::string Name;
    std::vector<int> Args;
    std::string Text;
    int TextWidth = 0;
    TColor Pen = 0;
    TColor Brush = 0;
    TPenMode Mode = TPenMode::Copy;
    std::string Font;
    int FontSize = 0;
};

// Records every drawing operation instead of drawing it. A text is as wide as its number of
// characters times the font size, so a measured width shows which font measured it.
class TRecordingCanvas : public TCanvas {
public:
    std::vector<TCall> Calls;
    std::optional<TRect> Visible;
    static constexpr int LineHeight = 15;

    std::optional<TRect> VisibleRect() const override { return Visible; }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Record("Rectangle", {x1, y1, x2, y2});
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { Record("Ellipse", {x1, y1, x2, y2}); }
    void Polygon(std::span<const TPoint> points) override { Record("Polygon", Flat(points)); }
    void Polyline(std::span<const TPoint> points) override { Record("Polyline", Flat(points)); }
    void LineTo(int x, int y) override {
        Record("Line", {PenPos.x, PenPos.y, x, y});
        PenPos = {x, y};
    }
    void TextOut(int x, int y, const std::string& text) override {
        Record("TextOut", {x, y}, text);
    }
    void TextRect(const TRect& clip, int x, int y, const std::string& text) override {
        Record("TextRect", {clip.Left, clip.Top, clip.Right, clip.Bottom, x, y}, text);
    }
    int TextWidth(const std::string& text) override {
        return static_cast<int>(text.size()) * FontSize();
    }
    int TextHeight(const std::string&) override { return LineHeight; }

    std::vector<std::string> Ops() const {
        std::vector<std::string> ops;
        for (const TCall& call : Calls)
            ops.push_back(call.Op);
        return ops;
    }

private:
    static std::vector<int> Flat(std::span<const TPoint> points) {
        std::vector<int> values;
        for (const TPoint& p : points) {
            values.push_back(p.x);
            values.push_back(p.y);
        }
        return values;
    }

    void Record(const std::string& name, const std::vector<int>& args,
                const std::optional<std::string>& text = std::nullopt) {
        std::string op = name + "(";
        for (std::size_t i = 0; i < args.size(); ++i)
            op += (i ? "," : "") + std::to_string(args[i]);
        if (text)
            op += ",'" + *text + "'";
        Calls.push_back({op + ")", name, args, text.value_or(""), TextWidth(text.value_or("")),
                         PenColor(), BrushColor(), PenMode(), FontName(), FontSize()});
    }
};

// The pixels a recorded call may touch: its corners, its points, or its text box, cut to the
// 32-bit range as drawing cuts what it draws.
inline TRect Extent(const TCall& call) {
    const std::vector<int>& a = call.Args;
    const auto past = [](int at, int length) { return ClampCoord(std::int64_t{at} + length); };
    if (call.Name == "TextOut")
        return {a[0], a[1], past(a[0], call.TextWidth), past(a[1], TRecordingCanvas::LineHeight)};
    if (call.Name == "Rectangle" || call.Name == "Ellipse" || call.Name == "TextRect")
        return {a[0], a[1], a[2], a[3]};
    TRect box{a[0], a[1], past(a[0], 1), past(a[1], 1)};
    for (std::size_t i = 0; i + 1 < a.size(); i += 2)
        box = {std::min(box.Left, a[i]), std::min(box.Top, a[i + 1]),
               std::max(box.Right, past(a[i], 1)), std::max(box.Bottom, past(a[i + 1], 1))};
    return box;
}

// The calls that may show inside `visible`, in order.
inline std::vector<std::string> OpsShowingIn(const std::vector<TCall>& calls,
                                             const TRect& visible) {
    std::vector<std::string> ops;
    for (const TCall& call : calls)
        if (Extent(call).Intersects(visible))
            ops.push_back(call.Op);
    return ops;
}

} // namespace korvald::test
