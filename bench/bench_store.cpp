#include "large_model.h"

#include "model/edit.h"
#include "model/links.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace korvald::bench {
namespace {

// Straightening every link of the largest model, next to a bare loop that writes the same
// number of bend points.
void BM_StraightenAllLinks(benchmark::State& state) {
    TModel store = LargestModel();
    TEdit edit(store);
    for (auto _ : state) {
        StraightenLinks(edit, AllNodes);
        benchmark::DoNotOptimize(store[1].OutXY1[2]);
    }
}
BENCHMARK(BM_StraightenAllLinks);

void BM_BaselineWriteBendPoints(benchmark::State& state) {
    std::vector<TPoint> points(999 * 9 * 4);
    for (auto _ : state) {
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i] = {static_cast<int>(i), static_cast<int>(i) / 3};
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_BaselineWriteBendPoints);

// Dragging one node with elastic links: the cost of one mouse move.
void BM_FollowNode(benchmark::State& state) {
    TModel store = LargestModel();
    TEdit edit(store);
    int x = 0;
    for (auto _ : state) {
        FollowNode(edit, 500, ++x % 400, 200);
        benchmark::DoNotOptimize(store[500].OutXY1[2]);
    }
}
BENCHMARK(BM_FollowNode);

} // namespace
} // namespace korvald::bench
