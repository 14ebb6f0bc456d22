#include "bare_io.h"
#include "large_model.h"

#include "base/safe_file.h"
#include "cli/kgf.h"
#include "modelfile/kgf_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace korvald::bench {
namespace {

// The largest model, written once into a folder of its own under the temporary folder; every
// benchmark here reads that file or writes beside it.
class TModelFiles {
public:
    TModelFiles() {
        std::random_device seed;
        Dir = std::filesystem::temp_directory_path() /
              ("korvald-bench-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(Dir);
        Model = (Dir / "largest.kgf").string();
        Out = (Dir / "out.kgf").string();
        Store = LargestModel();
        Text = KGFText(Store);
        std::ofstream(Model, std::ios::binary) << Text;
    }
    ~TModelFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }

    std::string Model;
    std::string Out;
    std::string Text;
    TModel Store;

private:
    std::filesystem::path Dir;
};

TModelFiles& Files() {
    static TModelFiles files;
    return files;
}

// The model made by the reader each time and freed after, as Open makes one and frees the one
// it replaces, so making and freeing it are part of the figure.
void BM_LoadLargestModel(benchmark::State& state) {
    for (auto _ : state) {
        const TLoadedModel loaded = LoadKGFModel(Files().Model, TKgfKeep::Everything);
        if (!loaded.Result)
            state.SkipWithError(loaded.Result.Message.c_str());
        benchmark::DoNotOptimize(loaded.Model.TopNumber);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Files().Text.size()));
}
BENCHMARK(BM_LoadLargestModel)->Unit(benchmark::kMillisecond);

// The reading of the file alone, which the load includes.
void BM_ReadWholeFile(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes;
        std::string error;
        if (!ReadWholeFile(Files().Model, bytes, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Files().Text.size()));
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

// Baseline of the load: the same file read whole and split into views of its lines.
void BM_BaselineReadSplit(benchmark::State& state) {
    for (auto _ : state)
        if (ReadSplitLines(Files().Model) < 0)
            state.SkipWithError("cannot read");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Files().Text.size()));
}
BENCHMARK(BM_BaselineReadSplit)->Unit(benchmark::kMillisecond);

// Saving writes a temporary file, flushes it to the disk and renames it over the old one.
void BM_SaveLargestModel(benchmark::State& state) {
    for (auto _ : state)
        if (const TFileResult result = SaveKGFFile(Files().Store, Files().Out); !result)
            state.SkipWithError(result.Message.c_str());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Files().Text.size()));
}
BENCHMARK(BM_SaveLargestModel)->Unit(benchmark::kMillisecond);

// The text of the file without the file: what the writer itself costs.
void BM_KGFTextLargestModel(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(KGFText(Files().Store));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Files().Text.size()));
}
BENCHMARK(BM_KGFTextLargestModel)->Unit(benchmark::kMillisecond);

// Baselines of the save: the same bytes to a new file, flushed to the disk and renamed over the
// old one, as a safe save must; and, for what that safety costs, one fwrite over the old file.
void BareSave(benchmark::State& state, bool (*write)(const std::string&, std::string_view)) {
    for (auto _ : state)
        if (!write(Files().Out, Files().Text))
            state.SkipWithError("cannot write");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Files().Text.size()));
}

void BM_BaselineSyncedReplace(benchmark::State& state) {
    BareSave(state, SyncedReplace);
}
BENCHMARK(BM_BaselineSyncedReplace)->Unit(benchmark::kMillisecond);

void BM_BaselineFwrite(benchmark::State& state) {
    BareSave(state, PlainWrite);
}
BENCHMARK(BM_BaselineFwrite)->Unit(benchmark::kMillisecond);

void BM_ResaveLargestModel(benchmark::State& state) {
    for (auto _ : state) {
        const TLoadedModel loaded = LoadKGFModel(Files().Model, TKgfKeep::Everything);
        TFileResult result = loaded.Result;
        if (result)
            result = SaveKGFFile(loaded.Model, Files().Out);
        if (!result)
            state.SkipWithError(result.Message.c_str());
    }
}
BENCHMARK(BM_ResaveLargestModel)->Unit(benchmark::kMillisecond);

// Baseline of the resave: the file read whole and split into its lines, then its bytes saved
// safely.
void BM_BaselineReadSplitSyncedReplace(benchmark::State& state) {
    for (auto _ : state)
        if (ReadSplitLines(Files().Model) < 0 || !SyncedReplace(Files().Out, Files().Text))
            state.SkipWithError("cannot read or write");
}
BENCHMARK(BM_BaselineReadSplitSyncedReplace)->Unit(benchmark::kMillisecond);

// The four commands of kgf inside this process, on the same file: what the whole processes
// cost on top of this is starting a program and the first touch of every page it uses.
void KgfInProcess(benchmark::State& state, std::vector<std::string> args, int expected) {
    for (std::string& arg : args)
        arg = arg == "MODEL" ? Files().Model : arg == "OUT" ? Files().Out : arg;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (RunKgf(args, out, err) != expected)
            state.SkipWithError(err.str().c_str());
    }
}
BENCHMARK_CAPTURE(KgfInProcess, info, {"info", "MODEL"}, 0)->Unit(benchmark::kMillisecond);
// The largest model's check finds possible errors only.
BENCHMARK_CAPTURE(KgfInProcess, check, {"check", "MODEL"}, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KgfInProcess, resave, {"resave", "MODEL", "OUT"}, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KgfInProcess, generate, {"generate", "MODEL", "OUT", "--force"}, 0)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvald::bench
