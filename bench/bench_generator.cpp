#include "bare_io.h"
#include "large_model.h"

#include "generator/checks.h"
#include "generator/program.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace korvald::bench {
namespace {

std::string BenchFile(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string(name) + "." + std::to_string(::getpid()) + ".CPP"))
        .string();
}

const TModel& Model() {
    static const TModel store = LargestModel();
    return store;
}

std::size_t ProgramSize() {
    static const std::size_t size = ProgramText(Model()).size();
    return size;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(ProgramSize()));
}

void BM_CheckGraph(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckGraph(Model()));
}
BENCHMARK(BM_CheckGraph)->Unit(benchmark::kMicrosecond);

// The program text in memory: what the generator itself costs.
void BM_ProgramText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgramText(Model()));
    SetBytes(state);
}
BENCHMARK(BM_ProgramText)->Unit(benchmark::kMicrosecond);

// The whole command: check, then write the program file through the safe replacement.
void BM_CheckAndGenerate(benchmark::State& state) {
    const std::string path = BenchFile("korvald_generate");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckGraph(Model()));
        if (!MakeKRVFile(Model(), path))
            state.SkipWithError("the program file could not be written");
    }
    std::filesystem::remove(path);
    SetBytes(state);
}
BENCHMARK(BM_CheckAndGenerate)->Unit(benchmark::kMicrosecond);

// Baselines: the same bytes to a new file, flushed to the disk and renamed over the old one, as
// a safe replacement must; and, for what that safety costs, one fwrite over the old file.
void BareWrite(benchmark::State& state, bool (*write)(const std::string&, std::string_view)) {
    const std::string bytes = ProgramText(Model());
    const std::string path = BenchFile("korvald_bare");
    for (auto _ : state)
        if (!write(path, bytes))
            state.SkipWithError("the baseline file could not be written");
    std::filesystem::remove(path);
    SetBytes(state);
}

void BM_BaselineSyncedReplace(benchmark::State& state) {
    BareWrite(state, SyncedReplace);
}
BENCHMARK(BM_BaselineSyncedReplace)->Unit(benchmark::kMicrosecond);

void BM_BaselineFwrite(benchmark::State& state) {
    BareWrite(state, PlainWrite);
}
BENCHMARK(BM_BaselineFwrite)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvald::bench
