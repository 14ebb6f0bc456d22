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

// What one step hands to the canvas, to be drawn again by bare QPainter calls.
class TStepCanvas : public TCanvas {
public:
    struct TShape {
        char Kind;
        std::vector<QPoint> Points;
        TPenMode Mode;
        TColor Pen;
        TColor Brush;
    };
    std::vector<TShape> Shapes;

    void Rectangle(int x1, int y1, int x2, int y2) override { Add('r', {{x1, y1}, {x2, y2}}); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Add('e', {{x1, y1}, {x2, y2}}); }
    void Polygon(std::span<const TPoint> points) override { Add('p', Points(points)); }
    void Polyline(std::span<const TPoint> points) override { Add('l', Points(points)); }
    void LineTo(int x, int y) override {
        Add('l', {{PenPos.x, PenPos.y}, {x, y}});
        PenPos = {x, y};
    }
    void TextOut(int, int, const std::string&) override {}
    void TextRect(const TRect&, int, int, const std::string&) override {}
    int TextWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 15; }

    void Replay(QPainter& painter) const {
        for (const TShape& shape : Shapes) {
            painter.setCompositionMode(shape.Mode == TPenMode::NotXor
                                           ? QPainter::RasterOp_NotSourceXorDestination
                                           : QPainter::CompositionMode_SourceOver);
            painter.setPen(QPen(ToQColor(shape.Pen), 0));
            painter.setBrush(ToQColor(shape.Brush));
            const auto& p = shape.Points;
            switch (shape.Kind) {
            case 'r':
                painter.drawRect(QRect(p[0], p[1] - QPoint(1, 1)));
                break;
            case 'e':
                painter.drawEllipse(QRect(p[0], p[1] - QPoint(1, 1)));
                break;
            case 'p':
                painter.drawPolygon(p.data(), static_cast<int>(p.size()));
                break;
            default:
                painter.drawPolyline(p.data(), static_cast<int>(p.size()));
            }
        }
    }

private:
    static std::vector<QPoint> Points(std::span<const TPoint> points) {
        std::vector<QPoint> result;
        for (const TPoint& point : points)
            result.emplace_back(point.x, point.y);
        return result;
    }
    void Add(char kind, std::vector<QPoint> points) {
        Shapes.push_back({kind, std::move(points), PenMode(), PenColor(), BrushColor()});
    }
};

TPoint Nudged(TPoint centre, std::int64_t step) {
    return {centre.x + static_cast<int>(step % 2 ? 10 : -10), centre.y};
}

// One mouse move of a node drag: the node and its links erased and drawn at the new place.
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

// Baseline of both steps: the shapes one step draws, in the same mode and colours, by bare
// QPainter calls.
void BaselineStep(benchmark::State& state, const std::function<void(TEditingScene&)>& start,
                  const std::function<TPoint(TEditingScene&)>& to) {
    TEditingScene scene(state.range(0));
    start(scene);
    TStepCanvas step;
    scene.Editor.MouseMove(scene.View, step, to(scene));
    for (auto _ : state) {
        QPainter painter(&scene.Image);
        step.Replay(painter);
    }
    state.counters["shapes"] = static_cast<double>(step.Shapes.size());
}

void BM_NodeDragStepBare(benchmark::State& state) {
    BaselineStep(
        state,
        [](TEditingScene& scene) {
            scene.Draw([&](TCanvas& canvas) {
                scene.Editor.MouseDown(scene.View, canvas, scene.Centre(Dragged));
            });
        },
        [](TEditingScene& scene) { return Nudged(scene.Centre(Dragged), 1); });
}
BENCHMARK(BM_NodeDragStepBare)->Arg(Neighbourhood)->Arg(Whole);

void BM_RubberLinkStepBare(benchmark::State& state) {
    BaselineStep(
        state,
        [](TEditingScene& scene) {
            scene.Editor.StartDrag(0);
            scene.Draw([&](TCanvas& canvas) {
                scene.Editor.DragDrop(scene.View, canvas, scene.Centre(Dragged));
            });
        },
        [](TEditingScene& scene) {
            return TPoint{scene.Centre(Dragged).x + 200, 500};
        });
}
BENCHMARK(BM_RubberLinkStepBare)->Arg(Neighbourhood)->Arg(Whole);

// The start of a node drag: the level drawn again without the node, and the node inverted over
// it; next to it, a full repaint of the same view.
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
