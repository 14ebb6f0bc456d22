#include "large_model.h"

#include "editor/level_editor.h"
#include "editor/qt/qt_canvas.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace korvald::bench {
namespace {

class TQuietHost : public TLevelHost {
public:
    void ShowStatus(int, int) override {}
    void ChildBorn() override {}
    void Prop_serve(int) override {}
    TQuestionPort& Port() override { std::abort(); }
};

// One mouse move of a drag of `range(0)` selected nodes of the largest model, the node under the
// mouse among them: with one node it is the node drag of the mouse editing, so the two stand
// side by side in one run.
void BM_SelectionDragStep(benchmark::State& state) {
    TDocument doc;
    TQuietHost host;
    TLevelEditor editor(doc, host);
    const TLevelView view;
    doc.Replace(LargestModel());
    // The node the mouse drags is the one the node drag benchmark drags, in the view; the group
    // is the nodes numbered around it.
    constexpr int Pressed = 209;
    const int count = static_cast<int>(state.range(0));
    const int first = Pressed - count / 2;
    std::vector<int> group;
    for (int n = first; n < first + count; ++n)
        group.push_back(n);
    doc.ChangeSession([&group](TSession& session) { SelectNodes(session, group); });
    QImage image(1280, 1024, QImage::Format_RGB32);
    TQtTextCache texts;
    const TPoint centre{doc.Model()[Pressed].X, doc.Model()[Pressed].Y};
    const auto draw = [&](const std::function<void(TCanvas&)>& step) {
        QPainter painter(&image);
        TQtCanvas canvas(painter, &texts);
        step(canvas);
    };
    draw([&](TCanvas& canvas) { editor.MouseDown(view, canvas, centre); });
    std::int64_t step = 0;
    for (auto _ : state)
        draw([&](TCanvas& canvas) {
            editor.MouseMove(view, canvas,
                             {centre.x + static_cast<int>(++step % 2 ? 10 : -10), centre.y});
        });
}
BENCHMARK(BM_SelectionDragStep)->Arg(1)->Arg(100);

} // namespace
} // namespace korvald::bench
