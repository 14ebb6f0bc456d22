// One autosave of the largest model next to one save of it: the same writer, the same safe
// replacement, and the small record beside the copy.
#include "large_model.h"

#include "modelfile/kgf_file.h"
#include "shell/recovery.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace korvald::bench {
namespace {

class TAutosaveFolder {
public:
    TAutosaveFolder() {
        std::random_device seed;
        Dir = std::filesystem::temp_directory_path() /
              ("korvald-bench-autosave-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(Dir);
    }
    ~TAutosaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }
    std::string File(const char* name) const { return (Dir / name).string(); }

private:
    std::filesystem::path Dir;
};

const TModel& Largest() {
    static const TModel model = LargestModel();
    return model;
}

// Baseline: "Сохранить" writing the model over the user's file.
void BM_SaveBesideAutosave(benchmark::State& state) {
    TAutosaveFolder folder;
    const std::string file = folder.File("user.kgf");
    for (auto _ : state)
        if (const TFileResult result = SaveKGFFile(Largest(), file); !result)
            state.SkipWithError(result.Message.c_str());
}
BENCHMARK(BM_SaveBesideAutosave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The autosave of the same model over its earlier copy, with its record.
void BM_AutosaveLargestModel(benchmark::State& state) {
    TAutosaveFolder folder;
    TRecoveryCopy copy(folder.File("recovery"));
    const std::string file = folder.File("user.kgf");
    for (auto _ : state)
        if (const std::string error = copy.Write(Largest(), file); !error.empty())
            state.SkipWithError(error.c_str());
    copy.Discard();
}
BENCHMARK(BM_AutosaveLargestModel)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace korvald::bench
