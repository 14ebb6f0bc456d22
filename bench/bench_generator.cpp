#include "large_model.h"

#include "generator/checks.h"
#include "generator/program.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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

// The baseline: the same number of bytes written to a file with one fwrite, then, for the
// safe replacement's share, flushed to the disk as it does.
void BareWrite(benchmark::State& state, bool sync) {
    const std::string bytes(ProgramSize(), 'x');
    const std::string path = BenchFile("korvald_bare");
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            state.SkipWithError("the baseline file could not be written");
        if (sync && file && (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0))
            state.SkipWithError("the baseline file could not be flushed");
        if (file)
            std::fclose(file);
    }
    std::filesystem::remove(path);
    SetBytes(state);
}

void BM_BaselineFwrite(benchmark::State& state) {
    BareWrite(state, false);
}
BENCHMARK(BM_BaselineFwrite)->Unit(benchmark::kMicrosecond);

void BM_BaselineFwriteSynced(benchmark::State& state) {
    BareWrite(state, true);
}
BENCHMARK(BM_BaselineFwriteSynced)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvald::bench
