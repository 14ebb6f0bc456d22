/*
 * Turns a model into KGF text and saves it. TKgfWriter appends to a string the caller owns, in a
 * fixed order: the header, a node block for each occupied slot, the variables, a text block for
 * each node, then the model's forward and begin texts. KGFText runs that order and reports
 * progress. KGFFragmentText writes only the node and text blocks, behind a fragment line. Before
 * writing, EstimatedSize walks the same data through TSizeBound so the string is reserved once.
 * SaveKGFFile checks the model first and builds no text when a problem is reported.
 */
#include "modelfile/fragment.h"
#include "modelfile/kgf_file.h"

#include "base/cp1251.h"
#include "base/safe_file.h"
#include "model/variables.h"
#include "modelfile/kgf_format.h"

#include <algorithm>
#include <charconv>

namespace korvald {
namespace {

using namespace kgf;

// Only appends to Out and never reads or clears it, so text written earlier stays in front. It
// holds a reference, so the string must outlive the writer.
class TKgfWriter {
public:
    explicit TKgfWriter(std::string& out) : Out(out) {}

    void Line(std::string_view text) {
        Out += text;
        Out += Eol;
    }

    // Sixteen chars are always enough: the longest int32, "-2147483648", takes eleven. So to_chars
    // never fails here and its ptr marks the digits' end.
    void Number(std::int32_t value) {
        char digits[16];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        Out += std::string_view(digits, static_cast<std::size_t>(end - digits));
    }

    void NumberLine(std::int32_t value) {
        Number(value);
        Out += Eol;
    }

    // Label and number share one line: a label followed by 5 gives the label, then "5", then Eol.
    void LabelNumber(std::string_view label, std::int32_t value) {
        Out += label;
        NumberLine(value);
    }

    void Texts(const TTextList& lines) {
        for (const std::string_view line : lines)
            Line(line);
    }
    // A node's lists. The model's own lists take the overload above: passed here, a list would
    // first be copied whole into an optional.
    void Texts(const std::optional<TTextList>& lines) {
        if (lines)
            Texts(*lines);
    }

    // The items line carries CountItems(model), not the slot count. The option loops start at
    // index 1, so element 0 of each option list is never written, and a list of size 0 or 1 writes
    // no options.
    void Header(const TModel& model) {
        Line(VersionLine);
        Out += ModelNameLabel;
        Line(model.ModelName);
        LabelNumber(ItemsLabel, CountItems(model));
        LabelNumber(FreeLevelLabel, model.FreeLevel);
        Line("");
        Line(ModBegLine);
        for (std::size_t i = 1; i < model.ModBegOptions.size(); ++i)
            Line(model.ModBegOptions[i]);
        Line("");
        Line(ModEndLine);
        for (std::size_t i = 1; i < model.ModEndOptions.size(); ++i)
            Line(model.ModEndOptions[i]);
        Line(SpaceLine);
        Line(BeginLine);
    }

    // Params 1 to 6 give six lines, and index 0 is skipped. Link numbers, bend points and
    // conditions are written by position, from FirstLinkPos up to LinkEnd.
    void NodeBlock(const TItemRec& rec) {
        LabelNumber(ItemNumberLabel, rec.Number);
        Line(rec.Name);
        LabelNumber(LevelLabel, rec.Level);
        LabelNumber(SublevelLabel, rec.SubLevel);
        Out += SubInOutLabel;
        Number(rec.SubInput);
        Out += ',';
        NumberLine(rec.SubOutput);
        for (int k = 1; k <= 6; ++k)
            Line(rec.Params[k]);
        Line(KindToCode(rec.Kind));
        Number(rec.X);
        Out += ',';
        NumberLine(rec.Y);
        Line(LinksFromLine);
        NumberList(rec.InLinks);
        Line(LinksToLine);
        NumberList(rec.OutLinks);
        // Computed once from OutLinks and shared by both point lists and the conditions. Each out
        // link therefore gets exactly one first point, one second point and one condition line, at
        // the same positions.
        const int outEnd = LinkEnd(rec.OutLinks);
        Line(ArrowsXY1Line);
        PointList(rec.OutXY1, outEnd);
        Line(ArrowsXY2Line);
        PointList(rec.OutXY2, outEnd);
        Line(ConditionsLine);
        for (int j = FirstLinkPos; j < outEnd; ++j)
            Line(rec.Conditions[j]);
        Line("");
    }

    // The clamp keeps the loop inside 1..MaxVars. A negative VarCount writes no variables, and a
    // count above MaxVars stops at MaxVars. Each variable becomes "name:kind=value", and an empty
    // value is written as NotDeclared.
    void Variables(const TModel& model) {
        Line(BeginValues);
        const int count = std::clamp(model.VarCount, 0, MaxVars);
        for (int i = 1; i <= count; ++i) {
            Out += model.VarNames[i];
            Out += ':';
            Out += VarKindWord(model.VarKinds[i]);
            Out += '=';
            Line(model.VarValues[i].empty() ? NotDeclared : model.VarValues[i]);
        }
        Line(EndValues);
    }

    // Each block is labelled with the node's number. Each out link's source is labelled with its
    // position j in the out list, not with the node it leads to. Markers are written even when a
    // list is absent, so an empty source still shows as a bare marker pair.
    void TextBlock(const TItemRec& rec, const TItemTexts& texts) {
        LabelNumber(GlobalSourceLabel, rec.Number);
        Texts(texts.GlobalSource);
        Line(ClCodeMarker);
        Texts(texts.ClCode);
        Line(EndGlobalSource);
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
            LabelNumber(IfsSourceLabel, j);
            Texts(texts.LinkSources[j]);
            Line(EndIfsSource);
        }
        Line(EndNodeIfs);
        Line("");
    }

    void ModelTexts(const TModel& model) {
        Line(ForwardBegin);
        Texts(model.ModelForward);
        Line(ForwardEnd);
        Line(ModelBeginBegin);
        Texts(model.ModelBegin);
        Line(ModelBeginEnd);
    }

private:
    std::string& Out;

    // Each number is followed by a comma, the last one too. Links 3 and 7 give "3,7,", and a node
    // with no links gives an empty line.
    void NumberList(const TLinkList& list) {
        for (int j = FirstLinkPos; j < LinkEnd(list); ++j) {
            Number(list[j]);
            Out += ',';
        }
        Out += Eol;
    }

    // Takes its end from the caller rather than from the points, so the lines follow the out
    // links. Each point adds "x,y,".
    void PointList(const TLinkPoints& points, int end) {
        for (int j = FirstLinkPos; j < end; ++j) {
            Number(points[j].x);
            Out += ',';
            Number(points[j].y);
            Out += ',';
        }
        Out += Eol;
    }
};

// Room for the whole text at once, never less than it takes, so that it is laid down in one
// buffer: a text that outgrows its buffer is copied into one twice the size, every page of
// which is touched.
class TSizeBound {
public:
    std::size_t Size = 4096; // the fixed lines of the file

    void Line(std::string_view text) { Size += text.size() + Eol.size(); }
    // Counts each number at its widest, with its comma.
    void Numbers(std::size_t count) { Size += count * MaxNumber; }
    // The lines' bytes plus one line end for each line.
    void Texts(const TTextList& lines) { Size += lines.LineBytes() + lines.size() * Eol.size(); }
    void Texts(const std::optional<TTextList>& lines) {
        if (lines)
            Texts(*lines);
    }

private:
    static constexpr std::size_t MaxNumber = 12; // "-2147483648" and a comma
};

// Follows the same data KGFText and KGFFragmentText write and skips the same empty slots, so the
// bound grows with each thing that is written. A node with 2 in links and 3 out links adds 5×12
// bytes for its link numbers and 3×5×12 bytes for its per-link numbers, on top of NodeLines.
std::size_t EstimatedSize(const TModel& model, int lastSlot) {
    // The fixed lines of a node's two blocks, numbers and line ends included.
    constexpr std::size_t NodeLines = 1024;
    TSizeBound bound;
    bound.Line(model.ModelName);
    for (const std::string& option : model.ModBegOptions)
        bound.Line(option);
    for (const std::string& option : model.ModEndOptions)
        bound.Line(option);
    bound.Texts(model.ModelForward);
    bound.Texts(model.ModelBegin);
    for (int n = 1; n <= lastSlot; ++n) {
        if (!model.IsNode(n))
            continue;
        const TItemRec& rec = model[n];
        const TItemTexts& texts = model.ItemTexts[n];
        bound.Size += NodeLines;
        bound.Line(rec.Name);
        for (int k = 1; k <= 6; ++k)
            bound.Line(rec.Params[k]);
        bound.Numbers(LinkEnd(rec.InLinks) + LinkEnd(rec.OutLinks));
        bound.Texts(texts.GlobalSource);
        bound.Texts(texts.ClCode);
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
            bound.Numbers(5); // two bend points and the link's number in its text block
            bound.Line(rec.Conditions[j]);
            bound.Line(IfsSourceLabel);
            bound.Line(EndIfsSource);
            bound.Texts(texts.LinkSources[j]);
        }
    }
    // Uses the same clamp as Variables, so exactly the written variables are counted.
    for (int i = 1; i <= std::clamp(model.VarCount, 0, MaxVars); ++i) {
        bound.Line(model.VarNames[i]);
        bound.Line(model.VarValues[i]);
        bound.Line(NotDeclared); // the kind word and the value's stand-in are shorter
    }
    return bound.Size;
}

} // namespace

// Writes the sections in the fixed order, with the full header and variables. Progress runs over
// 0..TopNumber+4. Each written node reports its slot number, and the last three steps mark the end
// of the variables, the end of the text blocks and the end of the file. With TopNumber 10 the
// range is 0..14 and ends at 14.
std::string KGFText(const TModel& model, const TProgress& progress) {
    const int lastSlot = LastSlot(model);
    progress.SetRange(0, model.TopNumber + 4);
    std::string out;
    // One reservation for the whole text, taken before the first append.
    out.reserve(EstimatedSize(model, lastSlot));
    TKgfWriter writer(out);
    writer.Header(model);
    for (int n = 1; n <= lastSlot; ++n)
        if (model.IsNode(n)) {
            writer.NodeBlock(model[n]);
            progress.SetPosition(n);
        }
    writer.Line(EndGraph);
    writer.Line("");
    writer.Variables(model);
    progress.SetPosition(model.TopNumber + 2);
    writer.Line(SpaceLine);
    writer.Line(SourceBegin);
    for (int n = 1; n <= lastSlot; ++n)
        if (model.IsNode(n))
            writer.TextBlock(model[n], model.ItemTexts[n]);
    writer.Line(EndLocal);
    progress.SetPosition(model.TopNumber + 3);
    writer.Line("");
    writer.ModelTexts(model);
    writer.Line(EndAll);
    progress.SetPosition(model.TopNumber + 4);
    return out;
}

// Writes no header, variables or model texts, and reports no progress. Unlike KGFText, no empty
// line separates EndGraph from SourceBegin.
std::string KGFFragmentText(const TModel& fragment) {
    const int lastSlot = LastSlot(fragment);
    std::string out;
    out.reserve(EstimatedSize(fragment, lastSlot));
    TKgfWriter writer(out);
    writer.Line(FragmentLine);
    for (int n = 1; n <= lastSlot; ++n)
        if (fragment.IsNode(n))
            writer.NodeBlock(fragment[n]);
    writer.Line(EndGraph);
    writer.Line(SourceBegin);
    for (int n = 1; n <= lastSlot; ++n)
        if (fragment.IsNode(n))
            writer.TextBlock(fragment[n], fragment.ItemTexts[n]);
    writer.Line(EndLocal);
    return out;
}

// A model that KGFProblem reports on is never written. The result is Damaged, with the path
// converted to CP1251 in front of the problem. The whole text is built in memory before
// WriteFileSafely is called, and any error it returns becomes IoError. A default TFileResult means
// the file was written.
TFileResult SaveKGFFile(const TModel& model, const std::string& path, const TProgress& progress) {
    if (std::string problem = KGFProblem(model); !problem.empty())
        return {TFileStatus::Damaged, Utf8ToCp1251(path) + ": " + problem};
    if (std::string error = WriteFileSafely(path, KGFText(model, progress)); !error.empty())
        return {TFileStatus::IoError, std::move(error)};
    return {};
}

} // namespace korvald
