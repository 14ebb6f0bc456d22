/*
 * Tests of the node properties dialog, run on the TDialogTest fixture, which builds nodes and
 * links in the document's model and answers questions and child dialogs through a scripted Port.
 * Each test builds a model, opens a TNodeProperties on one node, then sets its public fields or
 * calls its steps (ChooseOutput, ChangeTab, DeleteOutput, Renumber, DefineParams, Ok). It then
 * checks the dialog's lists and control flags against the model. Some steps write to the model at
 * once and others only on Ok, and the tests pin down which is which. Where the model changes while
 * a dialog is open, Activate must be called before the dialog shows the change.
 */
#include "base/cp1251.h"
#include "dialogs/node_params.h"
#include "dialogs/node_properties.h"

#include "dialog_fixture.h"

namespace korvald {
namespace {

using test::W;

class NodeProperties : public test::TDialogTest {
protected:
    // Forwards the node number to the fixture's generic opener, so each test gets a dialog already
    // filled from that node.
    TNodeProperties Open(int node) { return TDialogTest::Open<TNodeProperties>(node); }

    // The dialog's list lines are held in Windows-1251, so they are converted one by one to
    // compare them with the UTF-8 literals below.
    std::vector<std::string> Utf8(const std::vector<std::string>& texts) const {
        std::vector<std::string> lines;
        for (const std::string& text : texts)
            lines.push_back(Cp1251ToUtf8(text));
        return lines;
    }
};

// One row of the class test: the node kind, the class names the dialog should list for it, the
// index it should show chosen, and the expected control flags.
struct TKindCase {
    ItemKind Kind;
    std::vector<std::string> Classes;
    int Index;
    TPropertyControls Controls;
};

TEST_F(NodeProperties, ClassListAndControlsFollowTheKind) {
    // A default-built flag set for kinds that differ from it in nothing.
    constexpr TPropertyControls all{};
    // The three sets below give seven flags in member order, so reordering the members of
    // TPropertyControls changes what these rows expect.
    constexpr TPropertyControls ag{false, false, true, false, false, true, true};
    constexpr TPropertyControls t{false, false, false, false, false, true, false};
    constexpr TPropertyControls p{false, false, true, false, false, false, false};
    // Kinds that share a class list show the same names and differ only in the chosen index; P
    // shows no list and index -1.
    const TKindCase cases[] = {
        {ItemKind::AG, {"AG", "Terminator"}, 0, ag},
        {ItemKind::T, {"AG", "Terminator"}, 1, t},
        {ItemKind::DEL, {"Delete", "Create"}, 0, all},
        {ItemKind::CR, {"Delete", "Create"}, 1, all},
        {ItemKind::Q, {"Queue", "Send", "Attach"}, 0, all},
        {ItemKind::SND, {"Queue", "Send", "Attach"}, 1, all},
        {ItemKind::AT, {"Queue", "Send", "Attach"}, 2, all},
        {ItemKind::S, {"Server"}, 0, all},
        {ItemKind::K, {"Key", "Manager", "Direct"}, 0, all},
        {ItemKind::D, {"Key", "Manager", "Direct"}, 2, all},
        {ItemKind::RNT, {"Pay", "Rent", "Down"}, 1, all},
        {ItemKind::P, {}, -1, p},
    };
    // Each case makes a new node, so the expected Number is that node's own number.
    for (const TKindCase& c : cases) {
        SCOPED_TRACE(KindToCode(c.Kind));
        const int node = Node(c.Kind, 40, 40, "Узел");
        const TNodeProperties dialog = Open(node);
        EXPECT_EQ(dialog.Classes, c.Classes);
        EXPECT_EQ(dialog.ClassIndex, c.Index);
        EXPECT_EQ(dialog.Controls, c.Controls);
        EXPECT_EQ(dialog.Number, std::to_string(node));
        EXPECT_EQ(dialog.Level, "1");
        // The name is stored in Windows-1251, so it is converted before comparing it with the
        // literal it was created with.
        EXPECT_EQ(Cp1251ToUtf8(dialog.Name), "Узел");
    }
}

// With StartNumber 3 the output lines show a and b as 4 and 5; c is then moved to 2 and a links to
// it by that number.
TEST_F(NodeProperties, ListsAndTheRenumberBox) {
    Doc.ChangeSettings([](TSettings& settings) { settings.StartNumber = 3; });
    Doc.Replace(NewModel(3));
    const int a = Node(ItemKind::Q);
    const int b = Node(ItemKind::S);
    const int c = Node(ItemKind::T);
    // The renumbering comes before the links, so Link(a, 2) reaches c under its new number.
    Change([&](TEdit& edit) { RenumberItem(edit, c, 2); });
    Link(a, b);
    Link(a, 2);
    Link(b, a);
    const TNodeProperties dialog = Open(a);
    // Outputs are listed in link order, each as "from … to …".
    EXPECT_EQ(Utf8(dialog.Outputs), (std::vector<std::string>{"Из 4 в 5", "Из 4 в 2"}));
    EXPECT_EQ(Utf8(dialog.Inputs), std::vector<std::string>{"Из 5 в 4"});
    // 4..1000 but 4, 5 and 999; the separator; 1..3 but 2.
    ASSERT_EQ(dialog.RenumberItems.size(), 994u + 1 + 2);
    // 4 and 5 are taken, so the first number offered is 6.
    EXPECT_EQ(dialog.RenumberItems[0], "6");
    EXPECT_EQ(dialog.RenumberItems[993], "1000");
    EXPECT_EQ(std::count(dialog.RenumberItems.begin(), dialog.RenumberItems.end(), "999"), 0);
    const std::vector<std::string> tail(dialog.RenumberItems.end() - 3, dialog.RenumberItems.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"-----", "1", "3"}));
    // Nothing is chosen on opening, so the output delete control starts off.
    EXPECT_EQ(dialog.OutputLine, -1);
    EXPECT_FALSE(dialog.Controls.OutputDelete);
}

// Each tab keeps its own unsaved text while the other is shown. Ok stores both: the before tab
// goes to GlobalSource and the after tab to ClCode, split at each newline, with an empty middle
// line kept.
TEST_F(NodeProperties, EachTabKeepsItsTextAndOkStoresTheShownOne) {
    const int q = Node(ItemKind::Q);
    SetTexts(q, {"before"}, {});
    TNodeProperties dialog = Open(q);
    EXPECT_EQ(dialog.Text, "before");
    dialog.Text = "before 1\nbefore 2";
    EXPECT_TRUE(dialog.ChangeTab(AfterTab));
    // The node has no after text yet, so the after tab opens empty.
    EXPECT_EQ(dialog.Text, "");
    dialog.Text = "after";
    EXPECT_TRUE(dialog.ChangeTab(BeforeTab));
    EXPECT_EQ(dialog.Text, "before 1\nbefore 2");
    EXPECT_TRUE(dialog.ChangeTab(AfterTab));
    dialog.Text = "after 1\n\nafter 3";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(*Model.ItemTexts[q].GlobalSource, (TTextList{"before 1", "before 2"}));
    EXPECT_EQ(*Model.ItemTexts[q].ClCode, (TTextList{"after 1", "", "after 3"}));
}

// Choosing another output writes the edits of the one left to the model at once, not on Ok. Output
// slots start at index 2, so a's link sits at 2 and b's at 3.
TEST_F(NodeProperties, AnOutputsEditsAreStoredWhenAnotherIsChosen) {
    const int s = Node(ItemKind::S);
    const int a = Node(ItemKind::T);
    const int b = Node(ItemKind::T);
    Link(s, a);
    Link(s, b);
    SetLinkText(s, 3, {"b text"});
    TNodeProperties dialog = Open(s);
    ASSERT_TRUE(dialog.ChooseOutput(0));
    EXPECT_TRUE(dialog.Controls.OutputDelete);
    // A link that has not been given a condition shows "1".
    EXPECT_EQ(dialog.Condition, "1");
    dialog.Condition = "t->ps>5";
    dialog.LinkText = "a text";
    ASSERT_TRUE(dialog.ChooseOutput(1));
    // a's condition and text reach the model as soon as output 1 is chosen.
    EXPECT_EQ(Model[s].Conditions[2], "t->ps>5");
    EXPECT_EQ(*Model.ItemTexts[s].LinkSources[2], TTextList{"a text"});
    EXPECT_EQ(dialog.Condition, "1");
    EXPECT_EQ(dialog.LinkText, "b text");

    // "Отмена" closes without storing: B's edits and the name go, A's stay.
    dialog.Condition = "0";
    dialog.LinkText = "lost";
    dialog.Name = "lost";
    // Edits to b and the name are still pending: the model keeps b's stored values and the node's
    // first name.
    EXPECT_EQ(Model[s].Conditions[3], "1");
    EXPECT_EQ(*Model.ItemTexts[s].LinkSources[3], TTextList{"b text"});
    EXPECT_EQ(Model[s].Name, "Object 1");

    // A condition is cut to 50 characters.
    dialog.Condition = std::string(60, 'c');
    // The 60 characters typed are cut to the first 50 when Ok stores them.
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Model[s].Conditions[3], std::string(50, 'c'));
}

// Switching Q from index 0 to 1 (Queue to Send in its list) must change only Kind: links,
// parameters and texts come out equal to the snapshot.
TEST_F(NodeProperties, ClassChangeKeepsEverythingElse) {
    const int q = Node(ItemKind::Q);
    const int t = Node(ItemKind::T);
    Link(q, t);
    SetTexts(q, {"g"}, {"c"});
    // The parameter is set before the snapshot, so the comparison also proves Ok leaves parameters
    // alone.
    Change([&](TEdit& edit) { edit.Set(Model[q].Params[1], "prty"); });
    TItemRec expected = Model[q];
    expected.Kind = ItemKind::SND;
    const TItemTexts texts = Model.ItemTexts[q];
    TNodeProperties dialog = Open(q);
    dialog.ClassIndex = 1;
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Model[q], expected);
    EXPECT_EQ(Model.ItemTexts[q], texts);

    // A P node has no class list, so a class index set on it is ignored and Kind stays P.
    const int p = Node(ItemKind::P);
    TNodeProperties parent = Open(p);
    parent.ClassIndex = 1;
    EXPECT_TRUE(parent.Ok());
    EXPECT_EQ(Model[p].Kind, ItemKind::P);
}

// Removing a link writes to the model at once and at both ends: the far node loses its matching
// input or output.
TEST_F(NodeProperties, RemovalsTakeEffectAtOnceAtBothEnds) {
    const int s = Node(ItemKind::S);
    const int a = Node(ItemKind::Q);
    const int b = Node(ItemKind::T);
    const int c = Node(ItemKind::T);
    Link(a, s);
    Link(s, b);
    Link(s, c);
    SetCondition(s, 3, "to c");
    TNodeProperties dialog = Open(s);
    // With no output chosen, DeleteOutput removes nothing.
    dialog.DeleteOutput(); // nothing chosen
    EXPECT_EQ(Model[s].OutCount(), 2);
    ASSERT_TRUE(dialog.ChooseOutput(0));
    dialog.DeleteOutput();
    EXPECT_EQ(Model[s].OutCount(), 1);
    // The link to c moves down into slot 2 and takes its condition with it.
    EXPECT_EQ(Model[s].OutLinks[2], c);
    EXPECT_EQ(Model[s].Conditions[2], "to c");
    EXPECT_EQ(Model[b].InCount(), 0);
    // The nodes are numbered 1 to 4 in creation order, so the remaining link reads from s (1) to c
    // (4); the list is rebuilt and the choice cleared.
    EXPECT_EQ(Utf8(dialog.Outputs), std::vector<std::string>{"Из 1 в 4"});
    EXPECT_EQ(dialog.OutputLine, -1);
    EXPECT_FALSE(dialog.Controls.OutputDelete);

    dialog.ChooseInput(0);
    EXPECT_TRUE(dialog.Controls.InputDelete);
    dialog.DeleteInput();
    EXPECT_EQ(Model[s].InCount(), 0);
    EXPECT_EQ(Model[a].OutCount(), 0);
    EXPECT_TRUE(dialog.Inputs.empty());
    EXPECT_FALSE(dialog.Controls.InputDelete);
}

// A link of a node to itself stands in both its lists: removing it from one list takes it from
// the other, and the choice there follows.
TEST_F(NodeProperties, ASelfLinkGoesFromBothLists) {
    // q is 1, t is 2 and a is 3. q's inputs are from a then itself, and its outputs are to itself
    // then to t.
    const int q = Node(ItemKind::Q);
    const int t = Node(ItemKind::T);
    const int a = Node(ItemKind::Q);
    Link(a, q);
    Link(q, q);
    Link(q, t);
    SetCondition(q, 3, "to t");
    TNodeProperties dialog = Open(q);
    dialog.ChooseInput(1); // the self link, after the link from a
    // "kept" is typed for the link to t and is stored when output 0 is chosen next.
    ASSERT_TRUE(dialog.ChooseOutput(1));
    dialog.Condition = "kept";
    ASSERT_TRUE(dialog.ChooseOutput(0));
    // Deleting the self link from the outputs also drops it from the inputs, where it was chosen,
    // so the input choice is cleared.
    dialog.DeleteOutput();
    EXPECT_EQ(Utf8(dialog.Outputs), std::vector<std::string>{"Из 1 в 2"});
    EXPECT_EQ(Utf8(dialog.Inputs), std::vector<std::string>{"Из 3 в 1"});
    EXPECT_EQ(dialog.InputLine, -1);
    EXPECT_FALSE(dialog.Controls.InputDelete);
    // The link to t slid into slot 2, so its stored condition is now read there.
    EXPECT_EQ(Model[q].Conditions[2], "kept");

    // The self link is added again behind the dialog's back; Activate refills the lists, so the
    // self link is now output 1, after the link to t.
    Link(q, q);
    dialog.Activate();
    ASSERT_TRUE(dialog.ChooseOutput(1));
    dialog.ChooseInput(1);
    dialog.DeleteInput();
    EXPECT_EQ(Utf8(dialog.Outputs), std::vector<std::string>{"Из 1 в 2"});
    EXPECT_EQ(dialog.OutputLine, -1);
    EXPECT_EQ(dialog.Condition, "");
    EXPECT_FALSE(dialog.Controls.OutputDelete);
    EXPECT_EQ(dialog.InputLine, 0);
}

// Node 5 is an S fed by 3 and 4 and feeding 6, and it is the selected node, so renumbering must
// update both neighbours' link slots and the session.
TEST_F(NodeProperties, RenumberingFollowsEveryReference) {
    for (int n = 1; n <= 6; ++n)
        Node(n == 5 ? ItemKind::S : ItemKind::Q);
    const int n5 = 5;
    Link(3, n5);
    Link(4, n5);
    Link(n5, 6);
    Doc.ChangeSession([&](TSession& session) { session.SelNode = n5; });
    const TItemRec before = Model[n5];

    TNodeProperties dialog = Open(n5);
    // Gives the index of a number's text in the renumber box; text that is not there gives the
    // list size.
    const auto item = [&](const std::string& number) {
        const auto found =
            std::find(dialog.RenumberItems.begin(), dialog.RenumberItems.end(), number);
        return static_cast<int>(found - dialog.RenumberItems.begin());
    };
    // Choosing the separator moves nothing and asks nothing, which is why only three questions are
    // counted below.
    dialog.Renumber(item("-----"));
    // Each question takes the next answer: No, then Cancel, then Yes.
    Port.Answers = {TAnswer::No, TAnswer::Cancel, TAnswer::Yes};
    dialog.Renumber(item("20"));
    dialog.Renumber(item("20"));
    // After No and Cancel the node is untouched.
    EXPECT_EQ(Model[n5], before);
    // A name typed before the move must survive it, yet is stored only by Ok.
    dialog.Name = W("Сервер");
    dialog.Renumber(item("20"));
    EXPECT_EQ(Port.Questions, (std::vector<std::string>(3, "Перенумеровать узел?")));

    // The dialog now edits node 20.
    EXPECT_EQ(dialog.EditNode(), 20);
    EXPECT_FALSE(Model.IsNode(n5));
    EXPECT_EQ(Model.ItemUsed[n5], 0);
    EXPECT_EQ(Model.ItemUsed[20], FlagOn);
    EXPECT_GE(Model.TopNumber, 21);
    EXPECT_EQ(Model[3].OutLinks[2], 20);
    EXPECT_EQ(Model[4].OutLinks[2], 20);
    EXPECT_EQ(Model[6].InLinks[2], 20);
    // Input slots also start at 2: node 20's second input is the link from 4.
    EXPECT_EQ(Model[20].InLinks[3], 4);
    EXPECT_EQ(Model[3].OutCount(), 1);
    EXPECT_EQ(Model[6].InCount(), 1);
    EXPECT_EQ(Doc.Session().SelNode, 20);
    // The dialog shows the new number at once and never offers the one it took.
    EXPECT_EQ(dialog.Number, "20");
    EXPECT_EQ(Utf8(dialog.Outputs), std::vector<std::string>{"Из 20 в 6"});
    EXPECT_EQ(std::count(dialog.RenumberItems.begin(), dialog.RenumberItems.end(), "20"), 0);
    EXPECT_EQ(W("Сервер"), dialog.Name) << "what was typed stays";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Model[20].Name, W("Сервер"));
}

// The number is taken after the box was filled, so the box still offers it. Renumber must notice
// this, leave both nodes as they are, and ask nothing.
TEST_F(NodeProperties, ANumberTakenSinceTheBoxWasFilledMovesNothing) {
    const int q = Node(ItemKind::Q);
    TNodeProperties dialog = Open(q);
    const int taken = Node(ItemKind::T);
    const auto found =
        std::find(dialog.RenumberItems.begin(), dialog.RenumberItems.end(), std::to_string(taken));
    dialog.Renumber(static_cast<int>(found - dialog.RenumberItems.begin()));
    EXPECT_TRUE(Model.IsNode(q));
    EXPECT_EQ(Model[taken].Kind, ItemKind::T);
    EXPECT_TRUE(Port.Questions.empty());
}

// What names the case, Type makes the bad edit, Act runs the step that must fail, and Message is
// the one error expected.
struct TRefusalCase {
    const char* What;
    std::function<void(TNodeProperties&)> Type;
    std::function<bool(TNodeProperties&)> Act;
    const char* Message;
};

// What the model file could not write back is refused where it is entered, and nothing of it is
// stored.
TEST_F(NodeProperties, WhatTheFileCannotHoldIsRefused) {
    // Two links from q to t, so outputs 0 and 1 both exist for the condition and link text cases.
    const int q = Node(ItemKind::Q);
    const int t = Node(ItemKind::T);
    Link(q, t);
    Link(q, t);
    const auto ok = [](TNodeProperties& d) { return d.Ok(); };
    // A newline in a one-line field, or a text line equal to a block's end marker, is refused with
    // a message naming the field.
    const TRefusalCase cases[] = {
        {"name", [](TNodeProperties& d) { d.Name = "a\nb"; }, ok,
         "Имя: перевод строки внутри поля; файл модели не может хранить такой текст"},
        {"text before", [](TNodeProperties& d) { d.Text = "x\nCLCODE"; },
         [](TNodeProperties& d) { return d.ChangeTab(AfterTab); },
         "До вхождения в узел: строка текста «CLCODE» совпадает с концом своего блока; файл "
         "модели не может хранить такой текст"},
        {"text after",
         [](TNodeProperties& d) {
             d.ChangeTab(AfterTab);
             d.Text = "End_Of_Global_C_Source";
         },
         ok,
         "После вхождения в узел: строка текста «End_Of_Global_C_Source» совпадает с концом "
         "своего блока; файл модели не может хранить такой текст"},
        {"condition",
         [](TNodeProperties& d) {
             d.ChooseOutput(0);
             d.Condition = "x\n";
         },
         [](TNodeProperties& d) { return d.ChooseOutput(1); },
         "Условие перехода: перевод строки внутри поля; файл модели не может хранить такой "
         "текст"},
        {"link text",
         [](TNodeProperties& d) {
             d.ChooseOutput(1);
             d.LinkText = "End_Of_Ifs_Source";
         },
         ok,
         "C++ текст: строка текста «End_Of_Ifs_Source» совпадает с концом своего блока; файл "
         "модели не может хранить такой текст"},
    };
    // The model is compared with this snapshot after each case, so no partial write may get
    // through, not even the new name set below.
    const TModel before = Model;
    for (const TRefusalCase& c : cases) {
        SCOPED_TRACE(c.What);
        Port.Errors.clear();
        TNodeProperties dialog = Open(q);
        dialog.Name = W("Новое имя");
        c.Type(dialog);
        // The tab and output choice are recorded so the check can show the refused step did not
        // move them.
        const int tab = dialog.Tab;
        const int line = dialog.OutputLine;
        EXPECT_FALSE(c.Act(dialog));
        EXPECT_EQ(Port.Errors, std::vector<std::string>{c.Message});
        EXPECT_EQ(dialog.Tab, tab);
        EXPECT_EQ(dialog.OutputLine, line);
        EXPECT_EQ(Model, before);
    }
}

// K has no parameter dialog: DefineParams opens none, since no Expect is set, yet it still applies
// the typed name.
TEST_F(NodeProperties, ParametersOpenOnlyForKindsThatHaveThem) {
    const int k = Node(ItemKind::K);
    TNodeProperties key = Open(k);
    key.Name = "key";
    key.DefineParams();
    EXPECT_EQ(Model[k].Name, "key");

    const int q = Node(ItemKind::Q);
    TNodeProperties queue = Open(q);
    queue.Name = "queue";
    queue.Text = "global";
    // Handles the next TNodeParams the port shows. Inside it, the model must already hold the
    // properties typed before DefineParams.
    Port.Expect<TNodeParams>([&](TNodeParams& params) {
        EXPECT_EQ(Model[q].Name, "queue") << "the properties are applied first";
        params.Slots[1].Text = "prty";
        EXPECT_TRUE(params.Ok());
        return TDialogResult::Ok;
    });
    queue.DefineParams();
    EXPECT_EQ(Model[q].Params[1], "prty");
    // After the parameters dialog the properties are read again from the node, and the stored
    // global text comes back.
    EXPECT_EQ(queue.Text, "global") << "shown afresh from the node";
}

// The whole session is one step: undoing it restores the model as it was, the removals and the
// renumbering included; a cancelled session changes nothing but still counts as a change.
TEST_F(NodeProperties, ASessionIsOneStep) {
    // q is 1, s is 2 and t is 3. Inside the session s loses its input, is renumbered to item 0 (4
    // here, as the checks show), gets a name and parameters, and is renamed again before Cancel.
    const int q = Node(ItemKind::Q);
    const int s = Node(ItemKind::S);
    const int t = Node(ItemKind::T);
    Link(q, s);
    Link(s, t);
    Doc.MarkSaved();
    const TModel before = Model;
    const std::size_t steps = Doc.History().Done().size();

    Port.Answers = {TAnswer::Yes};
    Port.Expect<TNodeProperties>([&](TNodeProperties& dialog) {
        dialog.ChooseInput(0);
        dialog.DeleteInput();
        dialog.Renumber(0);
        dialog.Name = "renamed";
        Port.Expect<TNodeParams>([](TNodeParams& params) {
            params.Slots[1].Text = "3";
            params.Ok();
            return TDialogResult::Ok;
        });
        dialog.DefineParams();
        // This name is typed after DefineParams applied "renamed", so Cancel drops it.
        dialog.Name = "dropped";
        return TDialogResult::Cancel;
    });
    // ShowNodeProperties runs the dialog through the port. What was written during the session
    // stays after Cancel, and all of it lands as one history step.
    ShowNodeProperties(Doc, Port, s);
    EXPECT_FALSE(Model.IsNode(s));
    EXPECT_EQ(Model[4].Name, "renamed");
    EXPECT_EQ(Model[4].Params[1], "3");
    EXPECT_EQ(Model[4].InCount(), 0);
    EXPECT_EQ(Doc.History().Done().size(), steps + 1);
    EXPECT_EQ(Doc.UndoName(), W("свойства узла"));
    // One Undo restores the snapshot, including the removed link and the old number.
    Doc.Undo();
    EXPECT_EQ(Model, before);

    // A session cancelled with nothing done leaves the model equal but still marks the document
    // modified.
    Doc.MarkSaved();
    Port.Expect<TNodeProperties>([](TNodeProperties&) { return TDialogResult::Cancel; });
    ShowNodeProperties(Doc, Port, q);
    EXPECT_EQ(Model, before);
    EXPECT_TRUE(Doc.Modified());
}

// q (node 1) is erased before the dialog is asked for, and NoNode is passed too. Each gets an
// error naming the number, and neither adds a history step or marks the document modified.
TEST_F(NodeProperties, ANodeFreedSinceItWasPickedGetsNoDialog) {
    const int q = Node(ItemKind::Q);
    Change([&](TEdit& edit) { EraseItem(edit, q); });
    Doc.MarkSaved();
    const std::size_t steps = Doc.History().Done().size();
    ShowNodeProperties(Doc, Port, q);
    ShowNodeProperties(Doc, Port, NoNode);
    EXPECT_EQ(Port.Errors,
              (std::vector<std::string>{"Узла N1 больше нет: его свойства изменить нельзя.",
                                        "Узла N999 больше нет: его свойства изменить нельзя."}));
    EXPECT_EQ(Doc.History().Done().size(), steps);
    EXPECT_FALSE(Doc.Modified());
}

} // namespace
} // namespace korvald
