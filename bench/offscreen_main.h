#pragma once

#include <functional>

namespace korvald::bench {

// Runs `release` once the benchmarks are done, before the application goes: what a benchmark
// keeps of the application between runs (windows, widgets) cannot outlive the QApplication it
// was made under. The last registered runs first.
void ReleaseBeforeQuit(std::function<void()> release);

} // namespace korvald::bench
