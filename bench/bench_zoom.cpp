#include "large_model.h"

#include "editor/qt/level_image.h"
#include "editor/qt/overview_image.h"
#include "editor/zoom.h"
#include "model/document.h"
#include "shell/zoom_commands.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace korvald::bench {
namespace {

// One window of 1280 x 1024 pixels on plane 1 of the largest model, which follows the scale
// as a level window does.
class TOneWindow : public TFrameHost {
public:
    TRect View{0, 0, 1280, 1024};

    void CreateChild(int) override {}
    void OpenTree() override {}
    std::vector<int> ShownLevels() const override { return {1}; }
    std::optional<TRect> LevelViewport(int) const override { return View; }
    void ScrollLevel(int, TPoint origin) override {
        View = {origin.x, origin.y, origin.x + 1280, origin.y + 1024};
    }
};

struct TZoomScene {
    TDocument Doc;
    TOneWindow Frame;
    TLevelView View;
    QImage Image{1280, 1024, QImage::Format_RGB32};
    TQtTextCache Texts; // as a level window keeps one

    TZoomScene() { Doc.Replace(LargestModel()); }

    // The window's picture at the scale in force, as the window draws it after a change.
    void Repaint() {
        View.Width = View.Height = 100 * Doc.Settings().Scale;
        RenderLevel(Image, {Doc.Model(), Doc.Settings(), View}, {Frame.View.Left, Frame.View.Top},
                    &Texts);
        benchmark::DoNotOptimize(Image.constBits());
    }
};

// Ctrl and the wheel over the middle of the window, a step in and a step out by turns, with the
// picture drawn afresh at each new scale.
void BM_ZoomStep(benchmark::State& state) {
    TZoomScene scene;
    bool in = true;
    for (auto _ : state) {
        WheelZoom(scene.Doc, scene.Frame, {1, {640, 512}}, in ? 1 : -1);
        scene.Repaint();
        in = !in;
    }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

// The baseline: the full repaint of the same views at the same two scales, nothing else.
void BM_RepaintAtZoomScales(benchmark::State& state) {
    TZoomScene scene;
    const TRect views[2] = {scene.Frame.View, {160, 128, 1440, 1152}};
    const std::int32_t scales[2] = {NormalScale, ZoomedIn(NormalScale)};
    int which = 1;
    for (auto _ : state) {
        scene.Doc.ChangeSettings([&](TSettings& settings) { settings.Scale = scales[which]; });
        scene.Frame.View = views[which];
        scene.Repaint();
        which = 1 - which;
    }
}
BENCHMARK(BM_RepaintAtZoomScales)->Unit(benchmark::kMillisecond);

// A node moved, and the overview of 240 x 240 pixels laid out and drawn afresh...
void BM_OverviewAfterMove(benchmark::State& state) {
    TModel model = LargestModel();
    const TSettings settings;
    QImage overview(240, 240, QImage::Format_RGB32);
    for (auto _ : state) {
        model[209].X ^= 8;
        RenderOverview(overview, model, settings, 1, FitOverview(LevelExtent(model, 1), 240, 240));
        benchmark::DoNotOptimize(overview.constBits());
    }
}
BENCHMARK(BM_OverviewAfterMove)->Unit(benchmark::kMillisecond);

// ...next to the level window's full repaint after the same move.
void BM_LevelAfterMove(benchmark::State& state) {
    TZoomScene scene;
    TModel model = LargestModel();
    for (auto _ : state) {
        model[209].X ^= 8;
        RenderLevel(scene.Image, {model, scene.Doc.Settings(), scene.View}, {0, 0}, &scene.Texts);
        benchmark::DoNotOptimize(scene.Image.constBits());
    }
}
BENCHMARK(BM_LevelAfterMove)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvald::bench
