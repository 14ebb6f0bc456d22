/*
 * Drives TVarEditor, which edits the document's variable list one position at a time through its
 * Name, Value and Kind fields and shows where it is as a "position/count" counter. Next and
 * Previous store what the fields hold before moving, though leaving an untouched new position
 * stores nothing; Ok stores without moving, and Delete asks through the port first. Each accepted
 * store or delete is one undoable step of the document's history, and a refusal is reported as a
 * port error while the position stays. The fixture starts each test from NewModel(0) and hands the
 * scripted port to test::ExpectScripted afterwards.
 */
#include "model/document.h"
#include "model/variables.h"
#include "modelfile/kgf_entry.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

class VarEditorTest : public ::testing::Test {
protected:
    TDocument Document;
    // A const view of the document's model; Document is declared first, so it exists when this
    // reference is bound.
    const TModel& Store = Document.Model();
    test::TScriptedPort Port;
    TVarEditor Editor{Document, Port, KGFVariableProblem};

    void SetUp() override { Document.Replace(NewModel(0)); }
    void TearDown() override { test::ExpectScripted(Port); }

    void Type(const std::string& name, const std::string& value, int kind) {
        Editor.Name = name;
        Editor.Value = value;
        Editor.Kind = kind;
    }
    // Stores count variables by typing and pressing Next at each new position; Fill(3) stores v1,
    // v2, v3 with values 1, 2, 3 and kinds 1, 2, 0 (i % 3). The closing Activate returns to
    // position 1, so later tests start at "1/count".
    void Fill(int count) {
        Editor.Activate();
        for (int i = 1; i <= count; ++i) {
            Type("v" + std::to_string(i), std::to_string(i), i % 3);
            Editor.Next();
        }
        Editor.Activate();
    }
};

TEST_F(VarEditorTest, EmptyListThenFirstVariable) {
    Editor.Activate();
    // An empty list shows position 1 of 0, a new position where Delete is off.
    EXPECT_EQ(Editor.Counter(), "1/0");
    EXPECT_FALSE(Editor.DeleteEnabled());
    EXPECT_EQ(Editor.Name, "");
    Type("count", "5", 0);
    Editor.Next();
    // Next stored the typed variable as number 1, then moved to the new position 2 and cleared
    // Name and Value.
    EXPECT_EQ(Editor.Counter(), "2/1");
    EXPECT_EQ(Editor.Name, "");
    EXPECT_EQ(Editor.Value, "");
    EXPECT_EQ(Editor.Kind, 0); // the type list keeps its choice
    EXPECT_EQ(Store.VarNames[1], "count");
    EXPECT_EQ(Store.VarValues[1], "5");
}

TEST_F(VarEditorTest, NextAtTheEndAndBackWithoutStoring) {
    Fill(3);
    Editor.Next();
    Editor.Next();
    EXPECT_EQ(Editor.Counter(), "3/3");
    Editor.Value = "33";
    // At the last variable Next first stores the edited value, then moves to the new position 4.
    Editor.Next();
    EXPECT_EQ(Store.VarValues[3], "33");
    EXPECT_EQ(Editor.Counter(), "4/3");
    EXPECT_FALSE(Editor.DeleteEnabled());
    // Leaving the untouched new position stores nothing and reports no error, so the count stays
    // 3.
    Editor.Previous();
    EXPECT_EQ(Editor.Counter(), "3/3");
    EXPECT_EQ(Store.VarCount, 3);
    EXPECT_EQ(Editor.Name, "v3");
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(VarEditorTest, EmptyNamesAreRefused) {
    Fill(2);
    Editor.Name.clear();
    // An existing variable with an empty name is not stored, and the editor stays at 1/2.
    Editor.Next();
    EXPECT_EQ(Port.Errors,
              std::vector<std::string>{"Пустое имя переменной. Подтверждение невозможно."});
    EXPECT_EQ(Editor.Counter(), "1/2");
    Editor.Previous(); // at position 1 nothing happens
    EXPECT_EQ(Port.Errors.size(), 1u);

    // Activate reloads v1, so Next stores it without error and reaches v2, whose cleared name
    // Previous then refuses with a message of its own.
    Editor.Activate();
    Editor.Next();
    Editor.Name.clear();
    Editor.Previous();
    EXPECT_EQ(Port.Errors.back(), "Пустое имя новой переменной. Подтверждение невозможно.");
    EXPECT_EQ(Editor.Counter(), "2/2");
    EXPECT_EQ(Store.VarNames[2], "v2");
}

TEST_F(VarEditorTest, DeleteMovesLaterVariablesDown) {
    Fill(3);
    Editor.Next();
    Port.Answers = {TAnswer::No, TAnswer::Cancel, TAnswer::Yes};
    // Answers are used in order: No and Cancel keep all three variables, Yes removes v2.
    Editor.Delete();
    Editor.Delete();
    EXPECT_EQ(Store.VarCount, 3);
    Editor.Delete();
    EXPECT_EQ(Port.Questions.back(), "Удалить переменную?");
    EXPECT_EQ(Store.VarCount, 2);
    // v3 moves from slot 3 to slot 2 with its kind 0 (3 % 3), and the freed slot is cleared.
    EXPECT_EQ(Store.VarNames[2], "v3");
    EXPECT_EQ(Store.VarKinds[2], 0);
    EXPECT_EQ(Editor.Name, "v3");
    EXPECT_EQ(Editor.Counter(), "2/2");
    EXPECT_EQ(Store.VarNames[3], "");
}

TEST_F(VarEditorTest, DeletingTheOnlyVariableEmptiesTheFields) {
    Fill(1);
    Port.Answers = {TAnswer::Yes};
    Editor.Delete();
    EXPECT_EQ(Store.VarCount, 0);
    EXPECT_EQ(Editor.Name, "");
    EXPECT_EQ(Editor.Counter(), "1/0");
}

TEST_F(VarEditorTest, OkStoresTypeAndCutsTexts) {
    Fill(1);
    Editor.Kind = 2;
    // The 25-character name is stored cut to 20, and Kind 2 is stored as VarDouble.
    Editor.Name = std::string(25, 'n');
    EXPECT_TRUE(Editor.Ok());
    EXPECT_EQ(Store.VarKinds[1], VarDouble);
    EXPECT_EQ(Store.VarNames[1], std::string(20, 'n'));
    Editor.Name.clear();
    Editor.Value = "lost";
    // With an empty name Ok still returns true but stores nothing, so the old value 1 stays.
    EXPECT_TRUE(Editor.Ok());
    EXPECT_EQ(Store.VarValues[1], "1");
}

TEST_F(VarEditorTest, TheTwoHundredAndFirstIsRefused) {
    Fill(MaxVars);
    EXPECT_EQ(Store.VarCount, MaxVars);
    // Fill leaves position 1; MaxVars - 1 steps reach the last variable, and one more reaches the
    // new position 201.
    for (int i = 1; i < MaxVars; ++i)
        Editor.Next();
    Editor.Next();
    EXPECT_EQ(Editor.Counter(), "201/200");
    Type("extra", "", 0);
    // A variable past MaxVars is refused by Next and again by Ok, one error each, and the count
    // stays.
    Editor.Next();
    EXPECT_EQ(Store.VarCount, MaxVars);
    EXPECT_EQ(Port.Errors.size(), 1u);
    EXPECT_EQ(Editor.Counter(), "201/200");
    EXPECT_FALSE(Editor.Ok());
    EXPECT_EQ(Store.VarCount, MaxVars);
    EXPECT_EQ(Port.Errors.size(), 2u);
}

TEST_F(VarEditorTest, EachStoreAndDeleteIsAStepOfTheHistory) {
    Fill(2);
    // Fill's two Next stores are two history steps.
    EXPECT_EQ(Document.History().Done().size(), 2u);
    EXPECT_EQ(Document.UndoName(), test::W("изменение переменной"));
    Port.Answers = {TAnswer::Yes};
    Editor.Delete();
    EXPECT_EQ(Document.UndoName(), test::W("удаление переменной"));
    Document.Undo();
    EXPECT_EQ(Store.VarCount, 2);
    EXPECT_EQ(Store.VarNames[1], "v1");
    Document.Undo();
    // Undoing the delete and both stores returns to the starting model, which the document then
    // counts as unmodified.
    Document.Undo();
    EXPECT_EQ(Store, NewModel(0));
    EXPECT_FALSE(Document.Modified());
}

// The model file ends a variable's name at its first ":" and its kind at the first "="; a line
// break would split the variable's line. Such a variable is refused when it would be stored.
TEST_F(VarEditorTest, WhatTheFileCannotHoldIsRefused) {
    Fill(1);
    const std::pair<std::string, std::string> refused[] = {
        {"a:b", "Имя переменной: имя содержит «:» или «=»"},
        {"a=b", "Имя переменной: имя содержит «:» или «=»"},
        {"a\nb", "Имя переменной: перевод строки внутри поля"},
    };
    for (const auto& [name, message] : refused) {
        Type(name, "1", 0);
        // Next and Ok each refuse the name with an error and stay at 1/1, so the three names make
        // six errors and the value holding a line break makes the seventh.
        Editor.Next();
        EXPECT_FALSE(Editor.Ok());
        EXPECT_EQ(Port.Errors.back(), message + "; файл модели не может хранить такой текст");
        EXPECT_EQ(Editor.Counter(), "1/1");
    }
    Type("v", "1\n2", 0);
    Editor.Next();
    EXPECT_EQ(Port.Errors.size(), 7u);
    EXPECT_EQ(Port.Errors.back(),
              "Значение переменной: перевод строки внутри поля; файл модели не может хранить "
              "такой текст");
    // No refused store reached the model.
    EXPECT_EQ(Store.VarNames[1], "v1");
    EXPECT_EQ(Store.VarValues[1], "1");

    // What the cut to 20 characters leaves is what counts.
    Type(std::string(20, 'n') + ":", "1", 0);
    EXPECT_TRUE(Editor.Ok());
    EXPECT_EQ(Store.VarNames[1], std::string(20, 'n'));
}

// Undoing a store under the window leaves it past the new place: it goes on from there.
TEST_F(VarEditorTest, APositionPastTheListAfterAnUndoFollowsIt) {
    Fill(3);
    Editor.Next();
    Editor.Next();
    Editor.Next();
    EXPECT_EQ(Editor.Counter(), "4/3");
    // These two undos take back the stores of v3 and v2; the position, one past the list, follows
    // it to 2 of 1.
    Document.Undo();
    Document.Undo();
    EXPECT_EQ(Editor.Counter(), "2/1");
    EXPECT_FALSE(Editor.DeleteEnabled());
    Type("w", "", 1);
    // Typed there, Next appends w as variable 2.
    Editor.Next();
    EXPECT_EQ(Store.VarCount, 2);
    EXPECT_EQ(Store.VarNames[2], "w");
    EXPECT_EQ(Editor.Counter(), "3/2");
}

TEST(VarKinds, Words) {
    // Kind words are matched case-sensitively, and an unknown word gives no kind.
    EXPECT_EQ(VarKindFromWord("float"), VarFloat);
    EXPECT_EQ(VarKindFromWord("Float"), std::nullopt);
    EXPECT_EQ(VarKindWord(VarDouble), "double");
}

} // namespace
} // namespace korvald
