// The start-up's reading of a settings file of 40,000 lines, next to the same file read and
// split into its lines: a settings file is read in time that grows with its length, however
// many lines its sections hold.
#include "bare_io.h"

#include "model/settings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace korvald::bench {
namespace {

constexpr int SettingsLines = 40000;

// A start folder whose MB.INI holds one section of 40,000 lines, the keys read at start last.
class TLongSettings {
public:
    TLongSettings() {
        std::random_device seed;
        Dir = std::filesystem::temp_directory_path() /
              ("korvald-bench-settings-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(Dir);
        std::ofstream out(File(), std::ios::binary);
        out << "[Desktop]\r\n";
        for (int line = 0; line < SettingsLines; ++line)
            out << "Kept" << line << "=a value of the user's own\r\n";
        out << "BackGround=255\r\nForeGround=0\r\nFontSize=12\r\nElasticLinks=YES\r\n"
               "ShowNames=YES\r\n[Model]\r\nStartNumber=10\r\n";
    }
    ~TLongSettings() {
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }
    std::string Folder() const { return Dir.string(); }
    std::string File() const { return (Dir / "MB.INI").string(); }

private:
    std::filesystem::path Dir;
};

const TLongSettings& Settings() {
    static const TLongSettings settings;
    return settings;
}

void BM_ReadLongSettings(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> problems;
        const TSettings settings = ReadSettings(Settings().Folder(), {}, {}, &problems);
        if (!problems.empty() || settings.FontSize != 12)
            state.SkipWithError("the settings file did not read");
    }
}
BENCHMARK(BM_ReadLongSettings)->Unit(benchmark::kMillisecond);

// Baseline: the same file read whole and split into views of its lines.
void BM_ReadLongSettingsBaseline(benchmark::State& state) {
    for (auto _ : state)
        if (ReadSplitLines(Settings().File()) < SettingsLines)
            state.SkipWithError("the settings file did not read");
}
BENCHMARK(BM_ReadLongSettingsBaseline)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvald::bench
