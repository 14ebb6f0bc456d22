/*
 * Draws the editor's canvas primitives with a QPainter. Rectangles are built from filled bands,
 * small copy-mode ellipses come from cached images and other shapes go through the painter. Lines
 * go through the painter too, except on an unclipped 32-bit image moved only by whole pixels,
 * where pixels are written directly. Pen mode, pen and brush colours and the font are taken from
 * the base canvas state on each call. Fonts are cached by name and size, with the last lookup
 * remembered, and texts are drawn in black over a box of the brush colour.
 */
#include "editor/qt_canvas.h"

#include "model/cp1251.h"

#include <QPaintDevice>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>

namespace korvald {
namespace {

// Pure ASCII text is copied as Latin-1, which skips the conversion. Any byte from 0x80 up goes
// through UTF-8, because Windows-1251 and Latin-1 differ in that range.
QString ToQString(const std::string& cp1251) {
    if (std::all_of(cp1251.begin(), cp1251.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(cp1251.data(), static_cast<qsizetype>(cp1251.size()));
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// Points at 96 dots per inch, rounded to the nearest pixel; never below one pixel.
int PointsToPixels(int points) {
    // For example, 8 points gives 33 / 3 = 11 pixels (10.67 rounded), while zero or negative sizes
    // give 1.
    return std::max(1, (4 * points + 1) / 3);
}

// Lines leave out their last pixel, so the joints of a path are drawn once.
QPen LinePen(TColor colour) {
    // Width 0 is Qt's cosmetic pen, which is one device pixel wide whatever the transform.
    return QPen(ToQColor(colour), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Sixteen points are held inline, so short point lists need no heap allocation.
QVarLengthArray<QPoint, 16> ToQPoints(std::span<const TPoint> points) {
    QVarLengthArray<QPoint, 16> result;
    for (const TPoint& p : points)
        result.append(QPoint(p.x, p.y));
    return result;
}

// Ellipses up to this size are copied from a sprite in copy mode.
constexpr int LargestSprite = 64;

// Bresenham from `from` towards `to`, leaving out the last pixel like every line of the canvas.
template <typename TPlot> void ForEachLinePixel(TPoint from, TPoint to, TPlot plot) {
    // dy is kept negative so that a single error term serves both axes; doubling the error decides
    // whether x, y or both advance.
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    // The loop stops on reaching `to` without plotting it, and from == to plots nothing. Example:
    // from (0,0) to (3,1) gives dx 3, dy -1 and error 2, and the pixels plotted are (0,0), (1,0)
    // and (2,1).
    while (x != to.x || y != to.y) {
        plot(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Corners may come in either order, and the result covers min..max-1 on each axis, so x1 == x2
// gives an empty rectangle. Example: (5,2,1,4) gives left 1, right 4, top 2, bottom 3, a box of 4
// by 2 pixels.
QRect Normalised(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

// Both family names are registered, so a level that names either one is drawn in Liberation Serif.
void RegisterFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman Cyr"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

QColor ToQColor(TColor colour) {
    // The low byte is red, the next is green and the third is blue, and the top byte is ignored;
    // for example, 0x0000FF is pure red.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Antialiasing is switched off once here, so shape edges and glyphs land on whole pixels.
TQtCanvas::TQtCanvas(QPainter& painter) : Painter(painter) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
}

std::optional<TRect> TQtCanvas::VisibleRect() const {
    const QPaintDevice* device = Painter.device();
    if (device == nullptr)
        return std::nullopt;
    const QTransform transform = Painter.combinedTransform();
    // The rectangle is computed again only when the combined transform changes. Both cache fields
    // are mutable, so this const query can update them.
    if (VisibleFor == transform)
        return Visible;
    VisibleFor = transform;
    Visible = std::nullopt;
    bool invertible = false;
    // A transform that cannot be inverted, such as a scale of 0, leaves the result empty, and that
    // empty result stays cached until the transform changes.
    const QTransform back = transform.inverted(&invertible);
    if (invertible) {
        const QRect r = back.mapRect(QRect(0, 0, device->width(), device->height()));
        // mapRect's right and bottom edges are inclusive, so one is added to each to get TRect's
        // exclusive edges.
        Visible = TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    }
    return Visible;
}

void TQtCanvas::UseMode(TPenMode mode) {
    Painter.setCompositionMode(mode == TPenMode::NotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                        : QPainter::CompositionMode_SourceOver);
}

// Sets the mode, a one-pixel pen in the pen colour, and either the brush colour or no brush.
// Polygons and the painter's ellipses pass true; lines pass false.
void TQtCanvas::UsePen(bool withBrush) {
    UseMode(PenMode());
    Painter.setPen(LinePen(PenColor()));
    if (withBrush)
        Painter.setBrush(ToQColor(BrushColor()));
    else
        Painter.setBrush(Qt::NoBrush);
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = Normalised(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    UseMode(PenMode());
    const QColor pen = ToQColor(PenColor());
    // A box two pixels or less across has no inside, so all of it takes the pen colour; for
    // example, a 2 by 5 box becomes two pen columns.
    if (box.width() <= 2 || box.height() <= 2) {
        Painter.fillRect(box, pen);
        return;
    }
    // The fill is inset by one pixel, and the four edge bands do not overlap, so in NotXor mode no
    // pixel is inverted twice. The top and bottom bands span the full width, while the sides cover
    // only the rows between them.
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
    // Copy-mode ellipses up to 64 by 64 come from a cached image. NotXor ellipses and larger ones
    // are drawn by the painter each time.
    if (PenMode() == TPenMode::Copy && box.width() <= LargestSprite &&
        box.height() <= LargestSprite) {
        const QImage& sprite = EllipseSprite(box.size());
        // Copy mode is source-over, so the image's transparent corners leave what lies under them.
        UseMode(TPenMode::Copy);
        Painter.drawImage(box.topLeft(), sprite);
        return;
    }
    UsePen(true);
    // The box is shrunk by one so the outline ends on the box's last pixel: a 10-pixel box becomes
    // a 9-pixel rectangle whose outline spans 10 pixels.
    Painter.drawEllipse(box.adjusted(0, 0, -1, -1));
}

const QImage& TQtCanvas::EllipseSprite(QSize size) {
    // The key holds the size and both colours, so changing either colour makes a new image.
    // Entries are never removed, so the map grows with each distinct combination.
    const auto key = std::make_tuple(size.width(), size.height(), PenColor(), BrushColor());
    auto found = EllipseSprites.find(key);
    if (found != EllipseSprites.end())
        return found->second;
    // Pixels outside the ellipse stay fully transparent when the image is copied.
    QImage sprite(size, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setPen(LinePen(PenColor()));
    painter.setBrush(ToQColor(BrushColor()));
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    // The painter is ended before the image is moved into the map, so no painter remains bound to
    // it.
    painter.end();
    return EllipseSprites.emplace(key, std::move(sprite)).first->second;
}

void TQtCanvas::Polygon(std::span<const TPoint> points) {
    UsePen(true);
    const auto qpoints = ToQPoints(points);
    // Odd-even filling leaves the areas covered twice by a self-crossing polygon unfilled.
    Painter.drawPolygon(qpoints.data(), static_cast<int>(qpoints.size()), Qt::OddEvenFill);
}

void TQtCanvas::Polyline(std::span<const TPoint> points) {
    // A single point draws nothing but still moves PenPos, and an empty span leaves PenPos
    // unchanged.
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLine(points[i - 1], points[i]);
    if (!points.empty())
        PenPos = points.back();
}

void TQtCanvas::LineTo(int x, int y) {
    // Drawing starts from the stored pen position, and the position then moves to the end, so
    // repeated calls chain into a path.
    DrawLine(PenPos, {x, y});
    PenPos = {x, y};
}

std::optional<TQtCanvas::TRaster> TQtCanvas::Raster() const {
    QPaintDevice* device = Painter.device();
    // Pixels are written directly only on an unclipped image device, because the pixel loop knows
    // nothing of clip regions. Every other case falls back to the painter.
    if (device == nullptr || device->devType() != QInternal::Image || Painter.hasClipping())
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    // Only formats with one 32-bit word per pixel pass, so a pixel is one uint at y * stride + x.
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform transform = Painter.combinedTransform();
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    // Only a pure translation by whole pixels passes, because the loop adds integer offsets. A
    // move of (10.5, 0) or any scale sends the line through the painter.
    if (transform.type() > QTransform::TxTranslate || offset.x() != transform.dx() ||
        offset.y() != transform.dy())
        return std::nullopt;
    // bytesPerLine / 4 is the row stride in pixels, which can exceed the width when rows are
    // padded.
    return TRaster{reinterpret_cast<uint*>(image->bits()), image->bytesPerLine() / 4,
                   image->width(), image->height(), offset};
}

void TQtCanvas::DrawLine(TPoint from, TPoint to) {
    const auto raster = Raster();
    if (!raster) {
        UsePen(false);
        Painter.drawLine(from.x, from.y, to.x, to.y);
        return;
    }
    const uint colour = ToQColor(PenColor()).rgb();
    const bool notXor = PenMode() == TPenMode::NotXor;
    const int dx = raster->Offset.x();
    const int dy = raster->Offset.y();
    ForEachLinePixel(from, to, [&](int x, int y) {
        x += dx;
        y += dy;
        // Pixels outside the image are skipped one by one, so a line that runs off the image is
        // cut at its edges.
        if (x < 0 || y < 0 || x >= raster->Width || y >= raster->Height)
            return;
        uint& pixel = raster->Bits[y * raster->Stride + x];
        // NotXor inverts the XOR of pen and pixel and forces alpha to opaque. A black pen inverts
        // each pixel and a white pen leaves it as it is. Applying the same colour twice restores
        // the colour channels, since ~(c ^ ~(c ^ p)) = p.
        pixel = notXor ? ~(colour ^ pixel) | 0xFF000000u : colour;
    });
}

const TQtCanvas::TFontEntry& TQtCanvas::CurrentFont() {
    const std::pair<std::string, int> key{FontName(), FontSize()};
    // The last key is remembered, so runs of calls with an unchanged font name and size skip the
    // map lookup.
    if (Current != nullptr && key == CurrentKey)
        return *Current;
    auto found = Fonts.find(key);
    if (found == Fonts.end()) {
        QFont font(ToQString(key.first));
        font.setPixelSize(PointsToPixels(key.second));
        font.setStyleStrategy(QFont::NoAntialias);
        // Each font is built once, with a pixel size and no antialiasing. Map nodes do not move,
        // so Current stays valid as more fonts are added.
        found = Fonts.emplace(key, TFontEntry{font, QFontMetrics(font)}).first;
    }
    CurrentKey = key;
    Current = &found->second;
    return *Current;
}

// Text output ignores the pen mode: black glyphs on a box of the brush colour.
void TQtCanvas::DrawText(int x, int y, const QString& text, const TFontEntry& font) {
    Painter.setPen(Qt::black);
    Painter.setFont(font.Font);
    // drawText takes a baseline, so y, the top of the text box, is moved down by the ascent.
    Painter.drawText(QPoint(x, y + font.Metrics.ascent()), text);
}

void TQtCanvas::TextOut(int x, int y, const std::string& text) {
    const TFontEntry& font = CurrentFont();
    const QString qtext = ToQString(text);
    UseMode(TPenMode::Copy);
    // The box behind the text is as wide as the text's advance and as tall as the font's line
    // height. It is always drawn in copy mode, whatever the pen mode.
    Painter.fillRect(QRect(x, y, font.Metrics.horizontalAdvance(qtext), font.Metrics.height()),
                     ToQColor(BrushColor()));
    DrawText(x, y, qtext, font);
}

void TQtCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
    const TFontEntry& font = CurrentFont();
    const QRect box = Normalised(clip.Left, clip.Top, clip.Right, clip.Bottom);
    UseMode(TPenMode::Copy);
    Painter.fillRect(box, ToQColor(BrushColor()));
    // Saving and restoring around the clip limits the narrowed clip to this text and brings back
    // the painter's earlier clip. The box is filled before clipping, so all of it is filled.
    Painter.save();
    Painter.setClipRect(box, Qt::IntersectClip);
    DrawText(x, y, ToQString(text), font);
    Painter.restore();
}

int TQtCanvas::TextWidth(const std::string& text) {
    // Measuring uses the same cached metrics as drawing, so measured sizes match drawn ones.
    return CurrentFont().Metrics.horizontalAdvance(ToQString(text));
}

int TQtCanvas::TextHeight(const std::string&) {
    // The result is the font's line height, whatever the text.
    return CurrentFont().Metrics.height();
}

} // namespace korvald
