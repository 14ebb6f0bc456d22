#include "modelfile/kgf_file.h"

#include "model/cp1251.h"
#include "model/variables.h"
#include "modelfile/kgf_format.h"

#include <algorithm>
#include <charconv>

namespace korvald {
namespace {

using namespace kgf;

class TKgfWriter {
public:
    explicit TKgfWriter(std::string& out) : Out(out) {}

    void Line(std::string_view text) {
        Out += text;
        Out += Eol;
    }

    void Number(std::int32_t value) {
        char digits[16];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        Out += std::string_view(digits, static_cast<std::size_t>(end - digits));
    }

    void NumberLine(std::int32_t value) {
        Number(value);
        Out += Eol;
    }

    void LabelNumber(std::string_view label, std::int32_t value) {
        Out += label;
        NumberLine(value);
    }

    void Texts(const std::optional<TTextList>& lines) {
        if (lines)
            for (const std::string& line : *lines)
                Line(line);
    }

    void Header(const TModelStore& store) {
        Line(VersionLine);
        Out += ModelNameLabel;
        Line(store.ModelName);
        LabelNumber(ItemsLabel, CountItems(store));
        LabelNumber(FreeLevelLabel, store.FreeLevel);
        Line("");
        Line(ModBegLine);
        for (std::size_t i = 1; i < store.ModBegOptions.size(); ++i)
            Line(store.ModBegOptions[i]);
        Line("");
        Line(ModEndLine);
        for (std::size_t i = 1; i < store.ModEndOptions.size(); ++i)
            Line(store.ModEndOptions[i]);
        Line(SpaceLine);
        Line(BeginLine);
    }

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

    void Variables(const TModelStore& store) {
        Line(BeginValues);
        const int count = std::clamp(store.VarCount, 0, MaxVars);
        for (int i = 1; i <= count; ++i) {
            Out += store.VarNames[i];
            Out += ':';
            Out += VarKindWord(store.VarKinds[i]);
            Out += '=';
            Line(store.VarValues[i].empty() ? NotDeclared : store.VarValues[i]);
        }
        Line(EndValues);
    }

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

    void ModelTexts(const TModelStore& store) {
        Line(ForwardBegin);
        Texts(store.ModelForward);
        Line(ForwardEnd);
        Line(ModelBeginBegin);
        Texts(store.ModelBegin);
        Line(ModelBeginEnd);
    }

private:
    std::string& Out;

    void NumberList(const TLinkList& list) {
        for (int j = FirstLinkPos; j < LinkEnd(list); ++j) {
            Number(list[j]);
            Out += ',';
        }
        Out += Eol;
    }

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

// Room for the whole text at once: the texts themselves plus the fixed lines of each block.
std::size_t EstimatedSize(const TModelStore& store, int lastSlot) {
    const auto textSize = [](const std::optional<TTextList>& lines) {
        std::size_t size = 0;
        if (lines)
            for (const std::string& line : *lines)
                size += line.size() + 2;
        return size;
    };
    std::size_t size = 4096 + textSize(store.ModelForward) + textSize(store.ModelBegin);
    for (int n = 1; n <= lastSlot; ++n) {
        if (!store.IsNode(n))
            continue;
        const TItemTexts& texts = store.ItemTexts[n];
        size += 1024 + textSize(texts.GlobalSource) + textSize(texts.ClCode);
        for (const auto& lines : texts.LinkSources)
            size += 24 + textSize(lines);
    }
    return size + static_cast<std::size_t>(std::clamp(store.VarCount, 0, MaxVars)) * 64;
}

} // namespace

std::string KGFText(const TModelStore& store, const TProgress& progress) {
    const int lastSlot = LastSlot(store);
    progress.SetRange(0, store.TopNumber + 4);
    std::string out;
    out.reserve(EstimatedSize(store, lastSlot));
    TKgfWriter writer(out);
    writer.Header(store);
    for (int n = 1; n <= lastSlot; ++n)
        if (store.IsNode(n)) {
            writer.NodeBlock(store[n]);
            progress.SetPosition(n);
        }
    writer.Line(EndGraph);
    writer.Line("");
    writer.Variables(store);
    progress.SetPosition(store.TopNumber + 2);
    writer.Line(SpaceLine);
    writer.Line(SourceBegin);
    for (int n = 1; n <= lastSlot; ++n)
        if (store.IsNode(n))
            writer.TextBlock(store[n], store.ItemTexts[n]);
    writer.Line(EndLocal);
    progress.SetPosition(store.TopNumber + 3);
    writer.Line("");
    writer.ModelTexts(store);
    writer.Line(EndAll);
    progress.SetPosition(store.TopNumber + 4);
    return out;
}

TFileResult SaveKGFFile(const TModelStore& store, const std::string& path,
                        const TProgress& progress) {
    if (std::string problem = KGFProblem(store); !problem.empty())
        return {TFileStatus::Damaged, Utf8ToCp1251(path) + ": " + problem};
    if (std::string error = WriteFileSafely(path, KGFText(store, progress)); !error.empty())
        return {TFileStatus::IoError, Utf8ToCp1251(error)};
    return {};
}

} // namespace korvald
