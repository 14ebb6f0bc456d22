#include "large_model.h"

#include "base/cp1251.h"
#include "model/document.h"
#include "model/links.h"

#include <benchmark/benchmark.h>

namespace korvald::bench {
namespace {

// The node in the middle of the largest model: nine links each way, all on its level.
constexpr int Moved = 500;

// One step of a node drag: the links follow and the node takes its new place.
void MoveNode(TEdit& edit, int x) {
    const int y = edit[Moved].Y;
    FollowNode(edit, Moved, x, y);
    edit.Set(edit[Moved].X, x);
}

int NextX(int& step) {
    return 100 + (++step % 400);
}

// Baseline: the same move written straight into the model, nothing recorded or announced.
void BM_MoveNodeBare(benchmark::State& state) {
    TModel model = LargestModel();
    TEdit edit(model);
    int step = 0;
    for (auto _ : state) {
        MoveNode(edit, NextX(step));
        benchmark::DoNotOptimize(model[Moved].X);
    }
}
BENCHMARK(BM_MoveNodeBare);

// The move as the application makes it: one step of the history and its notice, which a
// listener reads as a level window does.
void BM_MoveNodeRecorded(benchmark::State& state) {
    TDocument document;
    document.Replace(LargestModel());
    int touched = 0;
    document.Subscribe([&](const TChange& change) { touched += change.TouchesLevel(1); });
    const std::string name = Utf8ToCp1251("перемещение узла");
    int step = 0;
    for (auto _ : state) {
        auto action = document.Begin(name);
        MoveNode(action.Edit(), NextX(step));
    }
    benchmark::DoNotOptimize(touched);
}
BENCHMARK(BM_MoveNodeRecorded);

// Undoing and redoing that step in turn, with their notices.
void BM_UndoRedoMove(benchmark::State& state) {
    TDocument document;
    document.Replace(LargestModel());
    int touched = 0;
    document.Subscribe([&](const TChange& change) { touched += change.TouchesLevel(1); });
    {
        auto action = document.Begin(Utf8ToCp1251("перемещение узла"));
        MoveNode(action.Edit(), 321);
    }
    for (auto _ : state) {
        if (document.CanUndo())
            document.Undo();
        else
            document.Redo();
    }
    benchmark::DoNotOptimize(touched);
}
BENCHMARK(BM_UndoRedoMove);

// The memory a history keeps: a thousand drags of the busiest node, each a gesture of twenty
// mouse moves, and a thousand small edits of a model-wide value.
void BM_HistoryMemory(benchmark::State& state) {
    for (auto _ : state) {
        TDocument document;
        document.Replace(LargestModel());
        int step = 0;
        for (int drag = 0; drag < 1000; ++drag) {
            auto action = document.Begin(Utf8ToCp1251("перемещение узла"));
            for (int move = 0; move < 20; ++move)
                MoveNode(action.Edit(), NextX(step));
        }
        state.counters["moves_MB"] = static_cast<double>(document.History().Bytes()) / (1 << 20);
        state.counters["moves_steps"] = static_cast<double>(document.History().Done().size());
        document.Replace(LargestModel());
        for (int edit = 0; edit < 1000; ++edit) {
            auto action = document.Begin(Utf8ToCp1251("изменение переменной"));
            action.Edit().Set(document.Model().VarValues[1], std::to_string(edit));
        }
        state.counters["small_KB"] = static_cast<double>(document.History().Bytes()) / 1024;
    }
}
BENCHMARK(BM_HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvald::bench
