#pragma once

#include "model/document.h"
#include "model/links.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvald::test {

// A document with a new model, the way the application holds it, and a port that answers from
// a script. Nodes are made through the model's own routines.
class TDialogTest : public ::testing::Test {
protected:
    TDocument Doc;
    TScriptedPort Port;
    const TModel& Model = Doc.Model();

    // A dialog of a node, shown as a window shows it.
    template <typename TLogic> TLogic Open(int node) {
        TLogic dialog(Doc, Port, node);
        dialog.Activate();
        return dialog;
    }

    void SetUp() override { Doc.Replace(NewModel(Doc.Settings().StartNumber)); }
    void TearDown() override { ExpectScripted(Port); }

    void Change(const std::function<void(TEdit&)>& change) {
        auto action = Doc.Begin("test");
        change(action.Edit());
    }

    // A node at (x, y) of level 1 unless told; the name is UTF-8.
    int Node(ItemKind kind, int x = 40, int y = 40, const std::string& name = "", int level = 1) {
        int made = 0;
        Change([&](TEdit& edit) {
            made =
                MakeNode(edit, Doc.Settings().StartNumber, {kind, x, y, level, 0, W(name)}).Number;
        });
        EXPECT_NE(made, 0);
        return made;
    }

    void Link(int from, int to, TPoint xy1 = {}, TPoint xy2 = {}) {
        Change([&](TEdit& edit) { EXPECT_EQ(AddLink(edit, from, to, xy1, xy2), ""); });
    }

    void SetCondition(int node, int pos, const std::string& condition) {
        Change([&](TEdit& edit) { edit.Set(Model[node].Conditions[pos], W(condition)); });
    }

    void SetTexts(int node, TTextList global, TTextList clcode) {
        Change([&](TEdit& edit) {
            edit.Set(Model.ItemTexts[node].GlobalSource, std::optional<TTextList>(global));
            edit.Set(Model.ItemTexts[node].ClCode, std::optional<TTextList>(clcode));
        });
    }

    void SetLinkText(int node, int pos, TTextList lines) {
        Change([&](TEdit& edit) {
            edit.Set(Model.ItemTexts[node].LinkSources[pos], std::optional<TTextList>(lines));
        });
    }
};

} // namespace korvald::test
