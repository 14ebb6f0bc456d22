#include "large_model.h"

#include "modelfile/kgf_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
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

// A fresh model each time, as Open makes one, so making it is part of the figure.
void BM_LoadLargestModel(benchmark::State& state) {
    for (auto _ : state) {
        TModel model;
        if (const TFileResult result = LoadKGFFile(Files().Model, model); !result)
            state.SkipWithError(result.Message.c_str());
        benchmark::DoNotOptimize(model.TopNumber);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Files().Text.size()));
}
BENCHMARK(BM_LoadLargestModel)->Unit(benchmark::kMillisecond);

// Baseline of the load: the same file read line by line into a vector of strings.
void BM_BaselineGetline(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream in(Files().Model, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Files().Text.size()));
}
BENCHMARK(BM_BaselineGetline)->Unit(benchmark::kMillisecond);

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

// Baseline of the save: the same bytes written with one fwrite.
void BM_BaselineFwrite(benchmark::State& state) {
    const std::string& text = Files().Text;
    for (auto _ : state) {
        std::FILE* file = std::fopen(Files().Out.c_str(), "wb");
        if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size())
            state.SkipWithError("cannot write");
        if (file)
            std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BaselineFwrite)->Unit(benchmark::kMillisecond);

void BM_ResaveLargestModel(benchmark::State& state) {
    for (auto _ : state) {
        TModel model;
        TFileResult result = LoadKGFFile(Files().Model, model);
        if (result)
            result = SaveKGFFile(model, Files().Out);
        if (!result)
            state.SkipWithError(result.Message.c_str());
    }
}
BENCHMARK(BM_ResaveLargestModel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvald::bench
