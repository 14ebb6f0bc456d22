// A level drawn into an image of a high-density screen, at device pixel ratios 2 and 1.5: the
// same drawing at the finer resolution, one pixel of the drawing covering the device pixels
// from round(ratio * x) to round(ratio * (x + 1)).
#include "base/cp1251.h"
#include "editor/arrows.h"
#include "editor/figures.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "model/edit.h"
#include "model/links.h"
#include "model/settings.h"
#include "shell/qt/button_pictures.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <set>

using namespace korvald;

namespace {

constexpr TColor Fore = PresetForeGround;

// The device pixel where the drawing's pixel edge v lies.
int Edge(int v, double ratio) {
    return static_cast<int>(std::floor(v * ratio + 0.5));
}

// The device pixels a rectangle of the drawing's pixels covers.
QRect DeviceRect(const QRect& r, double ratio) {
    return QRect(QPoint(Edge(r.left(), ratio), Edge(r.top(), ratio)),
                 QPoint(Edge(r.right() + 1, ratio) - 1, Edge(r.bottom() + 1, ratio) - 1));
}

// A white image of `size` pixels of the drawing at the ratio, with what `draw` puts on it.
QImage Drawn(QSize size, double ratio, const std::function<void(TCanvas&)>& draw) {
    QImage image = LevelImage(size, ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.SetPenColor(BlackColor);
    canvas.SetBrushColor(Fore);
    draw(canvas);
    return image;
}

// The smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Whether each edge of `actual` lies within `slack` device pixels of that of `expected`.
bool Near(const QRect& actual, const QRect& expected, int slack) {
    return std::abs(actual.left() - expected.left()) <= slack &&
           std::abs(actual.top() - expected.top()) <= slack &&
           std::abs(actual.right() - expected.right()) <= slack &&
           std::abs(actual.bottom() - expected.bottom()) <= slack;
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 to %3,%4")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

// A square, a circle, a triangle and a diamond on level 1, linked in a ring with bends, with
// names shown.
struct TSample {
    TModel Model = NewModel(0);
    TSettings Settings;
    TLevelView View;

    TSample() {
        Settings.ShowNames = FlagOn;
        TEdit edit(Model);
        const ItemKind kinds[] = {ItemKind::Q, ItemKind::T, ItemKind::K, ItemKind::AG};
        std::vector<int> nodes;
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            TNewNode node;
            node.Kind = kinds[i];
            node.X = 70 + static_cast<int>(i % 2) * 190;
            node.Y = 70 + static_cast<int>(i / 2) * 160;
            node.Name = Utf8ToCp1251("Узел ") + std::to_string(i);
            nodes.push_back(MakeNode(edit, 0, node).Number);
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const int source = nodes[i];
            const int target = nodes[(i + 1) % nodes.size()];
            const TPoint s{Model[source].X, Model[source].Y};
            const TPoint t{Model[target].X, Model[target].Y};
            AddLink(edit, source, target, ThirdPoint(s, t), {t.x - 30, t.y - 70});
        }
    }

    TLevelScene Scene() const { return {Model, Settings, View}; }
};

void AddRatios() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5") << 1.5;
}

} // namespace

class HiDpiCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void TheImageHasTheDeviceSize_data() { AddRatios(); }
    void TheImageHasTheDeviceSize() {
        QFETCH(double, ratio);
        const TSample sample;
        const QImage image = RenderLevelImage(sample.Scene(), QRect(30, 20, 201, 151), {}, ratio);
        QCOMPARE(image.size(), QSize(std::ceil(201 * ratio), std::ceil(151 * ratio)));
        QCOMPARE(image.devicePixelRatio(), ratio);
    }

    // Every figure's outline covers the device pixels of its outline at ratio 1, give or take
    // the one pixel of the drawing where an aliased corner at ratio 1 may leave its last pixel
    // out.
    void FiguresLieAtTheirPlaceTimesTheRatio_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("figure");
        for (const double ratio : {2.0, 1.5})
            for (const int figure : {FigSquare, FigDiamond, FigTriangle, FigCircle, FigOctagon,
                                     FigBarredSquare, FigDoubleSquare})
                QTest::addRow("%g figure %d", ratio, figure) << ratio << figure;
    }
    void FiguresLieAtTheirPlaceTimesTheRatio() {
        QFETCH(double, ratio);
        QFETCH(int, figure);
        const auto shape = [figure](TCanvas& canvas) { DrawShape(canvas, figure, 47, 52, 20); };
        const QImage plain = Drawn({100, 100}, 1, shape);
        const QImage fine = Drawn({100, 100}, ratio, shape);
        const QRect box = Ink(fine);
        QVERIFY2(Near(box, DeviceRect(Ink(plain), ratio), static_cast<int>(std::ceil(ratio))),
                 qPrintable(Describe(box) + QStringLiteral(" for ") +
                            Describe(DeviceRect(Ink(plain), ratio))));
        // The outline is one pixel of the drawing wide at the top and bottom middle.
        const int middle = (box.left() + box.right()) / 2;
        const int thickness = static_cast<int>(std::floor(ratio));
        for (int k = 0; k < thickness; ++k) {
            QCOMPARE(fine.pixelColor(middle, box.bottom() - k), QColor(Qt::black));
            if (figure != FigTriangle)
                QCOMPARE(fine.pixelColor(middle, box.top() + k), QColor(Qt::black));
        }
        QVERIFY(fine.pixelColor(middle, box.bottom() - static_cast<int>(std::ceil(ratio))) !=
                QColor(Qt::black));
    }

    // A rectangle covers the device pixels of its pixels of the drawing: its outline is the
    // outermost ring of them, as wide as a line, its fill inside.
    void RectangleRingIsALineWide_data() { AddRatios(); }
    void RectangleRingIsALineWide() {
        QFETCH(double, ratio);
        const QImage image =
            Drawn({40, 30}, ratio, [](TCanvas& canvas) { canvas.Rectangle(10, 5, 20, 15); });
        const QRect ring = DeviceRect(QRect(10, 5, 10, 10), ratio);
        const int width = static_cast<int>(std::lround(ratio));
        const QRect fill = ring.adjusted(width, width, -width, -width);
        QCOMPARE(Ink(image), ring);
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x)
                QCOMPARE(image.pixelColor(x, y),
                         fill.contains(x, y) ? ToQColor(Fore) : QColor(Qt::black));
    }

    // A link's straight run covers the device pixels of its pixels at ratio 1, one pixel of
    // the drawing thick; its slanted run stays within a pixel of the drawing of the one at 1.
    void ALinkLiesAtItsPlaceTimesTheRatio_data() { AddRatios(); }
    void ALinkLiesAtItsPlaceTimesTheRatio() {
        QFETCH(double, ratio);
        const auto arrow = [](TCanvas& canvas) {
            DrawArrow(canvas, 20, 30, 60, 30, 60, 30, 200, 130);
        };
        const QImage plain = Drawn({240, 160}, 1, arrow);
        const QImage fine = Drawn({240, 160}, ratio, arrow);
        const QRect run = DeviceRect(QRect(20, 30, 37, 1), ratio); // up to the bend marker
        const int thickness = static_cast<int>(std::lround(ratio));
        for (int x = run.left(); x <= run.right(); ++x) {
            for (int k = 0; k < thickness; ++k)
                QCOMPARE(fine.pixelColor(x, run.top() + k), QColor(Qt::black));
            QCOMPARE(fine.pixelColor(x, run.top() - 1), QColor(Qt::white));
            QCOMPARE(fine.pixelColor(x, run.top() + thickness), QColor(Qt::white));
        }
        QCOMPARE(fine.pixelColor(run.left() - 1, run.top()), QColor(Qt::white));
        const auto near = [&plain](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (plain.valid(x + dx, y + dy) &&
                        plain.pixelColor(x + dx, y + dy) != QColor(Qt::white))
                        return true;
            return false;
        };
        for (int y = 0; y < fine.height(); ++y)
            for (int x = 0; x < fine.width(); ++x)
                if (fine.pixelColor(x, y) != QColor(Qt::white))
                    QVERIFY2(near(static_cast<int>(x / ratio), static_cast<int>(y / ratio)),
                             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        QVERIFY2(Near(Ink(fine), DeviceRect(Ink(plain), ratio), 1),
                 qPrintable(Describe(Ink(fine))));
    }

    // Wherever a line lies, it is as wide as every other: at a ratio such as 1.5 a pixel of the
    // drawing covers one device pixel in some rows and two in others, and the runs of one link
    // and the sides of one rectangle must not follow that.
    void EveryLineHasOneWidth_data() {
        QTest::addColumn<double>("ratio");
        for (const double ratio : {1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%g", ratio) << ratio;
    }
    void EveryLineHasOneWidth() {
        QFETCH(double, ratio);
        // A staircase with runs on rows and columns of both parities, and a rectangle whose
        // opposite sides lie on rows and columns of both parities.
        const TPoint stairs[] = {{10, 10}, {40, 10}, {40, 41}, {71, 41}, {71, 72}, {103, 72}};
        const QImage image = Drawn({140, 90}, ratio, [&](TCanvas& canvas) {
            canvas.Polyline(stairs);
            canvas.Rectangle(100, 11, 131, 40);
        });
        // How many black device pixels run across the line through the device pixel where the
        // drawing's pixel (x, y) starts.
        const auto across = [&](int x, int y, bool row) {
            const QPoint at(Edge(x, ratio), Edge(y, ratio));
            const QPoint step = row ? QPoint(0, 1) : QPoint(1, 0);
            int width = 0;
            for (QPoint p = at; image.valid(p) && image.pixelColor(p) == Qt::black; p += step)
                ++width;
            for (QPoint p = at - step; image.valid(p) && image.pixelColor(p) == Qt::black;
                 p -= step)
                ++width;
            return width;
        };
        const int width = std::max(1, static_cast<int>(std::lround(ratio)));
        const std::pair<QPoint, bool> lines[] = {
            {{25, 10}, true},  {{55, 41}, true},   {{87, 72}, true},
            {{40, 25}, false}, {{71, 56}, false},  {{115, 11}, true},
            {{115, 39}, true}, {{100, 25}, false}, {{130, 25}, false}};
        for (const auto& [at, row] : lines)
            QVERIFY2(across(at.x(), at.y(), row) == width,
                     qPrintable(QStringLiteral("%1 at %2, %3")
                                    .arg(across(at.x(), at.y(), row))
                                    .arg(at.x())
                                    .arg(at.y())));
    }

    // The rubber band of mouse editing: links and bare figures drawn twice in NotXor mode
    // leave the level exactly as it was.
    void NotXorDrawnTwiceRestoresThePicture_data() { AddRatios(); }
    void NotXorDrawnTwiceRestoresThePicture() {
        QFETCH(double, ratio);
        const TSample sample;
        const TModel& store = sample.Model;
        QImage image = RenderLevelImage(sample.Scene(), QRect(0, 0, 400, 320), {}, ratio);
        const QImage before = image;
        const auto drawAll = [&] {
            QPainter painter(&image);
            painter.translate(3, -2); // a scrolled picture
            TQtCanvas canvas(painter);
            canvas.SetBrushColor(Fore);
            canvas.SetPenColor(BlackColor);
            canvas.SetPenMode(TPenMode::NotXor);
            for (int node = 1; node < store.TopNumber; ++node) {
                DrawLinks(canvas, sample.Scene(), node);
                DrawFigure(canvas, sample.Settings, store[node].X + 7, store[node].Y + 5, NoNode,
                           store[node].Kind, store[node].Name);
            }
        };
        drawAll();
        QVERIFY(image != before);
        drawAll();
        QCOMPARE(image, before);
    }

    // Aliased drawing and text at the finer resolution too: the level's three colours only.
    void NoAntialiasing_data() { AddRatios(); }
    void NoAntialiasing() {
        QFETCH(double, ratio);
        const TSample sample;
        const QImage image = RenderLevelImage(sample.Scene(), QRect(0, 0, 400, 320), {}, ratio);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        const std::set<QRgb> level{ToQColor(PresetBackGround).rgb(), ToQColor(Fore).rgb(),
                                   QColor(Qt::black).rgb()};
        QCOMPARE(colours, level);
    }

    // Letters are drawn with the device's pixels, not blown up from the drawing's: at ratio 2
    // some 2 x 2 block of the text is not of one colour. The box is the text's at ratio 1.
    void TextIsDrawnAtTheDeviceResolution() {
        const auto text = [](TCanvas& canvas) {
            canvas.SetFont(FigureFontName, 10);
            canvas.TextOut(10, 10, Utf8ToCp1251("Выбор 123"));
        };
        const QImage plain = Drawn({120, 40}, 1, text);
        const QImage fine = Drawn({120, 40}, 2, text);
        QCOMPARE(Ink(fine), DeviceRect(Ink(plain), 2));
        bool finer = false;
        for (int y = 0; y + 1 < fine.height() && !finer; y += 2)
            for (int x = 0; x + 1 < fine.width() && !finer; x += 2) {
                const QRgb corner = fine.pixel(x, y);
                finer = fine.pixel(x + 1, y) != corner || fine.pixel(x, y + 1) != corner ||
                        fine.pixel(x + 1, y + 1) != corner;
            }
        QVERIFY(finer);
    }

    // The toolbar's, the palette's and the application's pictures come drawn for a screen of
    // ratio 2, not blown up from the small ones.
    void PicturesAreDrawnForTheRatio() {
        const std::pair<QIcon, QSize> pictures[] = {
            {ToolPicture(TToolPicture::Search), QSize(24, 24)},
            {FigurePicture(FigTriangle, QSize(53, 57)), QSize(53, 57)},
            {LinkToolPicture(QSize(112, 50)), QSize(112, 50)},
            {DeleteToolPicture(QSize(53, 57)), QSize(53, 57)}};
        for (const auto& [icon, size] : pictures) {
            const QPixmap fine = icon.pixmap(size, 2.0);
            QCOMPARE(fine.size(), size * 2);
            QCOMPARE(fine.devicePixelRatio(), 2.0);
            const QImage blownUp = icon.pixmap(size, 1.0).toImage().scaled(size * 2);
            QVERIFY(fine.toImage().convertToFormat(blownUp.format()) != blownUp);
        }
    }
};

QTEST_MAIN(HiDpiCanvasTest)
#include "hidpi_canvas_test.moc"
