// The model report of the largest model next to what it is made of elsewhere: the picture of
// every level as `kgf render` draws it and the listing by meaning of `kgf diff --textconv`.
#include "large_model.h"

#include "editor/level_picture.h"
#include "model/model_diff.h"
#include "shell/model_report.h"

#include <benchmark/benchmark.h>

namespace korvald::bench {
namespace {

const TModel& Model() {
    static const TModel store = LargestModel();
    return store;
}

// As kgf draws its pictures: the default scale and colours, with names.
TSettings PictureSettings() {
    TSettings settings;
    settings.ShowNames = FlagOn;
    return settings;
}

void BM_ModelReport(benchmark::State& state) {
    const TSettings settings = PictureSettings();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string report = ModelReport(Model(), settings, {"largest.kgf", true, {}});
        bytes = report.size();
        benchmark::DoNotOptimize(report);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ModelReport)->Unit(benchmark::kMillisecond);

// Baseline: the nine top levels drawn as SVG documents, which hold every node of the model, and
// the model described by meaning.
void BM_BaselineLevelPicturesAndDescription(benchmark::State& state) {
    const TSettings settings = PictureSettings();
    for (auto _ : state) {
        for (int level = 1; level < FirstSublevel; ++level)
            benchmark::DoNotOptimize(LevelSvg(Model(), settings, level));
        benchmark::DoNotOptimize(DescribeModel(Model()));
    }
}
BENCHMARK(BM_BaselineLevelPicturesAndDescription)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvald::bench
