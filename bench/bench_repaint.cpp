#include "large_model.h"

#include "editor/level_image.h"
#include "editor/qt_canvas.h"
#include "model/settings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>

namespace korvald::bench {
namespace {

// Counts what a repaint hands to the canvas, so that the baseline issues as many calls.
class TCountingCanvas : public TCanvas {
public:
    explicit TCountingCanvas(TRect visible) : Visible(visible) {}

    int Lines = 0;
    int Shapes = 0;

    std::optional<TRect> VisibleRect() const override { return Visible; }
    void Rectangle(int, int, int, int) override { ++Shapes; }
    void Ellipse(int, int, int, int) override { ++Shapes; }
    void Polygon(std::span<const TPoint>) override { ++Shapes; }
    void Polyline(std::span<const TPoint> points) override {
        Lines += static_cast<int>(points.size()) - 1;
    }
    void LineTo(int x, int y) override {
        ++Lines;
        Pixels += std::max(std::abs(x - PenPos.x), std::abs(y - PenPos.y));
        PenPos = {x, y};
    }
    long long Pixels = 0;
    void TextOut(int, int, const std::string&) override { ++Shapes; }
    void TextRect(const TRect&, int, int, const std::string&) override { ++Shapes; }
    int TextWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 15; }

private:
    TRect Visible;
};

TModelStore RepaintModel(bool showNames) {
    TModelStore store = LargestModel();
    store.BackGround = PresetBackGround;
    store.ForeGround = PresetForeGround;
    store.ShowNames = showNames ? FlagOn : FlagOff;
    return store;
}

// Arguments: viewport width, height, names shown (0 or 1).
void BM_RepaintLevel(benchmark::State& state) {
    const TModelStore store = RepaintModel(state.range(2) != 0);
    const TLevelView view;
    QImage image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 QImage::Format_RGB32);
    TQtTextCache texts; // as a level window keeps one
    for (auto _ : state) {
        RenderLevel(image, store, view, QPoint(0, 0), &texts);
        benchmark::DoNotOptimize(image.constBits());
    }
    TCountingCanvas counter({0, 0, image.width(), image.height()});
    PaintBox1Paint(counter, store, view);
    state.counters["lines"] = counter.Lines;
    state.counters["shapes"] = counter.Shapes;
    state.counters["linepx"] = static_cast<double>(counter.Pixels);
}
BENCHMARK(BM_RepaintLevel)
    ->Args({1280, 1024, 0})
    ->Args({1280, 1024, 1})
    ->Args({2000, 2000, 0})
    ->Args({2000, 2000, 1})
    ->Unit(benchmark::kMillisecond);

// As many bare QPainter lines and rectangles as the repaint above hands to the canvas.
void BM_BaselineLinesAndRects(benchmark::State& state) {
    const TModelStore store = RepaintModel(state.range(2) != 0);
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    TCountingCanvas counter({0, 0, width, height});
    PaintBox1Paint(counter, store, TLevelView{});
    std::mt19937 random(1);
    std::vector<QLine> lines;
    for (int i = 0; i < counter.Lines; ++i) {
        const int x = static_cast<int>(random() % width);
        const int y = static_cast<int>(random() % height);
        lines.emplace_back(x, y, x + static_cast<int>(random() % 60) - 30,
                           y + static_cast<int>(random() % 60) - 30);
    }
    std::vector<QRect> rects;
    for (int i = 0; i < counter.Shapes; ++i)
        rects.emplace_back(static_cast<int>(random() % width), static_cast<int>(random() % height),
                           40, 40);
    QImage image(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(192, 192, 192));
        for (const QLine& line : lines)
            painter.drawLine(line);
        for (const QRect& rect : rects)
            painter.drawRect(rect);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["lines"] = counter.Lines;
    state.counters["shapes"] = counter.Shapes;
}
BENCHMARK(BM_BaselineLinesAndRects)
    ->Args({1280, 1024, 0})
    ->Args({1280, 1024, 1})
    ->Args({2000, 2000, 0})
    ->Args({2000, 2000, 1})
    ->Unit(benchmark::kMillisecond);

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
namespace korvald::bench {
void BM_TmpCoreOnly(benchmark::State& state) {
    const TModelStore store = RepaintModel(false);
    const TLevelView view;
    long long px = 0;
    for (auto _ : state) {
        TCountingCanvas counter({0, 0, 1280, 1024});
        PaintBox1Paint(counter, store, view);
        px += counter.Lines;
    }
    benchmark::DoNotOptimize(px);
}
BENCHMARK(BM_TmpCoreOnly)->Unit(benchmark::kMillisecond);
}
