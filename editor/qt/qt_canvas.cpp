#include "editor/qt/qt_canvas.h"

#include "model/coords.h"

#include <QPaintDevice>
#include <QVarLengthArray>

#include <algorithm>

namespace korvald {
namespace {

// Ellipses up to this size are copied from a sprite in copy mode.
constexpr int LargestSprite = 64;

// Lines leave out their last pixel, so the joints of a path are drawn once.
QPen LinePen(TColor colour) {
    return QPen(ToQColor(colour), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QVarLengthArray<QPoint, 16> ToQPoints(std::span<const TPoint> points) {
    QVarLengthArray<QPoint, 16> result;
    for (const TPoint& p : points)
        result.append(QPoint(p.x, p.y));
    return result;
}

QRect Normalised(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

void RegisterFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman Cyr"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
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

void TQtCanvas::UsePen(TColor colour) {
    if (AppliedPen == colour)
        return;
    AppliedPen = colour;
    Painter.setPen(LinePen(colour));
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

// An aliased outline covers one pixel more than the rectangle's size in each direction.
void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect box = Normalised(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    UseMode(PenMode());
    // Sprites are pixels: a vector device (a PDF, a printer) gets the ellipse itself.
    const QPaintDevice* device = Painter.device();
    if (PenMode() == TPenMode::Copy && box.width() <= LargestSprite &&
        box.height() <= LargestSprite && device != nullptr &&
        device->devType() == QInternal::Image) {
        Painter.drawImage(box.topLeft(), EllipseSprite(box.size()));
        return;
    }
    UsePen(PenColor());
    UseBrush(BrushColor());
    Painter.drawEllipse(box.adjusted(0, 0, -1, -1));
}

const QImage& TQtCanvas::EllipseSprite(QSize size) {
    const auto key = std::make_tuple(size.width(), size.height(), PenColor(), BrushColor());
    auto found = EllipseSprites.find(key);
    if (found != EllipseSprites.end())
        return found->second;
    QImage sprite(size, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setPen(LinePen(PenColor()));
    painter.setBrush(ToQColor(BrushColor()));
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    painter.end();
    return EllipseSprites.emplace(key, std::move(sprite)).first->second;
}

void TQtCanvas::Polygon(std::span<const TPoint> points) {
    UseMode(PenMode());
    UsePen(PenColor());
    UseBrush(BrushColor());
    const auto qpoints = ToQPoints(points);
    Painter.drawPolygon(qpoints.data(), static_cast<int>(qpoints.size()), Qt::OddEvenFill);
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
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    if (transform.type() > QTransform::TxTranslate || offset.x() != transform.dx() ||
        offset.y() != transform.dy())
        return std::nullopt;
    return TRaster{{reinterpret_cast<std::uint32_t*>(image->bits()), image->bytesPerLine() / 4,
                    image->width(), image->height()},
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
        const QPoint shift = raster->Offset;
        const auto moved = [&shift](TPoint p) {
            return TPoint{ClampCoord(std::int64_t{p.x} + shift.x()),
                          ClampCoord(std::int64_t{p.y} + shift.y())};
        };
        const TColor pen = PenColor();
        if (DrawPixelLine(raster->Pixels, moved(from), moved(to),
                          qRgb(pen & 0xFF, (pen >> 8) & 0xFF, (pen >> 16) & 0xFF), PenMode()))
            return;
    }
    UseMode(PenMode());
    UsePen(PenColor());
    Painter.drawLine(from.x, from.y, to.x, to.y);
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
