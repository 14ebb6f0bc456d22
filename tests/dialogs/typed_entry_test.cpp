// Every field and text box whose text the model stores refuses a character that Windows-1251
// cannot hold, naming it and its field, and stores nothing; the same text without it is stored.
#include "dialog_fixture.h"

#include "base/cp1251.h"
#include "dialogs/model_options.h"
#include "dialogs/node_params.h"
#include "dialogs/node_properties.h"
#include "dialogs/text_box.h"
#include "editor/level_params.h"
#include "editor/link_condition.h"
#include "model/variables.h"
#include "modelfile/kgf_entry.h"

#include <gtest/gtest.h>

#include <map>

using namespace korvald;
using namespace korvald::test;

namespace {

// Typed into each field: the check mark stands fourth.
constexpr const char* Unheld = "ок ✓";
// Every case must store this text after refusing Unheld, so the refusal is shown to be about the
// one character only.
constexpr const char* Held = "ок?"; // a question mark typed as such is a character like any

// The cases below work the fixture's document, port and nodes from outside it.
class TypedEntry : public TDialogTest {
public:
    using TDialogTest::Doc;
    using TDialogTest::Model;
    using TDialogTest::Port;
    int Q = 0; // two outputs to T
    int T = 0;
    int Owner = 0;                      // a P node whose level the level parameters name
    std::map<ItemKind, int> ParamNodes; // a node of each kind that has a parameter dialog

protected:
    // Builds Q with two links to T so output slots 2 and 3 exist, a P node Owner, and one node for
    // each kind that has a parameter dialog.
    void SetUp() override {
        TDialogTest::SetUp();
        Q = Node(ItemKind::Q);
        T = Node(ItemKind::T, 200);
        Link(Q, T);
        Link(Q, T);
        Owner = Node(ItemKind::P, 40, 200);
        // Kinds are walked as integers from 0 to KindCount - 1 and cast back to ItemKind.
        for (int kind = 0; kind < KindCount; ++kind)
            if (HasParamDialog(static_cast<ItemKind>(kind)))
                ParamNodes[static_cast<ItemKind>(kind)] = Node(static_cast<ItemKind>(kind), 400);
        // Makes Owner's sublevel current with no sub input or output, so the level parameters
        // dialog edits Owner's name.
        Doc.ChangeSession([this](TSession& session) {
            session.CurLevel = Model[Owner].SubLevel;
            session.CurParent = Owner;
            session.CurSubInput = NoNode;
            session.CurSubOutput = NoNode;
        });
    }

public:
    // Types the text into one field of a freshly opened dialog and runs the step that stores it.
    using TEnter = std::function<bool(TypedEntry&, const char* typed)>;

    // What names the case in traces, and Field must equal the caption the refusal message starts
    // with.
    struct TCase {
        std::string What;
        std::string Field; // the caption the refusal names
        TEnter Enter;
        // Where the field lands, Windows-1251.
        std::function<std::string(const TypedEntry&)> Stored;
    };

    // Built after SetUp, because the parameter cases read the nodes SetUp made and their slot
    // captions.
    std::vector<TCase> Cases();
};

using TEnter = TypedEntry::TEnter;

// Makes an entry that opens a properties dialog on Q and runs the optional before step (choosing
// an output or tab). It then takes the typed text into the given field and returns what the
// storing step returns.
template <typename TStep>
TEnter Properties(std::string TNodeProperties::*field, TStep step,
                  std::function<void(TNodeProperties&)> before = {}) {
    // The field pointer, step and before step are captured by value, so the entry outlives this
    // call.
    return [=](TypedEntry& test, const char* typed) {
        TNodeProperties dialog(test.Doc, test.Port, test.Q);
        dialog.Activate();
        if (before)
            before(dialog);
        dialog.Typed.Take(dialog.*field, typed);
        return step(dialog);
    };
}

// Generic, so it serves any dialog type that has Ok.
const auto Ok = [](auto& dialog) { return dialog.Ok(); };

// Makes an entry for dialogs built from the document and port alone: type into the field, then Ok.
template <typename TDialogLogic> TEnter Options(std::string TDialogLogic::*field) {
    return [=](TypedEntry& test, const char* typed) {
        TDialogLogic dialog(test.Doc, test.Port);
        dialog.Activate();
        dialog.Typed.Take(dialog.*field, typed);
        return dialog.Ok();
    };
}

// The arrow steps of the variables editor tell nothing: whether one stored the fields shows in
// the model. No step is OK.
TEnter Variable(std::string TVarEditor::*field, void (TVarEditor::*step)()) {
    // The name is set to "v" first; when Name is the typed field, Take replaces it.
    return [=](TypedEntry& test, const char* typed) {
        TVarEditor editor(test.Doc, test.Port, KGFVariableProblem);
        editor.Activate();
        editor.Name = "v";
        editor.Typed.Take(editor.*field, typed);
        if (!step)
            return editor.Ok();
        // Next returns nothing, so success is read as any change of the model from this snapshot.
        const TModel before = test.Model;
        (editor.*step)();
        return !(test.Model == before);
    };
}

// A missing list reads as empty text; otherwise BoxText turns the lines back into box text for
// comparison.
std::string Lines(const std::optional<TTextList>& lines) {
    return lines ? BoxText(*lines) : std::string();
}

std::vector<TypedEntry::TCase> TypedEntry::Cases() {
    const auto chooseFirst = [](TNodeProperties& d) { d.ChooseOutput(0); };
    const auto q = [](const TypedEntry& test) -> const TItemRec& { return test.Model[test.Q]; };
    const auto qTexts = [](const TypedEntry& test) -> const TItemTexts& {
        return test.Model.ItemTexts[test.Q];
    };
    // Each Stored reader looks where that field lands, for example Conditions[2] for Q's first
    // output.
    std::vector<TCase> cases = {
        {"node name", "Имя", Properties(&TNodeProperties::Name, Ok),
         [q](const TypedEntry& t) { return q(t).Name; }},
        {"text before entering", "До вхождения в узел", Properties(&TNodeProperties::Text, Ok),
         [qTexts](const TypedEntry& t) { return Lines(qTexts(t).GlobalSource); }},
        {"text before, leaving its tab", "До вхождения в узел",
         Properties(&TNodeProperties::Text,
                    [](TNodeProperties& d) { return d.ChangeTab(AfterTab); }),
         [qTexts](const TypedEntry& t) { return Lines(qTexts(t).GlobalSource); }},
        {"text after entering", "После вхождения в узел",
         Properties(&TNodeProperties::Text, Ok, [](TNodeProperties& d) { d.ChangeTab(AfterTab); }),
         [qTexts](const TypedEntry& t) { return Lines(qTexts(t).ClCode); }},
        {"link condition", "Условие перехода",
         Properties(&TNodeProperties::Condition, Ok, chooseFirst),
         [q](const TypedEntry& t) { return q(t).Conditions[2]; }},
        {"link condition, choosing another link", "Условие перехода",
         Properties(
             &TNodeProperties::Condition, [](TNodeProperties& d) { return d.ChooseOutput(1); },
             chooseFirst),
         [q](const TypedEntry& t) { return q(t).Conditions[2]; }},
        {"link text", "C++ текст", Properties(&TNodeProperties::LinkText, Ok, chooseFirst),
         [qTexts](const TypedEntry& t) { return Lines(qTexts(t).LinkSources[2]); }},
        {"model name", "Название", Options(&TModBegDialog::Name),
         [](const TypedEntry& t) { return t.Model.ModelName; }},
        {"model time", "Время", Options(&TModBegDialog::Time),
         [](const TypedEntry& t) { return t.Model.ModBegOptions[3]; }},
        {"model random numbers", "ПСЧ", Options(&TModBegDialog::Random),
         [](const TypedEntry& t) { return t.Model.ModBegOptions[4]; }},
        {"model delay", "Задержка", Options(&TModBegDialog::Delay),
         [](const TypedEntry& t) { return t.Model.ModBegOptions[6]; }},
        {"model flow", "Поток", Options(&TModBegDialog::Flow),
         [](const TypedEntry& t) { return t.Model.ModBegOptions[8]; }},
        {"model forward text", "Начальный C++ текст", Options(&TModBegDialog::Forward),
         [](const TypedEntry& t) { return BoxText(t.Model.ModelForward); }},
        {"model begin text", "C++ текст (инициализация ресурсов)", Options(&TModBegDialog::Begin),
         [](const TypedEntry& t) { return BoxText(t.Model.ModelBegin); }},
        {"output file", "Выходной файл", Options(&TModEndDialog::OutputFile),
         [](const TypedEntry& t) { return t.Model.ModEndOptions[1]; }},
        {"lines per page", "Строк в странице", Options(&TModEndDialog::PageLines),
         [](const TypedEntry& t) { return t.Model.ModEndOptions[3]; }},
        {"variable name, next", "Имя переменной", Variable(&TVarEditor::Name, &TVarEditor::Next),
         [](const TypedEntry& t) { return t.Model.VarNames[1]; }},
        {"variable name, OK", "Имя переменной", Variable(&TVarEditor::Name, nullptr),
         [](const TypedEntry& t) { return t.Model.VarNames[1]; }},
        {"variable value, next", "Значение переменной",
         Variable(&TVarEditor::Value, &TVarEditor::Next),
         [](const TypedEntry& t) { return t.Model.VarValues[1]; }},
        {"level name", "Имя слоя",
         [](TypedEntry& test, const char* typed) {
             TLevelParams dialog(test.Doc, test.Port);
             dialog.Activate();
             dialog.Typed.Take(dialog.Name, typed);
             return dialog.Ok();
         },
         [](const TypedEntry& t) { return t.Model[t.Owner].Name; }},
        {"link condition window", "Условие перехода",
         [](TypedEntry& test, const char* typed) {
             TLinkCondition dialog(test.Doc, test.Port, test.Q, test.T);
             dialog.Activate();
             dialog.Typed.Take(dialog.Condition, typed);
             return dialog.Ok();
         },
         [q](const TypedEntry& t) { return q(t).Conditions[2]; }},
    };
    // Each kind's parameters, slot by slot, under the caption its dialog shows.
    for (const auto& [kind, node] : ParamNodes) {
        // Built only to read slot use and captions; it is never activated or closed with Ok.
        const TNodeParams shown(Doc, Port, node);
        for (int k = 1; k <= 6; ++k) {
            if (!shown.Slots[k].Used)
                continue;
            std::string caption = Cp1251ToUtf8(shown.Slots[k].Caption);
            // The colon is one byte after conversion, so dropping the last byte leaves the caption
            // as the refusal names it.
            caption.pop_back(); // the colon
            cases.push_back({KindToCode(kind) + " parameter " + std::to_string(k), caption,
                             [node, k](TypedEntry& test, const char* typed) {
                                 TNodeParams dialog(test.Doc, test.Port, node);
                                 dialog.Activate();
                                 dialog.Typed.Take(dialog.Slots[k].Text, typed);
                                 return dialog.Ok();
                             },
                             [node, k](const TypedEntry& t) { return t.Model[node].Params[k]; }});
        }
    }
    return cases;
}

} // namespace

TEST_F(TypedEntry, EveryStoredFieldRefusesWhatWindows1251CannotHold) {
    const std::vector<TCase> cases = Cases();
    // 21 fixed cases plus 31 parameter slots, so any change to the parameter dialogs' slots
    // changes this count.
    EXPECT_EQ(cases.size(), 21u + 31u) << "the nine parameter dialogs edit 31 slots";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Port.Errors.clear();
        const TModel before = Model;
        // The refusal names the field and the check mark with its code point and its place,
        // fourth, as typed; the model must equal the snapshot.
        EXPECT_FALSE(c.Enter(*this, Unheld));
        EXPECT_EQ(Port.Errors, std::vector<std::string>{
                                   c.Field + ": символа U+2713 (знак 4) нет в кодировке "
                                             "Windows-1251; файл модели не может хранить такой "
                                             "текст"});
        EXPECT_EQ(Model, before);

        Port.Errors.clear();
        // The same entry with a plain question mark must succeed with no error and store the text
        // in its converted form.
        EXPECT_TRUE(c.Enter(*this, Held));
        EXPECT_EQ(Port.Errors, std::vector<std::string>{});
        EXPECT_EQ(c.Stored(*this), W(Held));
    }
}
