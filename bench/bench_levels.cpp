#include "editor/level_tree.h"
#include "large_model.h"
#include "shell/node_search.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace korvald::bench {
namespace {

constexpr int GroupSize = 10;
constexpr int Fanout = GroupSize - 1;

// The largest model spread over a hierarchy of levels: groups of ten nodes, plane 1 holding the
// first, and every other node of a group an RNT owner of the level of a group below it.
TModel HierarchyModel() {
    TModel model = LargestModel();
    const auto levelOf = [](int group) { return group == 0 ? 1 : FirstSublevel + group - 1; };
    for (int n = 1; n <= LastSlot(model); ++n) {
        const int group = (n - 1) / GroupSize;
        model[n].Level = levelOf(group);
        const int child = group * Fanout + (n - 1) % GroupSize;
        if ((n - 1) % GroupSize != 0 && child * GroupSize < LastSlot(model)) {
            model[n].Kind = ItemKind::RNT;
            model[n].SubLevel = levelOf(child);
            model[n].SubInput = NoNode;
            model[n].SubOutput = NoNode;
        }
    }
    return model;
}

const TModel& Hierarchy() {
    static const TModel model = HierarchyModel();
    return model;
}

void BM_LevelTreeNodes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LevelTree(Hierarchy(), TTreeView::Nodes));
    state.counters["lines"] = static_cast<double>(LevelTree(Hierarchy(), TTreeView::Nodes).size());
}
BENCHMARK(BM_LevelTreeNodes)->Unit(benchmark::kMicrosecond);

// The same captions in a bare walk over the slots, without the hierarchy's order.
void BM_BaselineSlotWalkCaptions(benchmark::State& state) {
    const TModel& model = Hierarchy();
    for (auto _ : state) {
        std::vector<TTreeLine> lines;
        for (int n = 1; n <= LastSlot(model); ++n)
            if (model.IsNode(n))
                lines.push_back({1, KindToCode(model[n].Kind) + ": " + model[n].Name,
                                 KindGroup(model[n].Kind) + 1, n});
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_BaselineSlotWalkCaptions)->Unit(benchmark::kMicrosecond);

void BM_SearchByName(benchmark::State& state) {
    TNodeSearch search;
    for (auto _ : state) {
        search.Go(Hierarchy(), {false, "", "Object 5", std::nullopt});
        benchmark::DoNotOptimize(search.Results());
    }
}
BENCHMARK(BM_SearchByName)->Unit(benchmark::kMicrosecond);

// The same name test in a bare walk over the slots.
void BM_BaselineSlotWalkFind(benchmark::State& state) {
    const TModel& model = Hierarchy();
    const std::string part = "Object 5";
    for (auto _ : state) {
        std::vector<int> found;
        for (int n = 1; n <= LastSlot(model); ++n)
            if (model.IsNode(n) && model[n].Name.find(part) != std::string::npos)
                found.push_back(n);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_BaselineSlotWalkFind)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvald::bench
