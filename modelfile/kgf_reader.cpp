#include "modelfile/fragment.h"
#include "modelfile/kgf_file.h"

#include "base/cp1251.h"
#include "base/safe_file.h"
#include "model/edit.h"
#include "model/links.h"
#include "model/variables.h"
#include "modelfile/kgf_format.h"
#include "modelfile/kgf_lines.h"

#include <algorithm>
#include <new>

namespace korvald {
namespace {

using namespace kgf;

// What the reader waits for when it passes over a line without reading it.
std::string LineWanted(std::string_view fileLine) {
    if (fileLine.empty())
        return "ожидалась пустая строка";
    if (fileLine == SpaceLine)
        return "ожидалась строка из одного пробела";
    return "ожидалась строка «" + std::string(fileLine) + "»";
}

// A block's lines, each ended by LF alone.
std::string WithoutCr(const TLineReader::TBlock& block) {
    std::string kept;
    kept.reserve(block.LineBytes + block.Lines);
    TLineReader lines(block.Bytes);
    while (const std::optional<std::string_view> line = lines.Next())
        kept.append(*line).push_back('\n');
    return kept;
}

// Fields are taken by their position in the line, as the format lays them out; labels are
// recognised by where they stand, so their text is never compared. Everything read is checked
// before it is used as an index, and a node number must name a model slot. The reader fills a
// fresh model in place, so that reading costs one model and no copy of it; slots the file passes
// over stay free. A model a failed read leaves is half-filled, and the callers never hand it on.
class TKgfReader {
public:
    TKgfReader(std::string_view bytes, TModel& model, TKgfKeep keep, const TProgress& progress,
               std::vector<int>* nodeLines = nullptr)
        : In(bytes), Model(model), KeepAll(keep == TKgfKeep::Everything), Progress(progress),
          NodeLines(nodeLines) {
        if (NodeLines)
            NodeLines->assign(MaxSlot + 1, 0);
    }

    // What the user is told about a sound file, empty when nothing.
    std::string Read() {
        Header();
        Graph();
        Variables();
        NodeTexts();
        ModelTexts();
        // The bar ends full whatever the "Items:" line said.
        const int read = std::max(NodesRead, 1);
        if (read != Items)
            Progress.SetRange(0, read);
        Progress.SetPosition(read);
        return Finish();
    }

    // A fragment: its first line, the graph and the node texts.
    std::string ReadFragment() {
        const std::string expected = LineWanted(FragmentLine);
        if (const std::string_view line = Line(expected); line != FragmentLine)
            In.Fail(expected, line);
        Graph();
        NodeTextBlocks();
        return Finish();
    }

private:
    TLineReader In;
    TModel& Model;
    const bool KeepAll;
    const TProgress& Progress;
    std::vector<int>* const NodeLines;
    int Items = 0;
    int NodesRead = 0;
    int LastNode = 0;

    std::string Finish() {
        Model.TopNumber = LastNode + 1;
        TEdit edit(Model);
        std::string notice;
        // Slot 999 means "no node" everywhere else; the editor uses slot 1000 in its place.
        if (Model.IsNode(NoNode)) {
            RenumberItem(edit, NoNode, MaxSlot);
            if (NodeLines)
                std::swap((*NodeLines)[NoNode], (*NodeLines)[MaxSlot]);
            notice = Utf8ToCp1251("узел 999 получил номер 1000, так как номер 999 означает "
                                  "«нет узла»; все ссылки на узел следуют за ним");
        }
        // The input side of every link is rebuilt from its output side, which is all the file
        // holds of it.
        CopyOutBends(edit, AllNodes);
        return notice;
    }

    std::string_view Line(std::string_view expected) {
        const std::optional<std::string_view> line = In.Next();
        if (!line)
            In.FailEnd(expected);
        return *line;
    }

    void Skip(std::string_view fileLine) {
        if (!In.Next())
            In.FailEnd(LineWanted(fileLine));
    }

    // A node's parameter or condition, cut to its width; kept only with everything.
    void Field(std::string& field, std::string_view expected, std::size_t width) {
        const std::string_view line = Line(expected);
        if (KeepAll)
            field.assign(line.substr(0, width));
    }

    // The lines up to `marker`, which ends the block and is not part of it.
    void Block(TTextList& lines, std::string_view marker) {
        const std::optional<TLineReader::TBlock> block = In.BlockBefore(marker);
        if (!block)
            In.FailEnd(LineWanted(marker));
        if (KeepAll)
            lines = TTextList::FromEndedLines(
                block->EndsWithLf() ? std::string(block->Bytes) : WithoutCr(*block), block->Lines);
    }

    std::int32_t LabelNumber(std::string_view label, std::size_t width, std::string_view expected) {
        const std::string_view line = Line(expected);
        return In.Number(Piece(line, label.size(), width), line, expected);
    }

    void Header() {
        Line("ожидался заголовок файла модели");
        Model.ModelName =
            Piece(Line("ожидалась строка «Model name:…»"), ModelNameLabel.size(), ModelNameWidth);
        Items = LabelNumber(ItemsLabel, NumberWidth, "ожидалось число узлов после «Items:»");
        Progress.SetRange(0, Items);
        Model.FreeLevel = LabelNumber(FreeLevelLabel, NumberWidth,
                                      "ожидался номер свободного уровня после «Free level:»");
        Skip("");
        Skip(ModBegLine);
        for (std::size_t i = 1; i < Model.ModBegOptions.size(); ++i)
            Model.ModBegOptions[i] = Line("ожидались параметры начала модели");
        Skip("");
        Skip(ModEndLine);
        for (std::size_t i = 1; i < Model.ModEndOptions.size(); ++i)
            Model.ModEndOptions[i] = Line("ожидались параметры конца модели");
        Skip(SpaceLine);
        Skip(BeginLine);
    }

    void Graph() {
        constexpr std::string_view expected =
            "ожидалась строка «Item Number:…» с номером узла или строка «END_GRAPH»";
        for (std::string_view line = Line(expected); line != EndGraph; line = Line(expected))
            Node(In.Number(Piece(line, ItemNumberLabel.size(), NumberWidth), line, expected), line);
    }

    void Node(int n, std::string_view line) {
        if (n < 1 || n > MaxSlot)
            In.Fail("ожидался номер узла от 1 до " + std::to_string(MaxSlot), line);
        if (n == MaxSlot && LastNode == NoNode)
            In.Fail("ожидался номер узла меньше 1000: узел 999 переходит на место 1000, так как "
                    "номер 999 означает «нет узла»",
                    line);
        if (n <= LastNode)
            In.Fail("ожидался номер узла больше " + std::to_string(LastNode) +
                        " (узлы идут по возрастанию номеров)",
                    line);
        if (NodeLines)
            (*NodeLines)[n] = In.Line();
        TItemRec& rec = Model.ItemTable[n];
        rec.Number = n;
        rec.Name.assign(Line("ожидалось имя узла").substr(0, NameWidth));
        rec.Level = LabelNumber(LevelLabel, NumberWidth, "ожидался номер уровня после «Level:»");
        rec.SubLevel =
            LabelNumber(SublevelLabel, NumberWidth, "ожидался номер подуровня после «Sublevel:»");
        SubInOut(rec);
        for (int k = 1; k <= 6; ++k)
            Field(rec.Params[k], "ожидались шесть параметров узла", ParamWidth);
        Kind(rec);
        Centre(rec);
        Skip(LinksFromLine);
        LinkList(rec.InLinks);
        Skip(LinksToLine);
        LinkList(rec.OutLinks);
        Skip(ArrowsXY1Line);
        BendPoints(rec.OutXY1, rec.OutLinks[1]);
        Skip(ArrowsXY2Line);
        BendPoints(rec.OutXY2, rec.OutLinks[1]);
        Skip(ConditionsLine);
        for (int j = FirstLinkPos; j < rec.OutLinks[1]; ++j)
            Field(rec.Conditions[j], "ожидалось условие ссылки", ConditionWidth);
        Skip("");
        Model.ItemUsed[n] = FlagOn;
        // Empty lists, as a node made in the editor has; the text part fills them.
        TItemTexts& texts = Model.ItemTexts[n];
        texts.GlobalSource.emplace();
        texts.ClCode.emplace();
        for (int j = FirstLinkPos; j < rec.OutLinks[1]; ++j)
            texts.LinkSources[j].emplace();
        LastNode = n;
        Progress.SetPosition(++NodesRead);
    }

    // A level's input and output name one of its nodes, 999 for none, 0 for a node that opens
    // no level; anything else would send later code outside the table.
    void SubInOut(TItemRec& rec) {
        constexpr std::string_view expected = "ожидались номера входа и выхода подуровня от 0 до "
                                              "1000 через запятую после «Sublevel input/output:»";
        const std::string_view line = Line(expected);
        const std::string_view pair = Piece(line, SubInOutLabel.size(), SubInOutWidth);
        const std::size_t comma = pair.find(',');
        if (comma == std::string_view::npos)
            In.Fail(expected, line);
        rec.SubInput = In.Number(pair.substr(0, comma), line, expected);
        rec.SubOutput = In.Number(Piece(pair, comma + 1, NumberWidth), line, expected);
        for (const int node : {rec.SubInput, rec.SubOutput})
            if (node < 0 || node > MaxSlot)
                In.Fail(expected, line);
    }

    void Kind(TItemRec& rec) {
        constexpr std::string_view expected =
            "ожидался код вида узла (AG, T, DEL, CR, Q, S, K, M, D, AT, SND, P, PAY, RNT, DWN)";
        const std::string_view line = Line(expected);
        const std::optional<ItemKind> kind = CodeToKind(line);
        if (!kind)
            In.Fail(expected, line);
        rec.Kind = *kind;
    }

    void Centre(TItemRec& rec) {
        constexpr std::string_view expected = "ожидались координаты узла «x,y»";
        const std::string_view line = Line(expected);
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            In.Fail(expected, line);
        rec.X = In.Number(line.substr(0, comma), line, expected);
        rec.Y = In.Number(line.substr(comma + 1), line, expected);
    }

    // Each number ends with a comma; what follows the last comma is not part of the list. A
    // link may name a slot that holds no node (later code reads an empty record there), but
    // never a number outside the table.
    void LinkList(TLinkList& list) {
        constexpr std::string_view expected =
            "ожидался список номеров узлов от 1 до 1000, каждый с запятой после него";
        const std::string_view line = Line(expected);
        int pos = FirstLinkPos;
        for (std::size_t start = 0, comma = 0;
             (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1) {
            if (pos > LastLinkPos)
                In.Fail("ожидалось не больше девяти ссылок", line);
            const std::int32_t node = In.Number(line.substr(start, comma - start), line, expected);
            if (node < 1 || node > MaxSlot)
                In.Fail(expected, line);
            list[pos++] = node;
        }
        list[1] = pos;
    }

    // One point per output link, however many the line holds.
    void BendPoints(TLinkPoints& points, int outEnd) {
        constexpr std::string_view expected =
            "ожидались пары координат «x,y,», по одной на каждую выходную ссылку";
        const std::string_view line = Line(expected);
        std::size_t start = 0;
        const auto next = [&] {
            const std::size_t comma = line.find(',', start);
            if (comma == std::string_view::npos)
                In.Fail(expected, line);
            const std::int32_t value = In.Number(line.substr(start, comma - start), line, expected);
            start = comma + 1;
            return value;
        };
        for (int j = FirstLinkPos; j < outEnd; ++j) {
            points[j].x = next();
            points[j].y = next();
        }
    }

    void Variables() {
        constexpr std::string_view expected =
            "ожидалась переменная «имя:тип=значение» или строка «END_VALUES»";
        Skip("");
        Skip(BeginValues);
        int count = 0;
        for (std::string_view line = Line(expected); line != EndValues; line = Line(expected)) {
            if (count == MaxVars)
                In.Fail("ожидалась строка «END_VALUES»: переменных не больше 200", line);
            const std::size_t colon = line.find(':');
            const std::size_t equals = line.find('=');
            if (colon == std::string_view::npos || equals == std::string_view::npos)
                In.Fail(expected, line);
            // The writer could not write such a name back.
            if (equals < colon)
                In.Fail("ожидалась переменная «имя:тип=значение» с именем без «=»", line);
            ++count;
            Model.VarNames[count] = CutText(line.substr(0, colon), VarWidth);
            // An unknown kind word leaves the kind as it was.
            if (equals > colon)
                if (const auto kind = VarKindFromWord(line.substr(colon + 1, equals - colon - 1)))
                    Model.VarKinds[count] = *kind;
            Model.VarValues[count] = CutText(line.substr(equals + 1), VarWidth);
        }
        Model.VarCount = count;
    }

    void NodeTexts() {
        Skip(SpaceLine);
        NodeTextBlocks();
    }

    void NodeTextBlocks() {
        constexpr std::string_view expected =
            "ожидалась строка «Global_C_Source for node:…» с номером узла или строка «END_LOCAL»";
        Skip(SourceBegin);
        for (std::string_view line = Line(expected); line != EndLocal; line = Line(expected)) {
            const int n = In.Number(Piece(line, GlobalSourceLabel.size()), line, expected);
            if (n < 1 || n > MaxSlot || Model.ItemUsed[n] == 0)
                In.Fail("ожидался номер узла, названного в графе", line);
            TItemTexts& texts = Model.ItemTexts[n];
            Block(texts.GlobalSource.emplace(), ClCodeMarker);
            Block(texts.ClCode.emplace(), EndGlobalSource);
            LinkTexts(Model[n], texts);
            Skip("");
        }
    }

    void LinkTexts(const TItemRec& rec, TItemTexts& texts) {
        constexpr std::string_view expected = "ожидалась строка «Ifs_C_Source for link:…» с "
                                              "номером ссылки или «End_Of_Node_Ifs_Sources»";
        const int outEnd = rec.OutLinks[1];
        for (std::string_view line = Line(expected); line != EndNodeIfs; line = Line(expected)) {
            const int j = In.Number(Piece(line, IfsSourceLabel.size()), line, expected);
            if (j < FirstLinkPos || j >= outEnd)
                In.Fail(outEnd == FirstLinkPos
                            ? "ожидалась строка «End_Of_Node_Ifs_Sources»: у узла " +
                                  std::to_string(rec.Number) + " нет выходных ссылок"
                            : "ожидался номер выходной ссылки узла " + std::to_string(rec.Number) +
                                  " от 2 до " + std::to_string(outEnd - 1),
                        line);
            Block(texts.LinkSources[j].emplace(), EndIfsSource);
        }
    }

    // The last line is required too, so that a file cut after the model texts is refused.
    void ModelTexts() {
        Skip("");
        Skip(ForwardBegin);
        Block(Model.ModelForward, ForwardEnd);
        Skip(ModelBeginBegin);
        Block(Model.ModelBegin, ModelBeginEnd);
        const std::string expected = LineWanted(EndAll);
        if (const std::string_view line = Line(expected); line != EndAll)
            In.Fail(expected, line);
    }
};

TFileResult ParseFragment(std::string_view bytes, TModel& fragment) {
    const TProgress progress;
    try {
        return {TFileStatus::Ok,
                {},
                TKgfReader(bytes, fragment, TKgfKeep::Everything, progress).ReadFragment()};
    } catch (const TDamaged& damaged) {
        return {TFileStatus::Damaged, damaged.Message, {}, damaged.Line};
    } catch (const std::bad_alloc&) {
        return {TFileStatus::IoError, Utf8ToCp1251("недостаточно памяти, чтобы прочитать файл")};
    }
}

// Fills a fresh model; on failure the model is half-filled.
TFileResult Parse(std::string_view bytes, TModel& model, TKgfKeep keep, const TProgress& progress,
                  std::vector<int>* nodeLines = nullptr) {
    TFileResult result;
    try {
        result.Notice = TKgfReader(bytes, model, keep, progress, nodeLines).Read();
    } catch (const TDamaged& damaged) {
        return {TFileStatus::Damaged, damaged.Message, {}, damaged.Line};
    } catch (const std::bad_alloc&) {
        return {TFileStatus::IoError, Utf8ToCp1251("недостаточно памяти, чтобы прочитать файл")};
    }
    return result;
}

} // namespace

TFileResult ParseKGF(std::string_view bytes, TModel& model, const TProgress& progress) {
    TModel read;
    TFileResult result = Parse(bytes, read, TKgfKeep::Everything, progress);
    if (result)
        model = std::move(read);
    return result;
}

TFileResult ParseKGFFragment(std::string_view bytes, TModel& fragment) {
    TModel read;
    TFileResult result = ParseFragment(bytes, read);
    if (result)
        fragment = std::move(read);
    return result;
}

TLoadedModel ParseKGFModel(std::string_view bytes, const std::string& name, TKgfKeep keep,
                           const TProgress& progress) {
    TLoadedModel loaded;
    loaded.Result = Parse(bytes, loaded.Model, keep, progress, &loaded.NodeLines);
    for (std::string* text : {&loaded.Result.Message, &loaded.Result.Notice})
        if (!text->empty())
            *text = Utf8ToCp1251(name) + ": " + *text;
    if (!loaded.Result) {
        loaded.Model = TModel();
        loaded.NodeLines.clear();
    }
    return loaded;
}

TLoadedModel LoadKGFModel(const std::string& path, TKgfKeep keep, const TProgress& progress) {
    std::string bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error))
        return {{TFileStatus::IoError, error}, TModel(), {}};
    return ParseKGFModel(bytes, path, keep, progress);
}

TFileResult LoadKGFFile(const std::string& path, TModel& model, const TProgress& progress) {
    TLoadedModel loaded = LoadKGFModel(path, TKgfKeep::Everything, progress);
    if (loaded.Result)
        model = std::move(loaded.Model);
    return std::move(loaded.Result);
}

} // namespace korvald
