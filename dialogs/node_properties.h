#pragma once

#include "base/question_port.h"
#include "base/typed_texts.h"
#include "model/kinds.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvald {

class TDocument;

// Which controls of the properties window can be used; the kind of the node decides most.
struct TPropertyControls {
    bool Inputs = true; // the inputs list and its label
    bool InputDelete = false;
    bool Outputs = true; // the outputs list and its label
    bool OutputDelete = false;
    bool LinkEditors = true; // the condition and the link text, with their labels
    bool TextLabel = true;   // "Общий C++ текст:"
    bool DefineParams = true;

    bool operator==(const TPropertyControls&) const = default;
};

// A kind as the "Класс:" list names it ("Queue", "Terminator", ...); empty for P, which the
// list never offers.
std::string_view ClassCaption(ItemKind kind);

// The tabs of the node's own text.
inline constexpr int BeforeTab = 0; // "До вхождения в узел": GlobalSource
inline constexpr int AfterTab = 1;  // "После вхождения в узел": ClCode

// The node properties dialog without its widgets: the window copies these fields to and from its
// controls and calls the steps below. It edits its node in place, each change at once and
// through the document, so a dialog session that is one step of the history (ShowNodeProperties)
// undoes as a whole. Texts are Windows-1251; a multi-line box holds its lines joined by '\n'.
class TNodeProperties : public TDialog {
public:
    TNodeProperties(TDocument& document, TQuestionPort& port, int node)
        : Doc(document), Port(port), Node(node) {}

    std::string Number;                     // "Номер:"
    std::vector<std::string> RenumberItems; // free numbers above StartNumber, "-----", the rest
    std::string Name;
    std::vector<std::string> Classes; // the kinds that share the node's figure
    int ClassIndex = -1;
    std::string Level; // "Плоскость:"
    int Tab = BeforeTab;
    std::string Text; // the text box of the shown tab
    std::vector<std::string> Inputs;
    std::vector<std::string> Outputs;
    int InputLine = -1;  // the chosen line of each list, -1 for none
    int OutputLine = -1; // its link's editors are the two below
    std::string Condition;
    std::string LinkText;
    TPropertyControls Controls;
    // What the window handed over into Name, Text, Condition and LinkText as the user typed it.
    TTypedTexts Typed;

    // The node edited, which renumbering moves.
    int EditNode() const { return Node; }

    void Activate() override;
    // Stores the text of the tab being left and shows the other; false, with the tab kept, when
    // the model file could not hold that text.
    bool ChangeTab(int tab);
    // Stores the editors into the output chosen so far and loads the one chosen; false, with the
    // choice kept, when the model file could not hold what the editors hold.
    bool ChooseOutput(int line);
    void ChooseInput(int line);
    // The link of the chosen line goes at once, at both ends.
    void DeleteOutput();
    void DeleteInput();
    // A chosen item of the renumber box: after "Перенумеровать узел?" the node moves to that
    // number at once; the separator, or a number no longer free, moves nothing.
    void Renumber(int item);
    // "Ok": stores every field; false, with nothing stored, when the model file could not hold
    // one of them (the user is told which), and the dialog stays open.
    bool Ok() { return Apply(); }
    // "Применить": stores every field and shows the node afresh.
    void ApplyButton();
    // "Определить параметры...": stores every field, then opens the parameter dialog of the
    // node's kind, if it has one, and shows the node afresh after it.
    void DefineParams();

private:
    TDocument& Doc;
    TQuestionPort& Port;
    int Node;

    bool Apply();
    // Empty when the model file can hold what the fields hold, else why not.
    std::string TextProblem() const;
    std::string LinkProblem() const;
    void StoreText();
    void StoreLink();
    void LoadText();
    void ShowNumbers();
    int RemoveLink(bool output, int pos);
};

// Opens the properties dialog of a node as one step of the history; a node that is no longer
// there (freed since it was picked) gets no dialog but a message.
void ShowNodeProperties(TDocument& document, TQuestionPort& port, int node);

} // namespace korvald
