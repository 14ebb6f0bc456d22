// What an edit that writes no copy costs the autosave: the main window hears the notice and
// restarts the quiet time; its one timer, once running, is left to run. Next to it the same
// edit heard by a listener that does nothing.
#include "large_model.h"

#include "model/document.h"
#include "shell/autosave_clock.h"

#include <QTimer>

#include <benchmark/benchmark.h>

namespace korvald::bench {
namespace {

constexpr int Moved = 500;

void Edit(TDocument& document, int& step) {
    auto action = document.Begin("move");
    TEdit& edit = action.Edit();
    edit.Set(edit[Moved].X, 100 + (++step % 400));
}

void BM_EditHeardBare(benchmark::State& state) {
    TDocument document;
    document.Replace(LargestModel());
    int heard = 0;
    document.Subscribe([&](const TChange&) { ++heard; });
    int step = 0;
    for (auto _ : state)
        Edit(document, step);
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_EditHeardBare);

void BM_EditRestartingTheAutosave(benchmark::State& state) {
    TDocument document;
    document.Replace(LargestModel());
    TAutosaveClock clock;
    QTimer timer;
    timer.setSingleShot(true);
    document.Subscribe([&](const TChange&) {
        clock.Changed(std::chrono::steady_clock::now());
        if (const auto due = clock.DueAt(); due && !timer.isActive())
            timer.start(std::chrono::duration_cast<std::chrono::milliseconds>(
                *due - std::chrono::steady_clock::now()));
    });
    int step = 0;
    for (auto _ : state)
        Edit(document, step);
}
BENCHMARK(BM_EditRestartingTheAutosave);

} // namespace
} // namespace korvald::bench
