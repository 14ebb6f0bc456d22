/*
 * Writes the model out as the text of a C++ program and saves it to a file. ProgramText lays the
 * parts down in a fixed order into one TProgramWriter: the include line, the forward text, the
 * variables, modbeg with the generator lines, the model begin text, the network of node blocks and
 * modend. The writer's buffer is reserved from EstimatedSize, and every line ends in CR LF.
 * Progress runs from 0 to TopNumber, advanced for each used slot of the network.
 */
#include "generator/program.h"

#include "base/safe_file.h"
#include "generator/statements.h"
#include "model/variables.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace korvald {
namespace {

// The leading spaces of a line, counted as the program's layout gives them.
std::string_view Spaces(std::size_t count) {
    // Sixteen spaces; substr returns all of them for any larger count.
    static constexpr std::string_view spaces = "                ";
    return spaces.substr(0, count);
}

class TProgramWriter {
public:
    std::string Text;

    // Appends the pieces in order, then CR LF. Each piece must be something std::string::append
    // accepts, such as a string or string_view.
    template <typename... Pieces> void Line(const Pieces&... pieces) {
        (Text.append(pieces), ...);
        Text.append("\r\n");
    }

    void Lines(std::string_view indent, const TTextList& lines) {
        for (const std::string_view line : lines)
            Line(indent, line);
    }

    // An absent text list writes nothing, not even an empty line.
    void Lines(std::string_view indent, const std::optional<TTextList>& lines) {
        if (lines)
            Lines(indent, *lines);
    }
};

int VarCount(const TModel& model) {
    // Clamping keeps the loops over VarNames, VarValues and VarKinds within 1..MaxVars, whatever
    // VarCount holds.
    return std::clamp(model.VarCount, 0, MaxVars);
}

// Room for the indentation, the words around a piece of text and the line end.
constexpr std::size_t LineRoom = 24;

std::size_t TextSize(const TTextList& lines) {
    // Adds LineRoom per line to the joined text, so the estimate exceeds the bytes the lines take.
    return lines.Joined().size() + lines.size() * LineRoom;
}

std::size_t TextSize(const std::optional<TTextList>& lines) {
    return lines ? TextSize(*lines) : 0;
}

// A generous estimate of the program's length, so that the text is laid down in one buffer
// instead of being copied each time it outgrows the last one.
std::size_t EstimatedSize(const TModel& model) {
    // The 1024 covers the fixed lines outside the nodes and variables.
    std::size_t size =
        1024 + model.ModelName.size() + TextSize(model.ModelForward) + TextSize(model.ModelBegin);
    for (const std::string& option : model.ModBegOptions)
        size += option.size();
    for (const std::string& option : model.ModEndOptions)
        size += option.size();
    for (int v = 1; v <= VarCount(model); ++v)
        size += model.VarNames[v].size() + model.VarValues[v].size() + LineRoom;
    for (int n = 1; n <= LastSlot(model); ++n) {
        if (!model.IsNode(n))
            continue;
        const TItemRec& rec = model[n];
        const TItemTexts& texts = model.ItemTexts[n];
        // Each node is allowed eight lines for its label, statement, clcode and place lines, plus
        // six parameters with two bytes each. Each output link adds six lines for its if, braces,
        // fw and else, plus its condition and code.
        size +=
            8 * LineRoom + rec.Name.size() + TextSize(texts.GlobalSource) + TextSize(texts.ClCode);
        for (int k = 1; k <= 6; ++k)
            size += rec.Params[k].size() + 2;
        for (int j = FirstLinkPos; j < rec.OutLinks[1]; ++j)
            size += 6 * LineRoom + rec.Conditions[j].size() + TextSize(texts.LinkSources[j]);
    }
    return size;
}

// Free slots below TopNumber count; P nodes in use, which have no statement, do not.
int NodeCount(const TModel& model) {
    // P nodes in use are subtracted from TopNumber, and the rest is the count modbeg receives.
    int count = model.TopNumber;
    for (int n = 1; n <= LastSlot(model); ++n)
        if (model.IsNode(n) && model[n].Kind == ItemKind::P)
            --count;
    return count;
}

void Variables(TProgramWriter& out, const TModel& model) {
    for (int v = 1; v <= VarCount(model); ++v) {
        const std::string& value = model.VarValues[v];
        // An empty value or "not declared" writes the declaration without an initializer, as
        // "name;" rather than "name=5;".
        const bool hasValue = !value.empty() && value != "not declared";
        out.Line(Spaces(1), VarKindWord(model.VarKinds[v]), " ", model.VarNames[v],
                 std::string_view(hasValue ? "=" : ""),
                 hasValue ? std::string_view(value) : std::string_view(), ";");
    }
}

void ModelStart(TProgramWriter& out, const TModel& model) {
    const Tmb& mb = model.ModBegOptions;
    // Options 3 to 6, 8 and 9 go in as written, the node count is the second argument, and `none`
    // always stands between options 6 and 8.
    out.Line(" modbeg(\"", model.ModelName, "\", ", std::to_string(NodeCount(model)), ", ", mb[3],
             ", ", mb[4], ", ", mb[5], ", ", mb[6], ", none,", mb[8], ", ", mb[9], ");");
}

void ModelEnd(TProgramWriter& out, const TModel& model) {
    const Tme& me = model.ModEndOptions;
    out.Line(" modend(\"", me[1], "\", ", me[2], ", ", me[3], ", ", me[4], ");");
}

// A node names its successor itself when there is nothing to choose between, when it is a
// creator (which names both of its own), or when its second output leads to a PAY, RNT or DWN
// node.
bool IsSingleStatement(const TModel& model, const TItemRec& rec) {
    // An end at index 1 no greater than FirstLinkPos + 1 means at most one output.
    if (rec.OutLinks[1] <= FirstLinkPos + 1 || rec.Kind == ItemKind::CR)
        return true;
    // Index FirstLinkPos + 1 holds the node the second output leads to.
    const int second = rec.OutLinks[FirstLinkPos + 1];
    return model.IsNode(second) && IsPayRentDown(model[second].Kind);
}

// A branch into a P node always enters its level, unlike the successor a statement names.
int BranchTarget(const TModel& model, int target) {
    // A P node has no statement of its own, so the branch goes to its sublevel's input node.
    if (model.IsNode(target) && model[target].Kind == ItemKind::P)
        return model[target].SubInput;
    return target;
}

void Branches(TProgramWriter& out, const TModel& model, int n) {
    const TItemRec& rec = model[n];
    const TItemTexts& texts = model.ItemTexts[n];
    // With three outputs, the first two get if( ... ) followed by else, and the last is a bare
    // block, giving if / else if / else.
    const int last = rec.OutLinks[1] - 1;
    for (int j = FirstLinkPos; j <= last; ++j) {
        if (j != last)
            out.Line(j == FirstLinkPos ? Spaces(8) : Spaces(13), "if( ", rec.Conditions[j], " )");
        out.Line(Spaces(13), "{");
        out.Lines(Spaces(15), texts.LinkSources[j]);
        out.Line(Spaces(14), "fw=", std::to_string(BranchTarget(model, rec.OutLinks[j])), ";");
        out.Line(Spaces(13), "}");
        if (j != last)
            out.Line(Spaces(12), "else");
    }
    // After the branches have set fw, the node's statement is written with its branching flag set.
    out.Line(Spaces(13), MakeNodeStatement(model, n, true));
}

void NodeBlock(TProgramWriter& out, const TModel& model, int n) {
    const TItemTexts& texts = model.ItemTexts[n];
    // Each block starts with the label top(n) and ends with place; and a line holding one space.
    out.Line("  top(", std::to_string(n), "): ");
    out.Lines(Spaces(7), texts.GlobalSource);
    if (IsSingleStatement(model, model[n]))
        out.Line(Spaces(8), MakeNodeStatement(model, n, false));
    else
        Branches(out, model, n);
    // A clcode text that is present but empty is left out together with its braces.
    if (texts.ClCode && !texts.ClCode->empty()) {
        out.Line(Spaces(6), "clcode{");
        out.Lines(Spaces(8), *texts.ClCode);
        out.Line(Spaces(6), "}");
    }
    out.Line(Spaces(13), "place;");
    out.Line(Spaces(1));
}

void Network(TProgramWriter& out, const TModel& model, const TProgress& progress) {
    out.Line(" network(dummy, dummy)");
    out.Line(" {");
    for (int n = 1; n <= LastSlot(model); ++n) {
        if (!model.IsNode(n))
            continue;
        const ItemKind kind = model[n].Kind;
        // Generators are written before the network by ProgramText, and P nodes have no statement,
        // so neither gets a block.
        if (kind != ItemKind::AG && kind != ItemKind::P)
            NodeBlock(out, model, n);
        // Progress follows the slot number within the 0..TopNumber range that ProgramText sets.
        progress.SetPosition(n);
    }
    out.Line(Spaces(2), "fault(123);");
    out.Line(" }");
}

} // namespace

std::string ProgramText(const TModel& model, const TProgress& progress) {
    progress.SetRange(0, model.TopNumber);
    TProgramWriter out;
    out.Text.reserve(EstimatedSize(model));
    out.Line("#include <Korvald.h>");
    out.Line(Spaces(1));
    out.Lines(Spaces(1), model.ModelForward);
    out.Line(Spaces(1));
    out.Line("forward");
    out.Line("{");
    out.Line(" int fw;");
    Variables(out, model);
    out.Line(Spaces(1));
    ModelStart(out, model);
    // Generator lines come between modbeg and the model begin text.
    for (int n = 1; n <= LastSlot(model); ++n)
        if (model.IsNode(n) && model[n].Kind == ItemKind::AG)
            out.Line(Spaces(1), MakeAGStr(model, n, false));
    out.Lines(Spaces(2), model.ModelBegin);
    Network(out, model, progress);
    ModelEnd(out, model);
    out.Line(" return 0;");
    out.Line("}");
    // Puts the progress at the top of its range, even when the last used slot lies below
    // TopNumber.
    progress.SetPosition(model.TopNumber);
    return std::move(out.Text);
}

std::string ProgramStatement(const TModel& model, int n) {
    const TItemRec& rec = model[n];
    // A generator's statement never takes the branching form; any other node takes it exactly when
    // its network block writes branches.
    const bool branches = rec.Kind != ItemKind::AG && !IsSingleStatement(model, rec);
    return MakeNodeStatement(model, n, branches);
}

TFileResult MakeKRVFile(const TModel& model, const std::string& path, const TProgress& progress) {
    const std::string text = ProgramText(model, progress);
    // A non-empty error from WriteFileSafely comes back with IoError; an empty one returns a
    // default-built result.
    std::string error = WriteFileSafely(path, text);
    if (!error.empty())
        return {TFileStatus::IoError, std::move(error)};
    return {};
}

} // namespace korvald
