#include "large_model.h"

#include "editor/level_editor.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "model/links.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace korvald::bench {
namespace {

// A queue node in the view of a 1280 x 1024 window, with eight links each way; a link may
// start from it.
constexpr int Dragged = 209;
// The largest model, or only the dragged node and the nodes it links with, where they are in
// the largest model: the same pixels to draw, a hundredth of the model.
constexpr int Whole = 1;
constexpr int Neighbourhood = 0;

class TQuietHost : public TLevelHost {
public:
    void ShowStatus(int, int) override {}
    void ChildBorn() override {}
    void Prop_serve(int) override {}
    TQuestionPort& Port() override { std::abort(); }
};

// One level window's picture of the ring model at 100 %, with the mouse editing over it, on a
// screen of the given device pixel ratio.
struct TEditingScene {
    TDocument Doc;
    TQuietHost Host;
    TLevelEditor Editor{Doc, Host};
    TLevelView View;
    QImage Image;
    TQtTextCache Texts;

    explicit TEditingScene(std::int64_t whole, double ratio = 1)
        : Image(LevelImage({1280, 1024}, ratio)) {
        TModel model = LargestModel();
        TEdit edit(model);
        RemoveOutLink(edit, Dragged, LastLinkPos, true);
        RemoveInLink(edit, Dragged, LastLinkPos, true);
        if (!whole) {
            std::vector<bool> keep(TableSize + 1, false);
            keep[Dragged] = true;
            for (int j = FirstLinkPos; j < LinkEnd(model[Dragged].OutLinks); ++j)
                keep[static_cast<std::size_t>(model[Dragged].OutLinks[j])] = true;
            for (int k = FirstLinkPos; k < LinkEnd(model[Dragged].InLinks); ++k)
                keep[static_cast<std::size_t>(model[Dragged].InLinks[k])] = true;
            for (int n = LastSlot(model); n >= 1; --n)
                if (!keep[static_cast<std::size_t>(n)])
                    EraseItem(edit, n);
        }
        Doc.Replace(std::move(model));
        RenderLevel(Image, {Doc.Model(), Doc.Settings(), View}, QPoint(0, 0), &Texts);
    }
    TPoint Centre(int node) const { return {Doc.Model()[node].X, Doc.Model()[node].Y}; }
    void Draw(const std::function<void(TCanvas&)>& draw) {
        QPainter painter(&Image);
        TQtCanvas canvas(painter, &Texts);
        draw(canvas);
    }
};

TPoint Nudged(TPoint centre, std::int64_t step) {
    return {centre.x + static_cast<int>(step % 2 ? 10 : -10), centre.y};
}

// One mouse move of a node drag: the node and its links erased and drawn at the new place, on
// the picture alone; BM_LevelWindowDragStep (bench_constructor.cpp) times the step in the window,
// its update included, next to a repaint of the whole view.
void BM_NodeDragStep(benchmark::State& state) {
    TEditingScene scene(state.range(0));
    const TPoint centre = scene.Centre(Dragged);
    scene.Draw([&](TCanvas& canvas) { scene.Editor.MouseDown(scene.View, canvas, centre); });
    std::int64_t step = 0;
    for (auto _ : state)
        scene.Draw([&](TCanvas& canvas) {
            scene.Editor.MouseMove(scene.View, canvas, Nudged(centre, ++step));
        });
}
BENCHMARK(BM_NodeDragStep)->Arg(Neighbourhood)->Arg(Whole);

// The same step on a screen of device pixel ratio 2 next to 1: four times the pixels.
void BM_NodeDragStepAtRatio(benchmark::State& state) {
    TEditingScene scene(Whole, static_cast<double>(state.range(0)) / 100);
    const TPoint centre = scene.Centre(Dragged);
    scene.Draw([&](TCanvas& canvas) { scene.Editor.MouseDown(scene.View, canvas, centre); });
    std::int64_t step = 0;
    for (auto _ : state)
        scene.Draw([&](TCanvas& canvas) {
            scene.Editor.MouseMove(scene.View, canvas, Nudged(centre, ++step));
        });
}
BENCHMARK(BM_NodeDragStepAtRatio)->ArgName("ratio%")->Arg(100)->Arg(200);

// One mouse move of a link being drawn from the node.
void BM_RubberLinkStep(benchmark::State& state) {
    TEditingScene scene(state.range(0));
    const TPoint centre = scene.Centre(Dragged);
    scene.Editor.StartDrag(0);
    scene.Draw([&](TCanvas& canvas) { scene.Editor.DragDrop(scene.View, canvas, centre); });
    std::int64_t step = 0;
    for (auto _ : state)
        scene.Draw([&](TCanvas& canvas) {
            scene.Editor.MouseMove(scene.View, canvas,
                                   {centre.x + 200 + static_cast<int>(step++ % 50), 500});
        });
}
BENCHMARK(BM_RubberLinkStep)->Arg(Neighbourhood)->Arg(Whole);

// The start of a node drag: the level drawn again without the node, and the node inverted over
// it, on the picture alone; next to it, a full repaint of the same view.
// BM_LevelWindowPressOnNode (bench_constructor.cpp) times the press in the window, its update
// included.
void BM_NodeDragStart(benchmark::State& state) {
    TEditingScene scene(Whole);
    const TPoint centre = scene.Centre(Dragged);
    for (auto _ : state) {
        scene.Draw([&](TCanvas& canvas) { scene.Editor.MouseDown(scene.View, canvas, centre); });
        state.PauseTiming();
        scene.Editor.MouseUp(scene.View, centre);
        RenderLevel(scene.Image, {scene.Doc.Model(), scene.Doc.Settings(), scene.View},
                    QPoint(0, 0), &scene.Texts);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NodeDragStart)->Unit(benchmark::kMillisecond);

void BM_FullRepaintOfTheSameView(benchmark::State& state) {
    TEditingScene scene(Whole);
    for (auto _ : state)
        RenderLevel(scene.Image, {scene.Doc.Model(), scene.Doc.Settings(), scene.View},
                    QPoint(0, 0), &scene.Texts);
}
BENCHMARK(BM_FullRepaintOfTheSameView)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvald::bench
