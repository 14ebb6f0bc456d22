// The main of the benchmark programs that draw: Qt's offscreen platform unless QT_QPA_PLATFORM
// names another, and the level font's substitution as the constructor registers it.
#include "offscreen_main.h"

#include "editor/qt/qt_canvas.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace korvald::bench {
namespace {

std::vector<std::function<void()>>& Releases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}

} // namespace

void ReleaseBeforeQuit(std::function<void()> release) {
    Releases().push_back(std::move(release));
}

} // namespace korvald::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korvald::RegisterFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& releases = korvald::bench::Releases();
    while (!releases.empty()) {
        const std::function<void()> release = std::move(releases.back());
        releases.pop_back();
        release();
    }
    return 0;
}
