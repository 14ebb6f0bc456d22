#include "editor/qt/qt_canvas.h"

#include "editor/serif_metrics.h"
#include "model/coords.h"

#include <QPaintDevice>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace korvald {
namespace {

// Ellipses up to this size are copied from a sprite in copy mode.
constexpr int LargestSprite = 64;

// Lines leave out their last pixel, so the joints of a path are drawn once. Width 0 is one
// device pixel; any other is in pixels of the drawing.
QPen LinePen(TColor colour, double width = 0) {
    return QPen(ToQColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QVarLengthArray<QPoint, 16> ToQPoints(std::span<const TPoint> points) {
    QVarLengthArray<QPoint, 16> result;
    for (const TPoint& p : points)
        result.append(QPoint(p.x, p.y));
    return result;
}

// A scaled outline runs through the middle of the pixels the points name, as an unscaled one
// runs through the pixels themselves.
QPointF Middle(TPoint p) {
    return {p.x + 0.5, p.y + 0.5};
}

QRect Normalised(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

std::uint32_t Rgb(TColor colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Device pixels left..right-1 by top..bottom-1, cut to the buffer; NotXor as a line draws it.
void FillPixels(const TPixelBuffer& pixels, std::int64_t left, std::int64_t top, std::int64_t right,
                std::int64_t bottom, std::uint32_t colour, bool notXor) {
    const int x0 = static_cast<int>(std::clamp<std::int64_t>(left, 0, pixels.Width));
    const int x1 = static_cast<int>(std::clamp<std::int64_t>(right, 0, pixels.Width));
    const int y0 = static_cast<int>(std::clamp<std::int64_t>(top, 0, pixels.Height));
    const int y1 = static_cast<int>(std::clamp<std::int64_t>(bottom, 0, pixels.Height));
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = pixels.Bits + y * pixels.Stride;
        if (notXor)
            for (int x = x0; x < x1; ++x)
                row[x] = (~colour ^ row[x]) | 0xFF000000u;
        else
            std::fill(row + x0, row + x1, colour);
    }
}

} // namespace

void RegisterFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman Cyr"),
                              QString::fromLatin1(SerifFamily));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QString::fromLatin1(SerifFamily));
}

QColor ToQColor(TColor colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

TQtCanvas::TQtCanvas(QPainter& painter, TQtTextCache* texts)
    : Painter(painter), OwnTexts(texts ? nullptr : std::make_unique<TQtTextCache>()),
      Texts(texts ? *texts : *OwnTexts) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
}

std::optional<TRect> TQtCanvas::VisibleRect() const {
    const QPaintDevice* device = Painter.device();
    if (device == nullptr)
        return std::nullopt;
    const QTransform& transform = Painter.deviceTransform();
    if (VisibleFor == transform)
        return Visible;
    VisibleFor = transform;
    Visible = std::nullopt;
    bool invertible = false;
    const QTransform back = transform.inverted(&invertible);
    if (invertible) {
        const QRect r = back.mapRect(QRect(0, 0, device->width(), device->height()));
        Visible = TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    }
    return Visible;
}

void TQtCanvas::UseMode(TPenMode mode) {
    if (AppliedMode == mode)
        return;
    AppliedMode = mode;
    Painter.setCompositionMode(mode == TPenMode::NotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                        : QPainter::CompositionMode_SourceOver);
}

double TQtCanvas::Ratio() const {
    const QTransform& transform = Painter.deviceTransform();
    if (transform.type() == QTransform::TxScale && transform.m11() == transform.m22() &&
        transform.m11() > 0)
        return transform.m11();
    return 1;
}

void TQtCanvas::UsePen(TColor colour) {
    const double width = Ratio() == 1 ? 0 : 1;
    if (AppliedPen == std::make_pair(colour, width))
        return;
    AppliedPen = std::make_pair(colour, width);
    Painter.setPen(LinePen(colour, width));
}

void TQtCanvas::UseBrush(std::optional<TColor> colour) {
    if (AppliedBrush == colour)
        return;
    AppliedBrush = colour;
    if (colour)
        Painter.setBrush(ToQColor(*colour));
    else
        Painter.setBrush(Qt::NoBrush);
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = Normalised(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    if (Ratio() != 1)
        if (const auto raster = Raster()) {
            ScaledRectangle(*raster, x1, y1, x2, y2);
            return;
        }
    UseMode(PenMode());
    const QColor pen = ToQColor(PenColor());
    if (box.width() <= 2 || box.height() <= 2) {
        Painter.fillRect(box, pen);
        return;
    }
    Painter.fillRect(box.adjusted(1, 1, -1, -1), ToQColor(BrushColor()));
    Painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), pen);
    Painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), pen);
    Painter.fillRect(QRect(box.left(), box.top() + 1, 1, box.height() - 2), pen);
    Painter.fillRect(QRect(box.right(), box.top() + 1, 1, box.height() - 2), pen);
}

// The rectangle covers the device pixels of its pixels of the drawing, its outline as wide as
// a line on every side; too narrow for the fill, it is all outline.
void TQtCanvas::ScaledRectangle(const TRaster& raster, int x1, int y1, int x2, int y2) {
    const std::int64_t left = raster.EdgeX(std::min(x1, x2));
    const std::int64_t right = raster.EdgeX(std::max(x1, x2));
    const std::int64_t top = raster.EdgeY(std::min(y1, y2));
    const std::int64_t bottom = raster.EdgeY(std::max(y1, y2));
    const std::int64_t w = raster.OutlineWidth();
    const std::uint32_t pen = Rgb(PenColor());
    const bool notXor = PenMode() == TPenMode::NotXor;
    const TPixelBuffer& pixels = raster.Pixels;
    if (right - left <= 2 * w || bottom - top <= 2 * w) {
        FillPixels(pixels, left, top, right, bottom, pen, notXor);
        return;
    }
    FillPixels(pixels, left + w, top + w, right - w, bottom - w, Rgb(BrushColor()), notXor);
    FillPixels(pixels, left, top, right, top + w, pen, notXor);
    FillPixels(pixels, left, bottom - w, right, bottom, pen, notXor);
    FillPixels(pixels, left, top + w, left + w, bottom - w, pen, notXor);
    FillPixels(pixels, right - w, top + w, right, bottom - w, pen, notXor);
}

// An aliased outline covers one pixel more than the rectangle's size in each direction.
void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect box = Normalised(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    UseMode(PenMode());
    const double ratio = Ratio();
    // Scaled, a stroked outline costs far more than copying; the bend markers of a dragged
    // node's links are many. Sprites are pixels: a vector device (a PDF, a printer) gets the
    // ellipse itself.
    const QPaintDevice* device = Painter.device();
    const bool pixels = device != nullptr && device->devType() == QInternal::Image;
    if (pixels && box.width() <= LargestSprite && box.height() <= LargestSprite) {
        if (ratio == 1 && PenMode() == TPenMode::Copy) {
            Painter.drawImage(box.topLeft(), EllipseSprite(box.size(), 1));
            return;
        }
        if (ratio != 1)
            if (const auto raster = Raster()) {
                CopySprite(*raster, box);
                return;
            }
    }
    UsePen(PenColor());
    UseBrush(BrushColor());
    if (ratio == 1)
        Painter.drawEllipse(box.adjusted(0, 0, -1, -1));
    else
        Painter.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
}

// The sprite is in device pixels, its outline `lineWidth` of them wide.
const QImage& TQtCanvas::EllipseSprite(QSize size, int lineWidth) {
    const auto key =
        std::make_tuple(size.width(), size.height(), lineWidth, PenColor(), BrushColor());
    auto found = EllipseSprites.find(key);
    if (found != EllipseSprites.end())
        return found->second;
    QImage sprite(size, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setBrush(ToQColor(BrushColor()));
    if (lineWidth == 1) {
        painter.setPen(LinePen(PenColor()));
        painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    } else if (size.width() <= 2 * lineWidth || size.height() <= 2 * lineWidth) {
        // No room inside the outline, as with the smallest ellipses at a device pixel each.
        painter.fillRect(sprite.rect(), ToQColor(PenColor()));
    } else {
        painter.setPen(LinePen(PenColor(), lineWidth));
        const double half = lineWidth / 2.0;
        painter.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(half, half, -half, -half));
    }
    painter.end();
    return EllipseSprites.emplace(key, std::move(sprite)).first->second;
}

// The sprite is drawn without transparency, so its pixels are either kept or covered, in
// NotXor mode each once with its own colour.
void TQtCanvas::CopySprite(const TRaster& raster, const QRect& box) {
    const TPoint from = raster.Map({box.left(), box.top()});
    const TPoint to = raster.Map({box.right() + 1, box.bottom() + 1});
    const QRect device(QPoint(from.x, from.y), QPoint(to.x - 1, to.y - 1));
    if (device.isEmpty())
        return;
    const QImage& sprite = EllipseSprite(device.size(), raster.OutlineWidth());
    const TPixelBuffer& pixels = raster.Pixels;
    const QRect inside = device.intersected(QRect(0, 0, pixels.Width, pixels.Height));
    const bool notXor = PenMode() == TPenMode::NotXor;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(sprite.constScanLine(y - device.top()));
        std::uint32_t* target = pixels.Bits + y * pixels.Stride;
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (const QRgb pixel = source[x - device.left()]; qAlpha(pixel) != 0)
                target[x] = (notXor ? ~(pixel ^ target[x]) : pixel) | 0xFF000000u;
    }
}

void TQtCanvas::Polygon(std::span<const TPoint> points) {
    UseMode(PenMode());
    UsePen(PenColor());
    UseBrush(BrushColor());
    if (Ratio() == 1) {
        const auto qpoints = ToQPoints(points);
        Painter.drawPolygon(qpoints.data(), static_cast<int>(qpoints.size()), Qt::OddEvenFill);
        return;
    }
    QVarLengthArray<QPointF, 16> middles;
    for (const TPoint& p : points)
        middles.append(Middle(p));
    if (!Raster()) {
        Painter.drawPolygon(middles.data(), static_cast<int>(middles.size()), Qt::OddEvenFill);
        return;
    }
    // The outline is drawn as the links are, so that a figure's edge and a link look alike.
    Painter.setPen(Qt::NoPen);
    AppliedPen.reset();
    Painter.drawPolygon(middles.data(), static_cast<int>(middles.size()), Qt::OddEvenFill);
    for (std::size_t i = 0; i < points.size(); ++i)
        DrawLine(points[i], points[(i + 1) % points.size()]);
}

void TQtCanvas::Polyline(std::span<const TPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLine(points[i - 1], points[i]);
    if (!points.empty())
        PenPos = points.back();
}

void TQtCanvas::LineTo(int x, int y) {
    DrawLine(PenPos, {x, y});
    PenPos = {x, y};
}

namespace {

int Edge(std::int64_t v, double ratio, double offset) {
    return ClampCoord(
        static_cast<std::int64_t>(std::floor(static_cast<double>(v) * ratio + offset + 0.5)));
}

} // namespace

int TQtCanvas::TRaster::EdgeX(std::int64_t x) const {
    return Edge(x, Ratio, Offset.x());
}

int TQtCanvas::TRaster::EdgeY(std::int64_t y) const {
    return Edge(y, Ratio, Offset.y());
}

int TQtCanvas::TRaster::OutlineWidth() const {
    return std::max(1, static_cast<int>(std::lround(Ratio)));
}

std::optional<TQtCanvas::TRaster> TQtCanvas::Raster() const {
    QPaintDevice* device = Painter.device();
    if (device == nullptr || device->devType() != QInternal::Image || Painter.hasClipping())
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    // A shared image would be copied by bits(), and the painter would go on drawing into the
    // other copy.
    if (!image->isDetached())
        return std::nullopt;
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform& transform = Painter.deviceTransform();
    const double ratio = Ratio();
    const QPointF offset(transform.dx(), transform.dy());
    if (ratio == 1 &&
        (transform.type() > QTransform::TxTranslate || offset.x() != std::floor(offset.x()) ||
         offset.y() != std::floor(offset.y())))
        return std::nullopt;
    return TRaster{{reinterpret_cast<std::uint32_t*>(image->bits()), image->bytesPerLine() / 4,
                    image->width(), image->height()},
                   ratio,
                   offset};
}

void TQtCanvas::DrawLine(TPoint from, TPoint to) {
    if (from == to) // the painter would draw a dot
        return;
    if (const auto raster = Raster()) {
        // The picture's offset moves the ends in 64 bits, cut to the 32-bit range: an end may
        // lie near the ends of that range (a node a model file put there), and a line with an
        // end cut so lies wholly outside the picture or is too long for the pixel walk, which
        // leaves it to the painter.
        // Scaled, every line is as thick as an ellipse's outline: where a pixel of the drawing
        // covers one device pixel in some rows and two in others, a line as thick as the row it
        // starts in would make the runs of one link look uneven.
        if (DrawPixelLine(raster->Pixels, raster->Map(from), raster->Map(to), Rgb(PenColor()),
                          PenMode(), raster->OutlineWidth()))
            return;
    }
    UseMode(PenMode());
    UsePen(PenColor());
    if (Ratio() == 1)
        Painter.drawLine(from.x, from.y, to.x, to.y);
    else
        Painter.drawLine(Middle(from), Middle(to));
}

const TQtTextCache::TFont& TQtCanvas::CurrentFont() {
    if (Current == nullptr || CurrentKey.first != FontName() || CurrentKey.second != FontSize()) {
        Current = &Texts.Font(FontName(), FontSize());
        CurrentKey = {FontName(), FontSize()};
    }
    return *Current;
}

// Text output ignores the pen mode: black glyphs on a box of the brush colour.
void TQtCanvas::DrawText(int x, int y, const TQtTextCache::TFont& font,
                         const TQtTextCache::TText& text) {
    UseMode(TPenMode::Copy);
    UsePen(BlackColor);
    if (AppliedFont != &font) {
        AppliedFont = &font;
        Painter.setFont(font.Font);
    }
    Painter.drawStaticText(QPoint(x, y), text.Static);
}

void TQtCanvas::TextOut(int x, int y, const std::string& text) {
    const TQtTextCache::TFont& font = CurrentFont();
    const TQtTextCache::TText& laidOut = Texts.Text(font, text);
    UseMode(TPenMode::Copy);
    Painter.fillRect(QRect(x, y, laidOut.Width, font.Height), ToQColor(BrushColor()));
    DrawText(x, y, font, laidOut);
}

void TQtCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
    const TQtTextCache::TFont& font = CurrentFont();
    const TQtTextCache::TText& laidOut = Texts.Text(font, text);
    const QRect box = Normalised(clip.Left, clip.Top, clip.Right, clip.Bottom);
    UseMode(TPenMode::Copy);
    Painter.fillRect(box, ToQColor(BrushColor()));
    if (Painter.hasClipping()) {
        const QRegion before = Painter.clipRegion();
        Painter.setClipRect(box, Qt::IntersectClip);
        DrawText(x, y, font, laidOut);
        Painter.setClipRegion(before);
    } else {
        Painter.setClipRect(box);
        DrawText(x, y, font, laidOut);
        Painter.setClipping(false);
    }
}

int TQtCanvas::TextWidth(const std::string& text) {
    const TQtTextCache::TFont& font = CurrentFont();
    return Texts.Text(font, text).Width;
}

int TQtCanvas::TextHeight(const std::string&) {
    return CurrentFont().Height;
}

} // namespace korvald
