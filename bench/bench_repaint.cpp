#include "large_model.h"

#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "model/settings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace korvald::bench {
namespace {

// Collects what a repaint hands to the canvas: every line, and the box of every other shape
// and text. The baseline then draws as many bare lines and rectangles, at the same places.
class TCollectingCanvas : public TCanvas {
public:
    explicit TCollectingCanvas(TRect visible) : Visible(visible) {}

    std::vector<QLine> Lines;
    std::vector<QRect> Boxes;

    double LinePixels() const {
        double pixels = 0;
        for (const QLine& line : Lines)
            pixels += std::max(std::abs(line.dx()), std::abs(line.dy()));
        return pixels;
    }

    std::optional<TRect> VisibleRect() const override { return Visible; }
    void Rectangle(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Polygon(std::span<const TPoint> points) override {
        QRect box;
        for (const TPoint& p : points)
            box |= QRect(p.x, p.y, 1, 1);
        Boxes.push_back(box);
    }
    void Polyline(std::span<const TPoint> points) override {
        for (std::size_t i = 1; i < points.size(); ++i)
            Lines.emplace_back(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    }
    void LineTo(int x, int y) override {
        Lines.emplace_back(PenPos.x, PenPos.y, x, y);
        PenPos = {x, y};
    }
    void TextOut(int x, int y, const std::string& text) override {
        Box(x, y, x + TextWidth(text), y + 15);
    }
    void TextRect(const TRect& clip, int, int, const std::string&) override {
        Box(clip.Left, clip.Top, clip.Right, clip.Bottom);
    }
    int TextWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 15; }

private:
    void Box(int x1, int y1, int x2, int y2) { Boxes.emplace_back(QPoint(x1, y1), QPoint(x2, y2)); }

    TRect Visible;
};

// The largest model on plane 1 at 100 %, in the preset colours.
struct TRepaintScene {
    TModel Model = LargestModel();
    TSettings Settings;
    TLevelView View;

    explicit TRepaintScene(bool showNames) { Settings.ShowNames = showNames ? FlagOn : FlagOff; }
    TLevelScene Scene() const { return {Model, Settings, View}; }
};

TCollectingCanvas Collect(const TRepaintScene& scene, int width, int height) {
    TCollectingCanvas canvas({0, 0, width, height});
    PaintBox1Paint(canvas, scene.Scene());
    return canvas;
}

void Count(benchmark::State& state, const TCollectingCanvas& canvas) {
    state.counters["lines"] = static_cast<double>(canvas.Lines.size());
    state.counters["shapes"] = static_cast<double>(canvas.Boxes.size());
    state.counters["linepx"] = canvas.LinePixels();
}

// Arguments of every benchmark here: image width, height, names shown (0 or 1). The whole
// level, 999 nodes with nine links each way, lies on plane 1 and is drawn at 100 %.

// The full repaint of the level into an offscreen image, as a level window paints it.
void BM_RepaintLevel(benchmark::State& state) {
    const TRepaintScene scene(state.range(2) != 0);
    QImage image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 QImage::Format_RGB32);
    TQtTextCache texts; // as a level window keeps one
    for (auto _ : state) {
        RenderLevel(image, scene.Scene(), QPoint(0, 0), &texts);
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state, Collect(scene, image.width(), image.height()));
}

// The same calls made on a canvas that draws nothing: the geometry and the visiting of slots
// and links.
void BM_RepaintCallsOnly(benchmark::State& state) {
    const TRepaintScene scene(state.range(2) != 0);
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        TCollectingCanvas canvas = Collect(scene, width, height);
        benchmark::DoNotOptimize(canvas.Lines.data());
    }
    Count(state, Collect(scene, width, height));
}

// Baseline: as many bare QPainter lines and rectangles as the repaint hands to its canvas,
// at the same places.
void BM_BaselineLinesAndRects(benchmark::State& state) {
    const TRepaintScene scene(state.range(2) != 0);
    QImage image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 QImage::Format_RGB32);
    const TCollectingCanvas calls = Collect(scene, image.width(), image.height());
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(192, 192, 192));
        for (const QLine& line : calls.Lines)
            painter.drawLine(line);
        for (const QRect& box : calls.Boxes)
            painter.drawRect(box);
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state, calls);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({1280, 1024, 0})
        ->Args({1280, 1024, 1})
        ->Args({2000, 2000, 0})
        ->Args({2000, 2000, 1})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RepaintLevel)->Apply(Sizes);
BENCHMARK(BM_RepaintCallsOnly)->Apply(Sizes);
BENCHMARK(BM_BaselineLinesAndRects)->Apply(Sizes);

} // namespace
} // namespace korvald::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    korvald::RegisterFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
