// A model made in the dialogs, from the model's name to a link's text, saved, read back and
// turned into its program by the command-line tool: every value lands where the program puts it.
#include "base/cp1251.h"
#include "cli/kgf_run.h"
#include "dialogs/dialog_session.h"
#include "dialogs/model_options.h"
#include "dialogs/node_params.h"
#include "dialogs/node_properties.h"
#include "model/variables.h"
#include "modelfile/kgf_entry.h"
#include "modelfile/kgf_file.h"

#include "dialog_fixture.h"

namespace korvald {
namespace {

using test::W;

// Drives node dialogs through the scripted port. The answer is registered before the call that
// shows the dialog.
class DialogsProgram : public test::TDialogTest {
protected:
    // One properties session of a node: `edit` acts on the dialog, which then closes with OK.
    void Properties(int node, const std::function<void(TNodeProperties&)>& edit) {
        // The answer runs the caller's edits on the shown dialog, then requires Ok to accept them.
        // Returning Ok lets ShowNodeProperties keep the change.
        Port.Expect<TNodeProperties>([&](TNodeProperties& dialog) {
            edit(dialog);
            EXPECT_TRUE(dialog.Ok());
            return TDialogResult::Ok;
        });
        ShowNodeProperties(Doc, Port, node);
    }

    // "Определить параметры..." with the given texts in slots 1, 2, ...
    void Params(TNodeProperties& dialog, const std::vector<const char*>& texts, bool swap = false) {
        // Slots are numbered from 1, so texts[0] fills slot 1. Swap runs before Ok, exchanging the
        // creator's first two links inside the same session.
        Port.Expect<TNodeParams>([=](TNodeParams& params) {
            for (std::size_t k = 0; k < texts.size(); ++k)
                params.Slots[k + 1].Text = texts[k];
            if (swap)
                params.Swap();
            EXPECT_TRUE(params.Ok());
            return TDialogResult::Ok;
        });
        dialog.DefineParams();
    }
};

TEST_F(DialogsProgram, EveryDialogsValuesReachTheProgram) {
    const int ag = Node(ItemKind::AG, 100, 60);
    // S and CR each get two outputs below, so ChooseOutput can pick output 0 or 1 and the
    // creator's swap has two links to exchange.
    const int q = Node(ItemKind::Q, 100, 180);
    const int s = Node(ItemKind::S, 100, 300);
    const int cr = Node(ItemKind::CR, 220, 300);
    const int t1 = Node(ItemKind::T, 40, 420);
    const int t2 = Node(ItemKind::T, 160, 420);
    Link(ag, q);
    Link(q, s);
    Link(s, t1);
    Link(s, cr);
    Link(cr, t1);
    Link(cr, t2);

    Properties(ag, [&](TNodeProperties& dialog) {
        dialog.Name = W("Поток клиентов");
        Params(dialog, {"0", "expo", "10", "0", "0"});
    });
    Properties(q, [&](TNodeProperties& dialog) {
        dialog.Name = W("Очередь");
        Params(dialog, {"prty"});
        dialog.Text = W("// перед очередью");
    });
    Properties(s, [&](TNodeProperties& dialog) {
        dialog.Name = W("Кассир");
        Params(dialog, {"2", "abs", "norm", "5", "1", "0"});
        // The condition and link text typed after each ChooseOutput belong to that output only.
        // The second output gets no condition.
        ASSERT_TRUE(dialog.ChooseOutput(0));
        dialog.Condition = "t->ps>5";
        dialog.LinkText = W("t->p[1]=1; // к выходу");
        ASSERT_TRUE(dialog.ChooseOutput(1));
        dialog.LinkText = "t->p[1]=2;";
        // After the tab change, Text edits the text of the other tab rather than the one set for
        // Очередь.
        ASSERT_TRUE(dialog.ChangeTab(AfterTab));
        dialog.Text = "count++;";
    });
    // The single queued answer is consumed by the question this properties session raises.
    // TearDown checks that the script was used up.
    Port.Answers = {TAnswer::Yes};
    Properties(cr, [&](TNodeProperties& dialog) {
        dialog.Renumber(2); // the third free number: 9
        Params(dialog, {"fam", "3", "copy"}, true);
    });
    ASSERT_TRUE(Model.IsNode(9));
    Properties(t2, [&](TNodeProperties& dialog) { dialog.Name = W("Уход"); });

    // ShowAsOneStep shows the dialog through the port and records its effect as one undo step
    // under the given name.
    TModBegDialog start(Doc, Port);
    Port.Expect<TModBegDialog>([](TModBegDialog& dialog) {
        dialog.Name = W("Банк");
        dialog.Time = "1000";
        dialog.Space = 1;
        dialog.Delay = "0.5";
        dialog.Flow = "flow";
        dialog.Precision = 4;
        dialog.Forward = "#include <math.h>";
        dialog.Begin = "init();";
        EXPECT_TRUE(dialog.Ok());
        return TDialogResult::Ok;
    });
    ShowAsOneStep(Doc, Port, start, "start");
    TModEndDialog end(Doc, Port);
    Port.Expect<TModEndDialog>([](TModEndDialog& dialog) {
        dialog.OutputFile = "bank.rep";
        dialog.PageLines = "60";
        dialog.PageFeed = "none";
        EXPECT_TRUE(dialog.Ok());
        return TDialogResult::Ok;
    });
    ShowAsOneStep(Doc, Port, end, "end");
    // The variable editor is driven directly: fill a row, Next starts another, and Ok stores both
    // rows.
    TVarEditor variables(Doc, Port, KGFVariableProblem);
    variables.Activate();
    variables.Name = "n";
    variables.Value = "5";
    variables.Kind = 0;
    variables.Next();
    variables.Name = "sum";
    variables.Value = "0";
    variables.Kind = 2;
    EXPECT_TRUE(variables.Ok());

    test::TTempDir dir;
    const std::string path = dir.File("dialogs.kgf");
    // The model must survive a save and load unchanged before the generated program is compared.
    // Otherwise a mismatch could come from the file rather than the generator.
    ASSERT_TRUE(SaveKGFFile(Model, path));
    TModel read;
    ASSERT_TRUE(LoadKGFFile(path, read));
    EXPECT_EQ(read, Model);

    const std::string program = dir.File("dialogs.cpp");
    const test::TKgfRun run = test::Kgf({"generate", path, program});
    EXPECT_EQ(run.Status, 0) << run.Out << run.Err;
    // Both sides are converted to UTF-8 so a failing comparison shows readable text.
    EXPECT_EQ(Cp1251ToUtf8(test::ReadBytes(program)),
              Cp1251ToUtf8(test::ReadBytes(KORVALD_TEST_DATA "/generator/dialogs_model.CPP")));
}

} // namespace
} // namespace korvald
