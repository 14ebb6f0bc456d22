/*
 * Pixel-level checks of the Qt canvas and of level rendering: the exact extents of rectangles,
 * ellipses, lines and figures, NotXor drawing that undoes itself, aliased colours only, scrolled
 * and culled drawing that matches a whole-surface drawing, bounds boxes that hold every drawn
 * pixel, and text clipping and measuring. Most tests draw through a TQtCanvas over a QPainter into
 * a QImage of a known colour, end the painter in an inner block, and then compare pixels with
 * expected colours or with a second drawing. SampleModel builds the model that several tests
 * share.
 */
#include "editor/bounds_canvas.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "model/edit.h"
#include "model/links.h"
#include "model/settings.h"

#include <QtTest>

#include <limits>
#include <set>

using namespace korvald;

namespace {

// The level's preset colours; NoAntialiasing expects only these two and black in a rendered
// picture.
constexpr TColor Fore = PresetForeGround;
constexpr TColor Back = PresetBackGround;

// A QImage's pixels start undefined, so each one is filled before any drawing is compared against
// the colour.
QImage Blank(int width, int height, QColor colour = Qt::white) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Nodes of every figure on level 1, linked in a ring with bends, and one node on level 2, in
// the preset colours with names shown.
struct TSample {
    // The model starts as NewModel(0); Scene builds a TLevelScene from the three members each time
    // it is called.
    TModel Model = NewModel(0);
    TSettings Settings;
    TLevelView View;

    TLevelScene Scene() const { return {Model, Settings, View}; }
};

TSample SampleModel() {
    TSample sample;
    sample.Settings.ShowNames = FlagOn;
    TModel& store = sample.Model;
    TEdit edit(store);
    // Twelve figures in a grid of four columns and three rows: kind 5 goes to x 80 + 1 * 170 =
    // 250, y 80 + 1 * 150 = 230, so the grid spans x 80..590 and y 80..380, inside the 720 by 560
    // pictures below.
    const ItemKind kinds[] = {ItemKind::Q,  ItemKind::DEL, ItemKind::K,   ItemKind::AG,
                              ItemKind::S,  ItemKind::PAY, ItemKind::P,   ItemKind::T,
                              ItemKind::CR, ItemKind::M,   ItemKind::SND, ItemKind::DWN};
    std::vector<int> nodes;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        TNewNode node;
        node.Kind = kinds[i];
        node.X = 80 + static_cast<int>(i % 4) * 170;
        node.Y = 80 + static_cast<int>(i / 4) * 150;
        node.Name = "Node " + std::to_string(i);
        nodes.push_back(MakeNode(edit, 0, node).Number);
    }
    // Each node links to the next and the last one back to the first through the modulo; each link
    // bends at a third of the way and at a point 30 left of and 70 above its target.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int source = nodes[i];
        const int target = nodes[(i + 1) % nodes.size()];
        const TPoint s{store[source].X, store[source].Y};
        const TPoint t{store[target].X, store[target].Y};
        AddLink(edit, source, target, ThirdPoint(s, t), {t.x - 30, t.y - 70});
    }
    // A node on level 2 linked from level 1, so links that cross levels are drawn too.
    TNewNode other;
    other.X = 300;
    other.Y = 300;
    other.Level = 2;
    const int far = MakeNode(edit, 0, other).Number;
    AddLink(edit, nodes[0], far, {200, 200}, {250, 250});
    return sample;
}

// Every distinct pixel value, used to prove a picture holds only certain colours.
std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

class CanvasPixelsTest : public QObject {
    Q_OBJECT

private slots:
    // Registered before any test, so "Times New Roman Cyr" resolves to Liberation Serif, as
    // FontsAndColours checks.
    void initTestCase() { RegisterFontSubstitutions(); }

    // Rectangle(x1, y1, x2, y2) covers x1..x2-1 by y1..y2-1; the outline is its outer ring.
    void RectangleCoversItsCornersButNotTheFarEdges() {
        // TColor keeps red in its low byte, as FontsAndColours shows, so the brush 0x0000FF fills
        // with red; Rectangle(10, 5, 20, 15) covers x 10..19 and y 5..14.
        QImage image = Blank(40, 30);
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            canvas.SetPenColor(BlackColor);
            canvas.SetBrushColor(0x0000FF);
            canvas.Rectangle(10, 5, 20, 15);
        }
        // The loops also cover the one-pixel margin outside, which must stay white.
        for (int y = 4; y <= 15; ++y)
            for (int x = 9; x <= 20; ++x) {
                const bool inside = x >= 10 && x <= 19 && y >= 5 && y <= 14;
                const bool ring = inside && (x == 10 || x == 19 || y == 5 || y == 14);
                const QColor expected = !inside ? Qt::white : ring ? Qt::black : Qt::red;
                QCOMPARE(image.pixelColor(x, y), expected);
            }
    }

    void SquareFigureAtFullSize() {
        const TSample sample = SampleModel();
        QImage image = Blank(200, 200);
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            canvas.SetPenColor(BlackColor);
            canvas.SetBrushColor(Fore);
            // A square drawn at (100, 60) covers x 80..119 and y 40..79: a black outer ring, the
            // brush colour inside, and white from x 120, y 80 and left of x 80.
            DrawFigure(canvas, sample.Settings, 100, 60, NoNode, ItemKind::Q, "");
        }
        const QColor fore = ToQColor(Fore);
        QCOMPARE(image.pixelColor(80, 40), QColor(Qt::black));
        QCOMPARE(image.pixelColor(119, 79), QColor(Qt::black));
        QCOMPARE(image.pixelColor(119, 60), QColor(Qt::black));
        QCOMPARE(image.pixelColor(100, 79), QColor(Qt::black));
        QCOMPARE(image.pixelColor(81, 41), fore);
        QCOMPARE(image.pixelColor(118, 78), fore);
        QCOMPARE(image.pixelColor(120, 60), QColor(Qt::white));
        QCOMPARE(image.pixelColor(100, 80), QColor(Qt::white));
        QCOMPARE(image.pixelColor(79, 60), QColor(Qt::white));
    }

    void EllipseCoversItsCornersButNotTheFarEdges() {
        QImage image = Blank(30, 30);
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            canvas.SetBrushColor(Fore);
            // Ellipse(7, 7, 13, 13) must touch exactly x 7..12 and y 7..12.
            canvas.Ellipse(7, 7, 13, 13); // a bend marker around (10, 10)
        }
        int left = 30, right = -1, top = 30, bottom = -1;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QCOMPARE(left, 7);
        QCOMPARE(right, 12);
        QCOMPARE(top, 7);
        QCOMPARE(bottom, 12);
        QCOMPARE(image.pixelColor(10, 10), ToQColor(Fore));
    }

    // Copy-mode ellipses are copied from a sprite; they must match a direct drawing, also in
    // NotXor mode and large, where they are drawn directly.
    void EllipseMatchesADirectDrawing() {
        // Small and large sizes, each ellipse of width w compared with a Qt ellipse of a rect w -
        // 1 wide and a cosmetic pen: 6 by 6 pairs Ellipse(13, 17, 19, 23) with QRect(13, 17, 5,
        // 5).
        for (const QSize size : {QSize(6, 6), QSize(2, 2), QSize(40, 40), QSize(90, 70)}) {
            QImage viaCanvas = Blank(120, 100);
            QImage direct = Blank(120, 100);
            {
                QPainter painter(&viaCanvas);
                TQtCanvas canvas(painter);
                canvas.SetBrushColor(Fore);
                canvas.Ellipse(13, 17, 13 + size.width(), 17 + size.height());
            }
            {
                QPainter painter(&direct);
                painter.setPen(QPen(Qt::black, 0));
                painter.setBrush(ToQColor(Fore));
                painter.drawEllipse(QRect(13, 17, size.width() - 1, size.height() - 1));
            }
            QCOMPARE(viaCanvas, direct);
        }
    }

    void LinesLeaveOutTheirLastPixel_data() {
        // The same checks run straight on an image and through a clipped painter.
        QTest::addColumn<bool>("clipped");
        QTest::newRow("image") << false;
        QTest::newRow("clipped painter") << true;
    }

    // A line leaves out its last pixel, so a path's joints are drawn once and an empty
    // segment draws nothing.
    void LinesLeaveOutTheirLastPixel() {
        QFETCH(bool, clipped);
        // A grey background lets NotXor show: each pixel drawn once turns 0x7F7F7F, a pixel drawn
        // twice would turn grey again, so the joint (8, 3) proves joints are drawn once and (8, 9)
        // that the empty last segment draws nothing.
        QImage image = Blank(20, 20, ToQColor(0x808080));
        {
            QPainter painter(&image);
            // The clip rectangle holds the whole path, so it changes how lines are drawn but not
            // which pixels.
            if (clipped) // lines are then drawn by the painter, not straight into the image
                painter.setClipRect(0, 0, 19, 19);
            TQtCanvas canvas(painter);
            canvas.SetPenMode(TPenMode::NotXor);
            canvas.SetPenColor(BlackColor);
            canvas.MoveTo(2, 3);
            canvas.LineTo(8, 3);
            canvas.LineTo(8, 9);
            canvas.LineTo(8, 9);
        }
        const QColor grey = ToQColor(0x808080);
        const QColor inverted = ToQColor(0x7F7F7F); // NOT (black XOR grey)
        for (int x = 2; x <= 7; ++x)
            QCOMPARE(image.pixelColor(x, 3), inverted);
        for (int y = 4; y <= 8; ++y)
            QCOMPARE(image.pixelColor(8, y), inverted);
        QCOMPARE(image.pixelColor(8, 3), inverted);
        QCOMPARE(image.pixelColor(8, 9), grey);
        QCOMPARE(image.pixelColor(1, 3), grey);
    }

    // The rubber band of mouse editing: links and bare figures drawn twice in NotXor mode
    // leave the level exactly as it was.
    void NotXorDrawnTwiceRestoresTheImage() {
        const TSample sample = SampleModel();
        const TModel& store = sample.Model;
        QImage image(720, 560, QImage::Format_RGB32);
        // The picture starts as the rendered level; drawing everything twice in NotXor must return
        // it unchanged.
        RenderLevel(image, sample.Scene(), QPoint(0, 0));
        const QImage before = image;
        const auto drawAll = [&] {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            canvas.SetBrushColor(Fore);
            canvas.SetPenColor(BlackColor);
            canvas.SetPenMode(TPenMode::NotXor);
            // Nodes 1 to TopNumber - 1, each with its links and its figure.
            for (int node = 1; node < store.TopNumber; ++node) {
                DrawLinks(canvas, sample.Scene(), node);
                DrawFigure(canvas, sample.Settings, store[node].X, store[node].Y, NoNode,
                           store[node].Kind, store[node].Name);
            }
        };
        drawAll();
        QVERIFY(image != before);
        drawAll();
        QCOMPARE(image, before);
    }

    // Aliased drawing and text: the picture holds the three colours of the level and nothing
    // in between.
    void NoAntialiasing() {
        // Any pixel outside the background, the brush colour and black would be a blended one.
        const TSample sample = SampleModel();
        const QImage image = RenderLevelImage(sample.Scene(), QRect(0, 0, 720, 560));
        const std::set<QRgb> expected{ToQColor(Back).rgb(), ToQColor(Fore).rgb(),
                                      QColor(Qt::black).rgb()};
        QCOMPARE(Colours(image), expected);
    }

    // Scrolled and culled drawing paints the visible part exactly as a whole-surface drawing,
    // with texts laid out afresh or taken from a cache kept between repaints.
    void VisiblePartMatchesTheWholeSurface() {
        TSample sample = SampleModel();
        // The last two values give the surface size, as BeyondTheSurfaceIsBackground shows; the
        // parts include odd sizes and a full-height strip.
        sample.View = {1, NoNode, NoNode, NoNode, 800, 600};
        const QImage whole = RenderLevelImage(sample.Scene(), QRect(0, 0, 800, 600));
        // One cache serves every part, so texts taken from it after earlier repaints must also
        // match.
        TQtTextCache texts;
        for (const QRect part : {QRect(130, 90, 300, 200), QRect(0, 0, 97, 61),
                                 QRect(500, 350, 300, 250), QRect(260, 0, 57, 600)}) {
            QCOMPARE(RenderLevelImage(sample.Scene(), part), whole.copy(part));
            QCOMPARE(RenderLevelImage(sample.Scene(), part, &texts), whole.copy(part));
        }
    }

    // The boxes of the bounds canvas hold every pixel the drawing changed, in either pen mode,
    // on a picture scrolled or of any device pixel ratio, and leave out what lies outside it.
    void TheBoundsHoldEveryPixelDrawn_data() {
        // Device pixel ratio, scroll offset and pen mode per row.
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QPoint>("scrolled");
        QTest::addColumn<bool>("notXor");
        QTest::newRow("copy") << 1.0 << QPoint(0, 0) << false;
        QTest::newRow("NotXor, scrolled") << 1.0 << QPoint(130, 70) << true;
        QTest::newRow("ratio 2, NotXor") << 2.0 << QPoint(0, 0) << true;
        QTest::newRow("ratio 2, scrolled") << 2.0 << QPoint(130, 70) << false;
        QTest::newRow("ratio 1.25, scrolled") << 1.25 << QPoint(37, 11) << true;
    }
    void TheBoundsHoldEveryPixelDrawn() {
        QFETCH(double, ratio);
        QFETCH(QPoint, scrolled);
        QFETCH(bool, notXor);
        const TSample sample = SampleModel();
        // No drawing uses this colour, so any other pixel was drawn.
        const QColor unused(1, 2, 3);
        QImage image = LevelImage({500, 400}, ratio);
        image.fill(unused);
        std::vector<TRect> boxes;
        std::size_t lineBoxes = 0;
        {
            QPainter painter(&image);
            // With the painter translated, logical points scrolled..scrolled + (500, 400) land on
            // the picture.
            painter.translate(-scrolled);
            TQtCanvas canvas(painter);
            TBoundsCanvas bounds(canvas);
            // NotXor draws the visible nodes one by one, as mouse editing does; copy mode redraws
            // the whole level.
            if (notXor)
                for (int node = 1; node <= LastSlot(sample.Model); ++node) {
                    if (!IsVisible(sample.Model, sample.View, node))
                        continue;
                    const TItemRec& rec = sample.Model[node];
                    bounds.SetPenMode(TPenMode::NotXor);
                    DrawLinks(bounds, sample.Scene(), node);
                    DrawFigure(bounds, sample.Settings, rec.X, rec.Y, NoNode, rec.Kind, rec.Name);
                }
            else
                RedrawShapes(bounds, sample.Scene(), 0);
            // A long slanted line across the picture.
            lineBoxes = bounds.Touched().size();
            // The line runs past the picture at both ends, yet its boxes must still lie inside the
            // surface, as 811 checks.
            bounds.MoveTo(-400, -300);
            bounds.LineTo(900, 700);
            boxes = bounds.Touched();
        }
        // The surface in logical coordinates: the picture's size placed at the scroll offset.
        const QRect surface(scrolled, QSize(500, 400));
        QRegion held;
        for (const TRect& box : boxes) {
            // TRect's right and bottom are exclusive, so width is Right - Left.
            const QRect rect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
            QVERIFY(surface.contains(rect));
            const QRectF device(rect.translated(-scrolled));
            // Logical boxes go to device pixels: the scroll is taken off, then scaled and rounded
            // outward; at ratio 1.25 a box 10..14 becomes 12.5..17.5 and holds device pixels
            // 12..17.
            held += QRectF(device.topLeft() * ratio, device.size() * ratio).toAlignedRect();
        }
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != unused) {
                    ++drawn;
                    QVERIFY2(held.contains(QPoint(x, y)),
                             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                }
        // Guards against passing because nothing was drawn.
        QVERIFY2(drawn > 1000, qPrintable(QString::number(drawn)));
        // The line's boxes keep close to it: a small part of the picture it crosses.
        qint64 area = 0;
        // Boxes from lineBoxes on belong to the line; their area must stay under a fifth of 500 by
        // 400, that is under 40000.
        for (std::size_t i = lineBoxes; i < boxes.size(); ++i)
            area += qint64{boxes[i].Right - boxes[i].Left} * (boxes[i].Bottom - boxes[i].Top);
        QVERIFY2(area * 5 < 500 * 400, qPrintable(QString::number(area)));
    }

    // Names are cut by a clip of their own, which leaves a clip of the caller's in place.
    void TextRectKeepsTheCallersClip() {
        // The caller's clip spans x 5..84 and y 5..54; the line across row 30 after TextRect must
        // be cut to that span.
        QImage image = Blank(100, 60);
        QPainter painter(&image);
        painter.setClipRect(QRect(5, 5, 80, 50));
        TQtCanvas canvas(painter);
        canvas.SetFont("Times New Roman Cyr", 10);
        canvas.TextRect({20, 10, 40, 25}, 20, 10, "Name");
        QVERIFY(painter.hasClipping());
        QCOMPARE(painter.clipRegion(), QRegion(5, 5, 80, 50));
        canvas.MoveTo(0, 30);
        canvas.LineTo(100, 30);
        painter.end();
        QCOMPARE(image.pixelColor(4, 30), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(84, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(85, 30), QColor(Qt::white));
    }

    // A node that a model file put at the end of the 32-bit range lies off every picture, and a
    // link to it crosses a scrolled picture as it crosses the whole surface.
    void ALinkTowardsTheEndOfTheRangeOnAScrolledPicture() {
        // An empty model, not the sample one.
        TSample sample;
        TEdit edit(sample.Model);
        const int near = MakeNode(edit, 0, {ItemKind::Q, 100, 100, 1, 0, {}}).Number;
        // INT_MIN as y, the end of the range.
        const TPoint end{100, std::numeric_limits<int>::min()};
        const int far = MakeNode(edit, 0, {ItemKind::Q, end.x, end.y, 1, 0, {}}).Number;
        AddLink(edit, near, far, ThirdPoint({100, 100}, end), TwoThirdsPoint({100, 100}, end));
        // In part coordinates the link's vertical line is x 50; rows 0..29 are absolute y 50..79,
        // above the square that spans y 80..119, so only the one-pixel line is black there.
        const QRect part(50, 50, 100, 100);
        const QImage scrolled = RenderLevelImage(sample.Scene(), part);
        QCOMPARE(scrolled, RenderLevelImage(sample.Scene(), QRect(0, 0, 200, 200)).copy(part));
        const QColor back = ToQColor(sample.Settings.BackGround);
        for (int y = 0; y < 30; ++y) {
            QCOMPARE(scrolled.pixelColor(50, y), QColor(Qt::black));
            QCOMPARE(scrolled.pixelColor(49, y), back);
            QCOMPARE(scrolled.pixelColor(51, y), back);
        }
    }

    // The surface is 300 by 200, so the part 250..349 by 150..249 is mostly beyond it: (99, 99) is
    // absolute (349, 249) and (60, 10) is (310, 160), both background; an empty rectangle gives a
    // null image.
    void BeyondTheSurfaceIsBackground() {
        TSample sample = SampleModel();
        sample.View = {1, NoNode, NoNode, NoNode, 300, 200};
        const QImage image = RenderLevelImage(sample.Scene(), QRect(250, 150, 100, 100));
        QCOMPARE(image.size(), QSize(100, 100));
        QCOMPARE(image.pixelColor(99, 99), ToQColor(Back));
        QCOMPARE(image.pixelColor(60, 10), ToQColor(Back));
        QVERIFY(RenderLevelImage(sample.Scene(), QRect()).isNull());
    }

    // The text's whole width by height box is filled with the brush colour and holds black
    // letters; nothing outside it changes.
    void TextBoxIsFilledWithTheBrush() {
        QImage image = Blank(200, 60);
        int width = 0;
        int height = 0;
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            canvas.SetFont("Times New Roman Cyr", 10);
            canvas.SetBrushColor(Fore);
            canvas.SetPenMode(TPenMode::NotXor); // texts ignore the pen mode
            width = canvas.TextWidth("Q 123");
            height = canvas.TextHeight("Q 123");
            canvas.TextOut(20, 10, "Q 123");
        }
        QVERIFY(width > 10 && height > 8);
        const QColor fore = ToQColor(Fore);
        QCOMPARE(image.pixelColor(20, 10), fore);
        QCOMPARE(image.pixelColor(20 + width - 1, 10 + height - 1), fore);
        QCOMPARE(image.pixelColor(20 + width, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(20, 10 + height), QColor(Qt::white));
        QCOMPARE(image.pixelColor(19, 10), QColor(Qt::white));
        const std::set<QRgb> colours = Colours(image.copy(20, 10, width, height));
        QVERIFY(colours.count(QColor(Qt::black).rgb()) == 1);
    }

    // The eight letters at 14 points run past the box 20..39 by 10..24, yet no pixel right of x 40
    // or below y 25 changes.
    void TextRectCutsTheTextToItsBox() {
        QImage image = Blank(200, 60);
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            canvas.SetFont("Times New Roman Cyr", 14);
            canvas.SetBrushColor(Back);
            canvas.TextRect({20, 10, 40, 25}, 20, 10, "WWWWWWWW");
        }
        QCOMPARE(Colours(image.copy(40, 0, 160, 60)), std::set<QRgb>{QColor(Qt::white).rgb()});
        QCOMPARE(Colours(image.copy(0, 25, 200, 35)), std::set<QRgb>{QColor(Qt::white).rgb()});
        QVERIFY(Colours(image.copy(20, 10, 20, 15)).count(QColor(Qt::black).rgb()) == 1);
    }

    void FontsAndColours() {
        QCOMPARE(QFontInfo(QFont("Times New Roman Cyr")).family(),
                 QStringLiteral("Liberation Serif"));
        // The low byte of a TColor is red: 0x00FFFF gives red and green at 255 and blue 0.
        QCOMPARE(ToQColor(0x00FFFF), QColor(255, 255, 0));
        QCOMPARE(ToQColor(MaroonColor), QColor(128, 0, 0));
        QCOMPARE(ToQColor(FuchsiaColor), QColor(255, 0, 255));
    }

    // Cyrillic names are measured as their letters, in 10 points = 13 pixels.
    void Cp1251TextIsMeasuredAsItsLetters() {
        // The canvas's 10 points must give the same pixel sizes as Liberation Serif at 13 pixels.
        QImage image = Blank(10, 10);
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        canvas.SetFont("Times New Roman Cyr", 10);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(13);
        const QFontMetrics metrics(font);
        const QString sha = QStringLiteral("\u0428\u0428\u0428");
        // Three question marks must measure differently from sha, so a string that came out as
        // question marks would fail the comparison below.
        QVERIFY(metrics.horizontalAdvance(sha) != metrics.horizontalAdvance(QStringLiteral("???")));
        QCOMPARE(canvas.TextWidth("\xD8\xD8\xD8"), metrics.horizontalAdvance(sha));
        QCOMPARE(canvas.TextHeight("x"), metrics.height());
    }
};

QTEST_MAIN(CanvasPixelsTest)
#include "canvas_pixels_test.moc"
