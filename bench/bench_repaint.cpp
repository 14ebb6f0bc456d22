#include "large_model.h"

#include "base/qt/qt_text.h"
#include "editor/pixel_line.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "model/settings.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <benchmark/benchmark.h>

#include <variant>
#include <vector>

namespace korvald::bench {
namespace {

struct TLineCall {
    TPoint From;
    TPoint To;
    QRgb Colour;
    TPenMode Mode;
};
struct TBoxCall {
    QRect Box;
    QColor Colour;
};
struct TTextCall {
    QPoint TopLeft;
    QPoint Baseline;
    QString Text;
    const QFont* Font;
    QStaticText LaidOut; // laid out once, as the stricter baseline draws it
};
using TCall = std::variant<TLineCall, TBoxCall, TTextCall>;

// Collects what a repaint hands to the canvas, in order: every line with its colour and mode,
// the box of every other shape with its fill colour, and every text with its place and font.
// Texts are measured with the fonts the level window uses, so the repaint lays them out as it
// does on the screen. The baseline then draws the same with the plainest fast primitives.
class TCollectingCanvas : public TCanvas {
public:
    TCollectingCanvas(TRect visible, TQtTextCache& texts) : Visible(visible), Texts(texts) {}

    std::vector<TCall> Calls;

    std::optional<TRect> VisibleRect() const override { return Visible; }
    void Rectangle(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Box(x1, y1, x2, y2); }
    void Polygon(std::span<const TPoint> points) override {
        QRect box;
        for (const TPoint& p : points)
            box |= QRect(p.x, p.y, 1, 1);
        Calls.emplace_back(TBoxCall{box, ToQColor(BrushColor())});
    }
    void Polyline(std::span<const TPoint> points) override {
        for (std::size_t i = 1; i < points.size(); ++i)
            Line(points[i - 1], points[i]);
        if (!points.empty())
            PenPos = points.back();
    }
    void LineTo(int x, int y) override {
        Line(PenPos, {x, y});
        PenPos = {x, y};
    }
    void TextOut(int x, int y, const std::string& text) override {
        Box(x, y, x + TextWidth(text), y + TextHeight(text));
        Text(x, y, text);
    }
    void TextRect(const TRect& clip, int x, int y, const std::string& text) override {
        Box(clip.Left, clip.Top, clip.Right, clip.Bottom);
        Text(x, y, text);
    }
    int TextWidth(const std::string& text) override { return Texts.Text(Font(), text).Width; }
    int TextHeight(const std::string&) override { return Font().Height; }

    std::size_t Count(std::size_t index) const {
        return static_cast<std::size_t>(std::count_if(
            Calls.begin(), Calls.end(), [&](const TCall& call) { return call.index() == index; }));
    }

private:
    const TQtTextCache::TFont& Font() { return Texts.Font(FontName(), FontSize()); }
    void Box(int x1, int y1, int x2, int y2) {
        Calls.emplace_back(TBoxCall{QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                          QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)),
                                    ToQColor(BrushColor())});
    }
    void Line(TPoint from, TPoint to) {
        if (from != to)
            Calls.emplace_back(TLineCall{from, to, ToQColor(PenColor()).rgb(), PenMode()});
    }
    void Text(int x, int y, const std::string& text) {
        const TQtTextCache::TFont& font = Font();
        QStaticText laidOut(ToQt(text));
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font.Font);
        Calls.emplace_back(
            TTextCall{QPoint(x, y), QPoint(x, y + font.Ascent), ToQt(text), &font.Font, laidOut});
    }

    TRect Visible;
    TQtTextCache& Texts;
};

// The largest model on plane 1 at 100 %, in the preset colours.
struct TRepaintScene {
    TModel Model = LargestModel();
    TSettings Settings;
    TLevelView View;

    explicit TRepaintScene(bool showNames) { Settings.ShowNames = showNames ? FlagOn : FlagOff; }
    TLevelScene Scene() const { return {Model, Settings, View}; }
};

TCollectingCanvas Collect(const TRepaintScene& scene, QSize size, TQtTextCache& texts) {
    TCollectingCanvas canvas({0, 0, size.width(), size.height()}, texts);
    PaintBox1Paint(canvas, scene.Scene());
    return canvas;
}

void Count(benchmark::State& state, const TCollectingCanvas& canvas) {
    state.counters["lines"] = static_cast<double>(canvas.Count(0));
    state.counters["boxes"] = static_cast<double>(canvas.Count(1));
    state.counters["texts"] = static_cast<double>(canvas.Count(2));
}

QSize ImageSize(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// Arguments of every benchmark here: image width, height, names shown (0 or 1). The whole
// level, 999 nodes with nine links each way, lies on plane 1 and is drawn at 100 %.

// The full repaint of the level into an offscreen image, as a level window paints it.
void BM_RepaintLevel(benchmark::State& state) {
    const TRepaintScene scene(state.range(2) != 0);
    QImage image(ImageSize(state), QImage::Format_RGB32);
    TQtTextCache texts; // as a level window keeps one
    for (auto _ : state) {
        RenderLevel(image, scene.Scene(), QPoint(0, 0), &texts);
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state, Collect(scene, image.size(), texts));
}

// The full repaint on a screen of device pixel ratio 2 next to 1 (arguments: the ratio in
// percent, names shown), into a window's picture of 1280 x 1024 of its pixels.
void BM_RepaintLevelAtRatio(benchmark::State& state) {
    const TRepaintScene scene(state.range(1) != 0);
    QImage image = LevelImage({1280, 1024}, static_cast<double>(state.range(0)) / 100);
    TQtTextCache texts;
    for (auto _ : state) {
        RenderLevel(image, scene.Scene(), QPoint(0, 0), &texts);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RepaintLevelAtRatio)
    ->ArgNames({"ratio%", "names"})
    ->ArgsProduct({{100, 200}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The same calls made on a canvas that draws nothing: the geometry and the visiting of slots
// and links.
void BM_RepaintCallsOnly(benchmark::State& state) {
    const TRepaintScene scene(state.range(2) != 0);
    TQtTextCache texts;
    for (auto _ : state) {
        TCollectingCanvas canvas = Collect(scene, ImageSize(state), texts);
        benchmark::DoNotOptimize(canvas.Calls.data());
    }
    Count(state, Collect(scene, ImageSize(state), texts));
}

// Baselines: what the repaint hands to its canvas, drawn with the plainest fast primitives in
// the same order: the project's pixel loop for every line, fillRect for every box, and drawText
// of the same texts in the same fonts; or, stricter, the texts laid out once beforehand and only
// drawn, as a text cache kept from one repaint to the next at best allows.
void SamePrimitives(benchmark::State& state, bool laidOut) {
    const TRepaintScene scene(state.range(2) != 0);
    QImage image(ImageSize(state), QImage::Format_RGB32);
    TQtTextCache texts;
    const TCollectingCanvas calls = Collect(scene, image.size(), texts);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        const TPixelBuffer pixels{reinterpret_cast<std::uint32_t*>(image.bits()),
                                  image.bytesPerLine() / 4, image.width(), image.height()};
        const QFont* font = nullptr;
        for (const TCall& call : calls.Calls) {
            if (const auto* line = std::get_if<TLineCall>(&call)) {
                DrawPixelLine(pixels, line->From, line->To, line->Colour, line->Mode);
            } else if (const auto* box = std::get_if<TBoxCall>(&call)) {
                painter.fillRect(box->Box, box->Colour);
            } else if (const auto* text = std::get_if<TTextCall>(&call)) {
                if (std::exchange(font, text->Font) != text->Font)
                    painter.setFont(*font);
                if (laidOut)
                    painter.drawStaticText(text->TopLeft, text->LaidOut);
                else
                    painter.drawText(text->Baseline, text->Text);
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state, calls);
}

void BM_BaselineSamePrimitives(benchmark::State& state) {
    SamePrimitives(state, false);
}

void BM_BaselineSamePrimitivesLaidOut(benchmark::State& state) {
    SamePrimitives(state, true);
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
BENCHMARK(BM_BaselineSamePrimitives)->Apply(Sizes);
BENCHMARK(BM_BaselineSamePrimitivesLaidOut)->Apply(Sizes);

} // namespace
} // namespace korvald::bench
