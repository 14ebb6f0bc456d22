/*
 * Tests the model's start and end option dialogs. Activate copies stored option strings into text
 * fields and list indices, and Ok writes them back through one edit. Ok refuses any text the model
 * file cannot hold; it reports each refusal to the port and leaves the model unchanged. Cancelling
 * through ShowAsOneStep discards the dialog's fields but still records an undo step.
 */
#include "base/cp1251.h"
#include "dialogs/dialog_session.h"
#include "dialogs/model_options.h"

#include "dialog_fixture.h"

namespace korvald {
namespace {

using test::W;

class ModelOptions : public test::TDialogTest {
protected:
    // Stores a raw string in one start option, so a dialog can be opened on any value, including
    // ones its lists do not offer.
    void SetOption(int field, const std::string& value) {
        Change([&](TEdit& edit) { edit.Set(Model.ModBegOptions[field], value); });
    }
};

TEST_F(ModelOptions, StartDialogShowsAndStoresEveryField) {
    Change([&](TEdit& edit) {
        edit.Set(Model.ModelForward, TTextList{"#include <math.h>", ""});
        edit.Set(Model.ModelBegin, TTextList{"init();"});
    });
    TModBegDialog dialog(Doc, Port);
    dialog.Activate();
    EXPECT_EQ(dialog.Name, "nonamed");
    EXPECT_EQ(dialog.Time, "none");
    EXPECT_EQ(dialog.Random, "(long)time(NULL)");
    EXPECT_EQ(dialog.Space, 0);
    EXPECT_EQ(dialog.Precision, 2);
    // Stored lines are joined with newlines, so the trailing empty line shows as a final "\n".
    // Splitting it again on Ok gives back both lines unchanged.
    EXPECT_EQ(dialog.Forward, "#include <math.h>\n");
    EXPECT_EQ(dialog.Begin, "init();");

    dialog.Name = W("Банк");
    dialog.Time = "1000";
    dialog.Random = "7";
    dialog.Space = 1;
    dialog.Delay = "0.5";
    dialog.Flow = "flow";
    // Item 0 of the precision list stores "none", and item 1 of the space list stores "geo". Both
    // appear at fields 9 and 5 of the expected options.
    dialog.Precision = 0;
    // Splitting on newlines keeps the empty middle line, giving three lines.
    dialog.Begin = "a\n\nb";
    EXPECT_TRUE(dialog.Ok());
    const Tmb expected = {"", "none", "none", "1000", "7", "geo", "0.5", "none", "flow", "none"};
    EXPECT_EQ(Model.ModBegOptions, expected);
    EXPECT_EQ(Model.ModelName, W("Банк"));
    EXPECT_EQ(Model.ModelForward, (TTextList{"#include <math.h>", ""}));
    EXPECT_EQ(Model.ModelBegin, (TTextList{"a", "", "b"}));
}

struct TListCase {
    int Field; // 5 "Пространство:" or 9 "Точность:"
    const char* Value;
    int Item;           // the item shown
    const char* Stored; // after OK with that item
};

TEST_F(ModelOptions, TheTwoListsMapTheirFields) {
    // Space offers none, geo and dcr. Any other stored value, even "GEO" or "", shows item 2 and
    // is rewritten as "dcr" by Ok. Precision maps "none" to 0 and "1" to "6" to their own index.
    // "7", "0" and "x" show no item (-1), and Ok keeps the stored text.
    const TListCase cases[] = {
        {5, "none", 0, "none"}, {5, "geo", 1, "geo"}, {5, "dcr", 2, "dcr"},   {5, "flat", 2, "dcr"},
        {5, "GEO", 2, "dcr"},   {5, "", 2, "dcr"},    {9, "none", 0, "none"}, {9, "1", 1, "1"},
        {9, "4", 4, "4"},       {9, "6", 6, "6"},     {9, "7", -1, "7"},      {9, "0", -1, "0"},
        {9, "x", -1, "x"},
    };
    for (const TListCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Field) + " " + c.Value);
        SetOption(c.Field, c.Value);
        TModBegDialog dialog(Doc, Port);
        dialog.Activate();
        EXPECT_EQ(c.Field == 5 ? dialog.Space : dialog.Precision, c.Item);
        EXPECT_TRUE(dialog.Ok());
        EXPECT_EQ(Model.ModBegOptions[c.Field], c.Stored);
    }
    TModBegDialog dialog(Doc, Port);
    dialog.Activate();
    dialog.Precision = 0;
    // With no space item chosen, Ok still writes "dcr".
    dialog.Space = -1;
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Model.ModBegOptions[9], "none");
    EXPECT_EQ(Model.ModBegOptions[5], "dcr");
}

TEST_F(ModelOptions, NodesCountsFreeSlotsBelowTheHighestNode) {
    TModBegDialog dialog(Doc, Port);
    dialog.Activate();
    EXPECT_EQ(dialog.Nodes, "0");
    for (int i = 0; i < 3; ++i)
        Node(ItemKind::Q);
    dialog.Activate();
    // The count follows the highest node, so erasing node 2 of 3 still shows "3".
    EXPECT_EQ(dialog.Nodes, "3");
    Change([&](TEdit& edit) { EraseItem(edit, 2); });
    dialog.Activate();
    EXPECT_EQ(dialog.Nodes, "3");
}

TEST_F(ModelOptions, EndDialog) {
    // Field 2 is not among the dialog's fields. The expected options show Ok writing "1" there in
    // place of this "5".
    Change([&](TEdit& edit) { edit.Set(Model.ModEndOptions[2], "5"); });
    TModEndDialog dialog(Doc, Port);
    dialog.Activate();
    EXPECT_EQ(dialog.OutputFile, "korvald.rep");
    EXPECT_EQ(dialog.PageLines, "8");
    EXPECT_EQ(dialog.PageFeed, "page");
    dialog.OutputFile = "bank.rep";
    dialog.PageLines = "60";
    // "newpage" is not a known feed and is stored as "page". Only "none" survives as itself.
    dialog.PageFeed = "newpage";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Model.ModEndOptions, (Tme{"", "bank.rep", "1", "60", "page"}));
    dialog.PageFeed = "none";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Model.ModEndOptions[4], "none");
    dialog.Activate();
    EXPECT_EQ(dialog.PageFeed, "none");
    Change([&](TEdit& edit) { edit.Set(Model.ModEndOptions[4], "Page"); });
    dialog.Activate();
    // A stored "Page" is read back as "page".
    EXPECT_EQ(dialog.PageFeed, "page");
}

TEST_F(ModelOptions, WhatTheFileCannotHoldIsRefused) {
    const TModel before = Model;
    TModBegDialog start(Doc, Port);
    start.Activate();
    start.Flow = "a\nb";
    // Each refused Ok adds one message, in order, and writes nothing. The model is still equal to
    // its copy at the end.
    EXPECT_FALSE(start.Ok());
    start.Flow = "none";
    start.Forward = "x\nEnd_Of_ModelForward_C_Source";
    EXPECT_FALSE(start.Ok());
    // Cleared so that only the Begin text's problem remains for the next check.
    start.Forward.clear();
    start.Begin = "End_Of_ModelBegin_C_Source";
    EXPECT_FALSE(start.Ok());
    TModEndDialog end(Doc, Port);
    end.Activate();
    end.OutputFile = "a\nb";
    EXPECT_FALSE(end.Ok());
    EXPECT_EQ(Model, before);
    EXPECT_EQ(Port.Errors,
              (std::vector<std::string>{
                  "Поток: перевод строки внутри поля; файл модели не может хранить такой текст",
                  "Начальный C++ текст: строка текста «End_Of_ModelForward_C_Source» совпадает с "
                  "концом своего блока; файл модели не может хранить такой текст",
                  "C++ текст (инициализация ресурсов): строка текста «End_Of_ModelBegin_C_Source» "
                  "совпадает с концом своего блока; файл модели не может хранить такой текст",
                  "Выходной файл: перевод строки внутри поля; файл модели не может хранить такой "
                  "текст"}));
}

// The file gives back the first 255 characters of the name: no more are kept.
TEST_F(ModelOptions, TheNameIsCutToWhatTheFileGivesBack) {
    TModBegDialog dialog(Doc, Port);
    dialog.Activate();
    dialog.Name = std::string(300, 'n');
    EXPECT_TRUE(dialog.Ok());
    // A 300-character name is cut to 255.
    EXPECT_EQ(Model.ModelName, std::string(255, 'n'));
}

TEST_F(ModelOptions, ACancelledDialogChangesNothingButCountsAsAChange) {
    const TModel before = Model;
    TModBegDialog dialog(Doc, Port);
    Port.Expect<TModBegDialog>([](TModBegDialog& shown) {
        shown.Name = "dropped";
        return TDialogResult::Cancel;
    });
    // Cancel drops the typed name, yet the step named "start" is recorded and marks the document
    // modified. Undoing it clears that mark.
    EXPECT_EQ(ShowAsOneStep(Doc, Port, dialog, "start"), TDialogResult::Cancel);
    EXPECT_EQ(Model, before);
    EXPECT_TRUE(Doc.Modified());
    EXPECT_EQ(Doc.UndoName(), "start");
    Doc.Undo();
    EXPECT_FALSE(Doc.Modified());
}

} // namespace
} // namespace korvald
