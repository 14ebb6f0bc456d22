#include "large_model.h"

#include "editor/node_group.h"
#include "model/document.h"
#include "modelfile/fragment.h"
#include "shell/group_clipboard.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace korvald::bench {
namespace {

constexpr int LevelNodes300 = 300;

class TQuietPort : public TQuestionPort {
public:
    void ShowError(const std::string&) override { std::abort(); }
    void ShowMessage(const std::string&) override {}
    TAnswer AskYesNo(const std::string&) override { return TAnswer::Yes; }
    TAnswer AskYesNoCancel(const std::string&) override { return TAnswer::Yes; }
    std::optional<std::string> AskOpenFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFile(const std::string&, const std::string&,
                                           const std::string&) override {
        return std::nullopt;
    }
    TDialogResult ShowDialog(TDialog&) override { std::abort(); }
};

// Copy and paste of a whole level of 300 linked nodes as the user does it: the copy, the paste
// as one step, and the paste undone outside the timing.
void BM_CopyPasteLevel(benchmark::State& state) {
    TDocument doc;
    TQuietPort port;
    doc.Replace(LargestModel(LevelNodes300));
    doc.ChangeSession([](TSession& session) {
        session.CurLevel = 1;
        session.Active = TActiveWindow::Level;
    });
    int entered = 0;
    for (auto _ : state) {
        SelectAll(doc);
        CopySelection(doc);
        PasteSelection(doc, port, entered, {}, std::nullopt);
        state.PauseTiming();
        doc.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyPasteLevel)->Unit(benchmark::kMillisecond);

// Next to it, the same level's nodes written as a fragment.
void BM_LevelAsFragment(benchmark::State& state) {
    const TModel model = LargestModel(LevelNodes300);
    for (auto _ : state)
        benchmark::DoNotOptimize(KGFFragmentText(CutFragment(model, LevelNodes(model, 1))));
}
BENCHMARK(BM_LevelAsFragment)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvald::bench
