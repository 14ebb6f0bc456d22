#include "support/scripted_port.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

struct TFirstDialog : TDialog {
    int Activations = 0;
    void Activate() override { ++Activations; }
};
struct TSecondDialog : TDialog {};

// Tests of windows rely on this port: a window that was expected and never came, or one that
// came unexpected, is a problem the test reports.
TEST(ScriptedPort, ReportsWindowsThatNeverCameOrCameUnexpected) {
    test::TScriptedPort port;
    port.Expect<TFirstDialog>([](TFirstDialog& dialog) {
        EXPECT_EQ(dialog.Activations, 1) << "a window is activated before the script acts";
        return TDialogResult::Cancel;
    });
    port.Expect<TSecondDialog>();
    TFirstDialog first;
    EXPECT_EQ(port.ShowDialog(first), TDialogResult::Cancel);
    EXPECT_EQ(port.Problems().size(), 1u) << "the second window never came";

    TSecondDialog second;
    EXPECT_EQ(port.ShowDialog(second), TDialogResult::Ok);
    EXPECT_TRUE(port.Problems().empty());

    EXPECT_EQ(port.ShowDialog(first), TDialogResult::Cancel);
    EXPECT_EQ(port.AskYesNo("?"), TAnswer::Cancel);
    EXPECT_EQ(port.AskOpenFile("All|*.*", ""), std::nullopt);
    EXPECT_EQ(port.Problems().size(), 3u);
}

TEST(ScriptedPort, AWindowOfAnotherKindIsNotTheOneExpected) {
    test::TScriptedPort port;
    port.Expect<TFirstDialog>();
    TSecondDialog second;
    EXPECT_EQ(port.ShowDialog(second), TDialogResult::Cancel);
    EXPECT_EQ(port.Problems().size(), 2u);
}

} // namespace
} // namespace korvald
