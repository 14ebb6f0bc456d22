// The problem list on the largest model: brought up to date after one node moved (the check,
// the hints and the list), next to the check run once, and the check next to a bare walk over
// the slots reading the fields it reads.
#include "large_model.h"

#include "generator/checks.h"
#include "generator/problems.h"
#include "model/qt/document_signals.h"
#include "shell/qt/problems_dock.h"

#include <benchmark/benchmark.h>

namespace korvald::bench {
namespace {

constexpr int Moved = 209;

const TModel& Model() {
    static const TModel store = LargestModel();
    return store;
}

void BM_ProblemsUpdateAfterMove(benchmark::State& state) {
    TDocument document;
    document.Replace(LargestModel());
    TDocumentSignals notices(document);
    TProblemsDock dock(notices);
    dock.Show(true);
    int step = 0;
    for (auto _ : state) {
        {
            auto action = document.Begin("move");
            TEdit& edit = action.Edit();
            edit.Set(edit[Moved].X, Model()[Moved].X + (++step % 2) * 20);
        }
        dock.Refresh();
    }
    state.counters["lines"] = static_cast<double>(ModelProblems(document.Model()).size());
}
BENCHMARK(BM_ProblemsUpdateAfterMove)->Unit(benchmark::kMicrosecond);

void BM_CheckOnce(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GraphFindings(Model()));
}
BENCHMARK(BM_CheckOnce)->Unit(benchmark::kMicrosecond);

void BM_BareWalk(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t sum = 0;
        for (int n = 1; n <= LastSlot(Model()); ++n) {
            const TItemRec& rec = Model()[n];
            if (rec.Number == 0)
                continue;
            sum += static_cast<std::size_t>(rec.Kind) + static_cast<std::size_t>(rec.InLinks[1]) +
                   static_cast<std::size_t>(rec.OutLinks[1]) + static_cast<std::size_t>(rec.Level) +
                   rec.Name.size();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvald::bench
