#include "generator/program.h"

#include "generator/statements.h"
#include "model/variables.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace korvald {
namespace {

constexpr std::string_view Indent1 = " ";
constexpr std::string_view Indent2 = "  ";
constexpr std::string_view Indent6 = "      ";
constexpr std::string_view Indent7 = "       ";
constexpr std::string_view Indent8 = "        ";
constexpr std::string_view Indent12 = "            ";
constexpr std::string_view Indent13 = "             ";
constexpr std::string_view Indent14 = "              ";
constexpr std::string_view Indent15 = "               ";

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

int LastSlot(const TModelStore& store) {
    return std::min(store.TopNumber - 1, MaxSlot);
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
    const int count = std::clamp(store.VarCount, 0, MaxVars);
    for (int v = 1; v <= count; ++v) {
        const std::string& value = store.VarValues[v];
        const bool hasValue = !value.empty() && value != "not declared";
        out.Line(Indent1, VarKindWord(store.VarKinds[v]), " ", store.VarNames[v],
                 hasValue ? "=" : "", hasValue ? value : "", ";");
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
            out.Line(j == FirstLinkPos ? Indent8 : Indent13, "if( ", rec.Conditions[j], " )");
        out.Line(Indent13, "{");
        out.Lines(Indent15, texts.LinkSources[j]);
        out.Line(Indent14, "fw=", std::to_string(BranchTarget(store, rec.OutLinks[j])), ";");
        out.Line(Indent13, "}");
        if (j != last)
            out.Line(Indent12, "else");
    }
    out.Line(Indent13, MakeNodeStatement(store, n, true));
}

void NodeBlock(TProgramWriter& out, const TModelStore& store, int n) {
    const TItemTexts& texts = store.ItemTexts[n];
    out.Line("  top(", std::to_string(n), "): ");
    out.Lines(Indent7, texts.GlobalSource);
    if (IsSingleStatement(store, store[n]))
        out.Line(Indent8, MakeNodeStatement(store, n, false));
    else
        Branches(out, store, n);
    if (texts.ClCode && !texts.ClCode->empty()) {
        out.Line(Indent6, "clcode{");
        out.Lines(Indent8, *texts.ClCode);
        out.Line(Indent6, "}");
    }
    out.Line(Indent13, "place;");
    out.Line(Indent1);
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
    out.Line(Indent2, "fault(123);");
    out.Line(" }");
}

} // namespace

std::string ProgramText(const TModelStore& store, const TProgress& progress) {
    progress.SetRange(0, store.TopNumber);
    TProgramWriter out;
    out.Line("#include <Korvald.h>");
    out.Line(Indent1);
    out.Lines(Indent1, store.ModelForward);
    out.Line(Indent1);
    out.Line("forward");
    out.Line("{");
    out.Line(" int fw;");
    Variables(out, store);
    out.Line(Indent1);
    ModelStart(out, store);
    for (int n = 1; n <= LastSlot(store); ++n)
        if (store.IsNode(n) && store[n].Kind == ItemKind::AG)
            out.Line(Indent1, MakeAGStr(store, n, false));
    out.Lines(Indent2, store.ModelBegin);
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
