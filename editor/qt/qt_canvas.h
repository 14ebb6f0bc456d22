#pragma once

#include "editor/canvas.h"
#include "editor/pixel_line.h"
#include "editor/qt/qt_text_cache.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace korvald {

// Maps the level's font names onto a metric-compatible serif with Cyrillic that is installed.
void RegisterFontSubstitutions();

QColor ToQColor(TColor colour);

// The canvas on a QPainter, best on a raster QImage, where NotXor is a raster operation. Aliased
// and pixel-exact: Rectangle, Ellipse and text boxes cover x1..x2-1 by y1..y2-1 like the corners
// they are given; a rectangle's outline is its outermost ring of pixels and never overlaps its
// fill. In NotXor mode the edge pixels of an ellipse or a polygon take both the fill and the
// outline; drawn twice they come back all the same. Font sizes in points are turned into pixels
// at 96 dots per inch, whatever the device.
// A painter that scales evenly (an image at a high-density screen's device pixel ratio) gets the
// same drawing at its finer resolution: pixel (x, y) covers the device pixels from
// round(ratio * x) to round(ratio * (x + 1)), lines and outlines are round(ratio) device pixels
// wide (at least one) wherever they lie, so that at a ratio such as 1.5 no line is thinner in
// one place than in another, unantialiased, and texts are laid out at the device resolution;
// there the pixels of a small ellipse in NotXor mode take the fill or the outline, each pixel
// one of them.
// The canvas takes over the painter's pen, brush, font, composition mode and render hints; the
// painter's transform and clip may change between calls. Without a text cache of the caller's
// the canvas keeps its own.
class TQtCanvas : public TCanvas {
public:
    explicit TQtCanvas(QPainter& painter, TQtTextCache* texts = nullptr);

    // The device's rectangle mapped back through the painter's transform.
    std::optional<TRect> VisibleRect() const override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const TPoint> points) override;
    void Polyline(std::span<const TPoint> points) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void TextRect(const TRect& clip, int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;

private:
    // Pixels of a 32-bit image reached directly: Qt's aliased slanted lines cost tens of
    // nanoseconds a pixel, and a level holds thousands of long links.
    struct TRaster {
        TPixelBuffer Pixels;
        double Ratio = 1;
        QPointF Offset; // the painter's translation, in device pixels

        // The device pixel at the top-left corner of the drawing's pixel.
        int EdgeX(std::int64_t x) const;
        int EdgeY(std::int64_t y) const;
        TPoint Map(TPoint p) const { return {EdgeX(p.x), EdgeY(p.y)}; }
        // How many device pixels an ellipse's outline is wide.
        int OutlineWidth() const;
    };

    void UseMode(TPenMode mode);
    // The painter's even scale, 1 when it only moves or does more than scale.
    double Ratio() const;
    void UsePen(TColor colour);
    void UseBrush(std::optional<TColor> colour);
    std::optional<TRaster> Raster() const;
    void ScaledRectangle(const TRaster& raster, int x1, int y1, int x2, int y2);
    void DrawLine(TPoint from, TPoint to);
    const QImage& EllipseSprite(QSize size, int lineWidth);
    void CopySprite(const TRaster& raster, const QRect& box);
    const TQtTextCache::TFont& CurrentFont();
    void DrawText(int x, int y, const TQtTextCache::TFont& font, const TQtTextCache::TText& text);

    QPainter& Painter;
    std::unique_ptr<TQtTextCache> OwnTexts;
    TQtTextCache& Texts;
    // Small ellipses, drawn once per size and colours and then copied: in copy mode, and
    // scaled in either mode.
    std::map<std::tuple<int, int, int, TColor, TColor>, QImage> EllipseSprites;
    const TQtTextCache::TFont* Current = nullptr;
    std::pair<std::string, int> CurrentKey;
    // What the painter was last given, so that unchanged state is not handed over again.
    std::optional<TPenMode> AppliedMode;
    std::optional<std::pair<TColor, double>> AppliedPen;
    std::optional<std::optional<TColor>> AppliedBrush;
    const TQtTextCache::TFont* AppliedFont = nullptr;
    mutable std::optional<QTransform> VisibleFor;
    mutable std::optional<TRect> Visible;
};

} // namespace korvald
