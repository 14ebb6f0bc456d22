#include "generator/program.h"

#include "generator/statements.h"
#include "model/variables.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace korvald {
namespace {

// The leading spaces of a line, counted as the program's layout gives them.
std::string_view Spaces(std::size_t count) {
    static constexpr std::string_view spaces = "                ";
    return spaces.substr(0, count);
}

class TProgramWriter {
public:
    std::string Text;

    template <typename... Pieces> void Line(const Pieces&... pieces) {
        (Text.append(pieces), ...);
        Text.append("\r\n");
    }

    void Lines(std::string_view indent, const TTextList& lines) {
        for (const std::string& line : lines)
            Line(indent, line);
    }

    void Lines(std::string_view indent, const std::optional<TTextList>& lines) {
        if (lines)
            Lines(indent, *lines);
    }
};

int VarCount(const TModelStore& store) {
    return std::clamp(store.VarCount, 0, MaxVars);
}

// Room for the indentation, the words around a piece of text and the line end.
constexpr std::size_t LineRoom = 24;

std::size_t TextSize(const TTextList& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + LineRoom;
    return size;
}

std::size_t TextSize(const std::optional<TTextList>& lines) {
    return lines ? TextSize(*lines) : 0;
}

// A generous estimate of the program's length, so that the text is laid down in one buffer
// instead of being copied each time it outgrows the last one.
std::size_t EstimatedSize(const TModelStore& store) {
    std::size_t size =
        1024 + store.ModelName.size() + TextSize(store.ModelForward) + TextSize(store.ModelBegin);
    for (const std::string& option : store.ModBegOptions)
        size += option.size();
    for (const std::string& option : store.ModEndOptions)
        size += option.size();
    for (int v = 1; v <= VarCount(store); ++v)
        size += store.VarNames[v].size() + store.VarValues[v].size() + LineRoom;
    for (int n = 1; n <= LastSlot(store); ++n) {
        if (!store.IsNode(n))
            continue;
        const TItemRec& rec = store[n];
        const TItemTexts& texts = store.ItemTexts[n];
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
int NodeCount(const TModelStore& store) {
    int count = store.TopNumber;
    for (int n = 1; n <= LastSlot(store); ++n)
        if (store.IsNode(n) && store[n].Kind == ItemKind::P)
            --count;
    return count;
}

void Variables(TProgramWriter& out, const TModelStore& store) {
    for (int v = 1; v <= VarCount(store); ++v) {
        const std::string& value = store.VarValues[v];
        const bool hasValue = !value.empty() && value != "not declared";
        out.Line(Spaces(1), VarKindWord(store.VarKinds[v]), " ", store.VarNames[v],
                 std::string_view(hasValue ? "=" : ""),
                 hasValue ? std::string_view(value) : std::string_view(), ";");
    }
}

void ModelStart(TProgramWriter& out, const TModelStore& store) {
    const Tmb& mb = store.ModBegOptions;
    out.Line(" modbeg(\"", store.ModelName, "\", ", std::to_string(NodeCount(store)), ", ", mb[3],
             ", ", mb[4], ", ", mb[5], ", ", mb[6], ", none,", mb[8], ", ", mb[9], ");");
}

void ModelEnd(TProgramWriter& out, const TModelStore& store) {
    const Tme& me = store.ModEndOptions;
    out.Line(" modend(\"", me[1], "\", ", me[2], ", ", me[3], ", ", me[4], ");");
}

// A node names its successor itself when there is nothing to choose between, when it is a
// creator (which names both of its own), or when its second output leads to a PAY, RNT or DWN
// node.
bool IsSingleStatement(const TModelStore& store, const TItemRec& rec) {
    if (rec.OutLinks[1] <= FirstLinkPos + 1 || rec.Kind == ItemKind::CR)
        return true;
    const int second = rec.OutLinks[FirstLinkPos + 1];
    return store.IsNode(second) && IsPayRentDown(store[second].Kind);
}

// A branch into a P node always enters its level, unlike the successor a statement names.
int BranchTarget(const TModelStore& store, int target) {
    if (store.IsNode(target) && store[target].Kind == ItemKind::P)
        return store[target].SubInput;
    return target;
}

void Branches(TProgramWriter& out, const TModelStore& store, int n) {
    const TItemRec& rec = store[n];
    const TItemTexts& texts = store.ItemTexts[n];
    const int last = rec.OutLinks[1] - 1;
    for (int j = FirstLinkPos; j <= last; ++j) {
        if (j != last)
            out.Line(j == FirstLinkPos ? Spaces(8) : Spaces(13), "if( ", rec.Conditions[j], " )");
        out.Line(Spaces(13), "{");
        out.Lines(Spaces(15), texts.LinkSources[j]);
        out.Line(Spaces(14), "fw=", std::to_string(BranchTarget(store, rec.OutLinks[j])), ";");
        out.Line(Spaces(13), "}");
        if (j != last)
            out.Line(Spaces(12), "else");
    }
    out.Line(Spaces(13), MakeNodeStatement(store, n, true));
}

void NodeBlock(TProgramWriter& out, const TModelStore& store, int n) {
    const TItemTexts& texts = store.ItemTexts[n];
    out.Line("  top(", std::to_string(n), "): ");
    out.Lines(Spaces(7), texts.GlobalSource);
    if (IsSingleStatement(store, store[n]))
        out.Line(Spaces(8), MakeNodeStatement(store, n, false));
    else
        Branches(out, store, n);
    if (texts.ClCode && !texts.ClCode->empty()) {
        out.Line(Spaces(6), "clcode{");
        out.Lines(Spaces(8), *texts.ClCode);
        out.Line(Spaces(6), "}");
    }
    out.Line(Spaces(13), "place;");
    out.Line(Spaces(1));
}

void Network(TProgramWriter& out, const TModelStore& store, const TProgress& progress) {
    out.Line(" network(dummy, dummy)");
    out.Line(" {");
    for (int n = 1; n <= LastSlot(store); ++n) {
        if (!store.IsNode(n))
            continue;
        const ItemKind kind = store[n].Kind;
        if (kind != ItemKind::AG && kind != ItemKind::P)
            NodeBlock(out, store, n);
        progress.SetPosition(n);
    }
    out.Line(Spaces(2), "fault(123);");
    out.Line(" }");
}

} // namespace

std::string ProgramText(const TModelStore& store, const TProgress& progress) {
    progress.SetRange(0, store.TopNumber);
    TProgramWriter out;
    out.Text.reserve(EstimatedSize(store));
    out.Line("#include <Korvald.h>");
    out.Line(Spaces(1));
    out.Lines(Spaces(1), store.ModelForward);
    out.Line(Spaces(1));
    out.Line("forward");
    out.Line("{");
    out.Line(" int fw;");
    Variables(out, store);
    out.Line(Spaces(1));
    ModelStart(out, store);
    for (int n = 1; n <= LastSlot(store); ++n)
        if (store.IsNode(n) && store[n].Kind == ItemKind::AG)
            out.Line(Spaces(1), MakeAGStr(store, n, false));
    out.Lines(Spaces(2), store.ModelBegin);
    Network(out, store, progress);
    ModelEnd(out, store);
    out.Line(" return 0;");
    out.Line("}");
    progress.SetPosition(store.TopNumber);
    return std::move(out.Text);
}

TFileResult MakeKRVFile(const TModelStore& store, const std::string& path,
                        const TProgress& progress) {
    const std::string text = ProgramText(store, progress);
    std::string error = WriteFileSafely(path, text);
    if (!error.empty())
        return {TFileStatus::IoError, std::move(error)};
    return {};
}

} // namespace korvald
