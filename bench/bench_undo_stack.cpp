// The peer every Qt program has for a recorded edit: a QUndoCommand on a QUndoStack, doing the
// same node move as the document's step in bench_document.cpp, with a listener on the stack's
// notice as a window would have.
#include "large_model.h"

#include "model/edit.h"
#include "model/links.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <vector>

namespace korvald::bench {
namespace {

constexpr int Moved = 500;

// The place of a node and the bends of its links: all a move changes.
struct TPlaceOf {
    int Slot = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    TLinkPoints InXY1, InXY2, OutXY1, OutXY2;

    static TPlaceOf Of(const TModel& model, int slot) {
        const TItemRec& rec = model[slot];
        return {slot, rec.X, rec.Y, rec.InXY1, rec.InXY2, rec.OutXY1, rec.OutXY2};
    }
    void Put(TModel& model) const {
        TItemRec& rec = model[Slot];
        rec.X = X;
        rec.Y = Y;
        rec.InXY1 = InXY1;
        rec.InXY2 = InXY2;
        rec.OutXY1 = OutXY1;
        rec.OutXY2 = OutXY2;
    }
};

// The node and every node it links with: the bends of a link are kept at both ends.
std::vector<int> Touched(const TModel& model, int node) {
    std::vector<int> touched{node};
    const TItemRec& rec = model[node];
    for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j)
        touched.push_back(rec.OutLinks[j]);
    for (int k = FirstLinkPos; k < LinkEnd(rec.InLinks); ++k)
        touched.push_back(rec.InLinks[k]);
    return touched;
}

class TMoveNodeCommand : public QUndoCommand {
public:
    TMoveNodeCommand(TModel& model, int node, int x) : Model(model), Node(node), X(x) {
        for (int slot : Touched(model, node))
            Before.push_back(TPlaceOf::Of(model, slot));
    }

    void redo() override {
        if (After.empty()) {
            TEdit edit(Model);
            FollowNode(edit, Node, X, Model[Node].Y);
            edit.Set(Model[Node].X, X);
            for (const TPlaceOf& place : Before)
                After.push_back(TPlaceOf::Of(Model, place.Slot));
            return;
        }
        for (const TPlaceOf& place : After)
            place.Put(Model);
    }
    void undo() override {
        for (const TPlaceOf& place : Before)
            place.Put(Model);
    }

private:
    TModel& Model;
    int Node;
    int X;
    std::vector<TPlaceOf> Before;
    std::vector<TPlaceOf> After;
};

int NextX(int& step) {
    return 100 + (++step % 400);
}

// Peer of BM_MoveNodeRecorded.
void BM_MoveNodeQUndoStackPush(benchmark::State& state) {
    TModel model = LargestModel();
    QUndoStack stack;
    int touched = 0;
    QObject::connect(&stack, &QUndoStack::indexChanged,
                     [&](int) { touched += model[Moved].Level; });
    int step = 0;
    for (auto _ : state)
        stack.push(new TMoveNodeCommand(model, Moved, NextX(step)));
    benchmark::DoNotOptimize(touched);
}
BENCHMARK(BM_MoveNodeQUndoStackPush);

// Peer of BM_UndoRedoMove.
void BM_UndoRedoQUndoStack(benchmark::State& state) {
    TModel model = LargestModel();
    QUndoStack stack;
    int touched = 0;
    QObject::connect(&stack, &QUndoStack::indexChanged,
                     [&](int) { touched += model[Moved].Level; });
    stack.push(new TMoveNodeCommand(model, Moved, 321));
    for (auto _ : state) {
        if (stack.canUndo())
            stack.undo();
        else
            stack.redo();
    }
    benchmark::DoNotOptimize(touched);
}
BENCHMARK(BM_UndoRedoQUndoStack);

} // namespace
} // namespace korvald::bench
