#pragma once

#include "editor/level_editor.h"
#include "model/document.h"
#include "model/links.h"
#include "recording_canvas.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald::test {

// The frame around the level windows, as a test sees it.
class TTestHost : public TLevelHost {
public:
    TScriptedPort Questions;
    std::vector<TPoint> Status;
    int Born = 0;
    std::vector<int> Properties;

    void ShowStatus(int x, int y) override { Status.push_back({x, y}); }
    void ChildBorn() override { ++Born; }
    void Prop_serve(int node) override { Properties.push_back(node); }
    TQuestionPort& Port() override { return Questions; }
};

// Mouse editing of one level window at 100 %, where screen and model coordinates agree.
class EditorTest : public ::testing::Test {
protected:
    TDocument Doc;
    TTestHost Host;
    TLevelEditor Editor{Doc, Host};
    TLevelView View;
    TRecordingCanvas Canvas;

    void SetUp() override { Doc.Replace(NewModel(0)); }
    void TearDown() override { ExpectScripted(Host.Questions); }

    const TModel& Model() const { return Doc.Model(); }

    // A node made as the file reader or a test model would, not through the mouse.
    int Node(ItemKind kind, int x, int y, int level = 1) {
        auto action = Doc.Begin("node");
        return MakeNode(action.Edit(), 0, {kind, x, y, level, 0, {}}).Number;
    }
    void Link(int source, int target, TPoint xy1, TPoint xy2) {
        auto action = Doc.Begin("link");
        ASSERT_EQ(AddLink(action.Edit(), source, target, xy1, xy2), "");
    }

    void Press(int x, int y) { Editor.MouseDown(View, Canvas, {x, y}); }
    void Move(int x, int y) { Editor.MouseMove(View, Canvas, {x, y}); }
    void Release(int x, int y) { Editor.MouseUp(View, {x, y}); }
    void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    void Drag(TPoint from, TPoint to) {
        Move(from.x, from.y);
        Press(from.x, from.y);
        Move(to.x, to.y);
        Release(to.x, to.y);
    }
    // As the desktop sends it: the first click, then the double click before the second press.
    void DoubleClick(int x, int y) {
        Click(x, y);
        Editor.DoubleClick(View, {x, y});
        Press(x, y);
        Release(x, y);
    }
    void Drop(int figure, int x, int y) {
        Editor.StartDrag(figure);
        Editor.DragOver(View, {x, y});
        Editor.DragDrop(View, Canvas, {x, y});
    }
    void DeleteDrop(int x, int y) {
        Editor.StartDeleteDrag();
        Editor.DragDrop(View, Canvas, {x, y});
    }
};

} // namespace korvald::test
