// The constructor on the largest model, offscreen: opening it as a model named on the command
// line is opened (the file operation window running the load, its OK pressed as soon as it is
// offered, the document replaced, the level window painted), next to `kgf info` on the same file in
// this process; and a level window of the whole level while a node is pressed on and dragged, the
// window is resized or scrolled, next to a repaint of its whole view.
#include "large_model.h"
#include "offscreen_main.h"
#include "open_model.h"

#include "cli/kgf.h"
#include "model/document.h"
#include "modelfile/kgf_file.h"
#include "shell/qt/dialog_windows.h"
#include "shell/qt/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace korvald::bench {
namespace {

// The application as its main() builds it, in a start folder of its own that holds the largest
// model's file.
class TConstructor {
public:
    TConstructor() : Doc(ReadSettings(Dir.path().toStdString())), Port(nullptr) {
        Model = Dir.filePath(QStringLiteral("largest.kgf")).toStdString();
        std::ofstream(Model, std::ios::binary) << KGFText(LargestModel());
        RegisterDialogWindows(Port);
        Form = std::make_unique<TForm1>(Doc, Port);
        Port.SetParent(Form.get());
        Form->resize(1600, 1300);
        Form->show();
    }

    // Opens the file and waits until the level window has drawn the loaded level; false when it
    // never did.
    bool Open() { return OpenModel(*Form, Model); }

    QTemporaryDir Dir;
    std::string Model;
    TDocument Doc;
    TQtQuestionPort Port;
    std::unique_ptr<TForm1> Form;
};

TConstructor& Constructor() {
    static std::unique_ptr<TConstructor> constructor;
    if (!constructor) {
        constructor = std::make_unique<TConstructor>();
        ReleaseBeforeQuit([] { constructor.reset(); });
    }
    return *constructor;
}

// From the file chosen to the level window painted.
void BM_ConstructorOpensLargestModel(benchmark::State& state) {
    TConstructor& app = Constructor();
    for (auto _ : state)
        if (!app.Open())
            state.SkipWithError("the level window was never painted");
    if (CountItems(app.Doc.Model()) != 999)
        state.SkipWithError("the model was not loaded");
}
BENCHMARK(BM_ConstructorOpensLargestModel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The command-line summary of the same file, in this process.
void BM_KgfInfoInProcess(benchmark::State& state) {
    const std::vector<std::string> args{"info", Constructor().Model};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (RunKgf(args, out, err) != 0)
            state.SkipWithError(err.str().c_str());
    }
}
BENCHMARK(BM_KgfInfoInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// A level window showing part of the loaded level with a client area of `view`, 1280 x 1024
// unless told, as the user works in it: each step is followed by the events it posted, so that
// the window is painted through the backing store as on the screen. Next to the steps, a repaint
// of the whole view drawn afresh.
Tpaintf* LevelWindowOfLargestModel(QSize view = {1280, 1024}) {
    TConstructor& app = Constructor();
    if (CountItems(app.Doc.Model()) != 999)
        app.Open();
    Tpaintf* window = app.Form->NewestLevelWindow();
    QWidget* frame = window->parentWidget();
    // The scroll bars come and go with the size, and the main window grows to hold the frame: a
    // part of the window beyond its parent would never be painted.
    for (int round = 0; round < 3 && window->viewport()->size() != view; ++round) {
        frame->resize(frame->size() + view - window->viewport()->size());
        frame->move(0, 0);
        const QSize area = app.Form->MdiArea->viewport()->size();
        app.Form->resize(app.Form->size() + (frame->size() - area).expandedTo({0, 0}));
        QCoreApplication::processEvents();
    }
    window->ScrollToOrigin({0, 0});
    QCoreApplication::processEvents();
    return window;
}

void BM_LevelWindowRepainted(benchmark::State& state) {
    Tpaintf* window = LevelWindowOfLargestModel(QSize(state.range(0), state.range(1)));
    for (auto _ : state) {
        window->Refresh();
        QCoreApplication::processEvents();
    }
    state.counters["rebuilds"] = window->Rebuilds();
}
BENCHMARK(BM_LevelWindowRepainted)
    ->Args({1280, 1024})
    ->Args({1357, 1034})
    ->Args({1990, 1990})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window grown and shrunk by a few pixels: it keeps its picture and draws what it grew by.
void BM_LevelWindowResized(benchmark::State& state) {
    Tpaintf* window = LevelWindowOfLargestModel();
    QWidget* frame = window->parentWidget();
    const QSize sizes[] = {frame->size(), frame->size() - QSize(24, 16)};
    int step = 0;
    for (auto _ : state) {
        frame->resize(sizes[++step % 2]);
        QCoreApplication::processEvents();
    }
    state.counters["rebuilds"] = window->Rebuilds();
}
BENCHMARK(BM_LevelWindowResized)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step of the scroll bar, to and fro: the picture moves and the strip uncovered is drawn.
void BM_LevelWindowScrolled(benchmark::State& state) {
    Tpaintf* window = LevelWindowOfLargestModel();
    QScrollBar* bar = window->horizontalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->triggerAction(++step % 2 ? QAbstractSlider::SliderSingleStepAdd
                                      : QAbstractSlider::SliderSingleStepSub);
        QCoreApplication::processEvents();
    }
    state.counters["rebuilds"] = window->Rebuilds();
}
BENCHMARK(BM_LevelWindowScrolled)->Unit(benchmark::kMillisecond)->UseRealTime();

// A mouse event of the left button over the window's surface.
void SendMouse(Tpaintf* window, QEvent::Type type, TPoint surface) {
    const QPointF at(window->SurfaceOrigin() + QPoint(surface.x, surface.y));
    QMouseEvent event(type, at, window->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window->viewport(), &event);
}

// A queue node in view with nine links each way, one of them to the end of the row above.
constexpr int Dragged = 209;

// A press on a node of the busiest level in a level window of the given client size, until the
// window has painted what it drew: the level drawn again without the node, the node inverted
// over it, and the window's update of what that drawing touched. The release that ends the
// gesture and the repaint after it are not timed. Next to it, BM_LevelWindowRepainted. The
// larger view shows nearly the whole surface: at 2000 x 2000 the scroll bars come and go with
// each pixel of size, and the window finds no size to settle at.
void BM_LevelWindowPressOnNode(benchmark::State& state) {
    Tpaintf* window = LevelWindowOfLargestModel(QSize(state.range(0), state.range(1)));
    if (window->viewport()->size() != QSize(state.range(0), state.range(1)))
        state.SkipWithError("the window could not be given that size");
    const TItemRec& node = Constructor().Doc.Model()[Dragged];
    const TPoint centre{node.X, node.Y};
    SendMouse(window, QEvent::MouseMove, centre);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        SendMouse(window, QEvent::MouseButtonPress, centre);
        QCoreApplication::processEvents();
        state.PauseTiming();
        SendMouse(window, QEvent::MouseButtonRelease, centre);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelWindowPressOnNode)
    ->Args({1357, 1034})
    ->Args({1990, 1990})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One mouse move of a node drag, 10 pixels to and fro, with the window's update: the node and
// its links drawn over the picture and the rectangles they cover painted.
void BM_LevelWindowDragStep(benchmark::State& state) {
    Tpaintf* window = LevelWindowOfLargestModel();
    const TItemRec& node = Constructor().Doc.Model()[Dragged];
    const TPoint centre{node.X, node.Y};
    SendMouse(window, QEvent::MouseMove, centre);
    SendMouse(window, QEvent::MouseButtonPress, centre);
    QCoreApplication::processEvents();
    const int rebuilds = window->Rebuilds();
    int step = 0;
    for (auto _ : state) {
        SendMouse(window, QEvent::MouseMove, {centre.x + (++step % 2 ? 10 : -10), centre.y});
        QCoreApplication::processEvents();
    }
    if (window->Rebuilds() != rebuilds)
        state.SkipWithError("a drag step drew the picture afresh");
    SendMouse(window, QEvent::MouseButtonRelease, centre);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_LevelWindowDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace korvald::bench
