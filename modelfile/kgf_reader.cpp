#include "modelfile/kgf_file.h"

#include "model/cp1251.h"
#include "model/links.h"
#include "model/variables.h"
#include "modelfile/kgf_format.h"
#include "modelfile/kgf_lines.h"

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

// Fields are taken by their position in the line, as the format lays them out; labels are
// recognised by where they stand, so their text is never compared. Everything read is checked
// before it is used as an index, and a node number must name a model slot.
class TKgfReader {
public:
    TKgfReader(std::string_view bytes, TModelStore& store, const TProgress& progress)
        : In(bytes), Store(store), Progress(progress) {}

    void Read() {
        Header();
        Graph();
        Variables();
        NodeTexts();
        ModelTexts();
        CopyOutBends(Store, AllNodes);
    }

private:
    TLineReader In;
    TModelStore& Store;
    const TProgress& Progress;
    int LastNode = 0;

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

    // The lines up to `marker`, which ends the block and is not part of it.
    void Block(TTextList& lines, std::string_view marker) {
        for (;;) {
            const std::optional<std::string_view> line = In.Next();
            if (!line)
                In.FailEnd(LineWanted(marker));
            if (*line == marker)
                return;
            lines.emplace_back(*line);
        }
    }

    std::int32_t LabelNumber(std::string_view label, std::size_t width, std::string_view expected) {
        const std::string_view line = Line(expected);
        return In.Number(Piece(line, label.size(), width), line, expected);
    }

    void Header() {
        Line("ожидался заголовок файла модели");
        Store.ModelName =
            Piece(Line("ожидалась строка «Model name:…»"), ModelNameLabel.size(), ModelNameWidth);
        Progress.SetRange(
            0, LabelNumber(ItemsLabel, NumberWidth, "ожидалось число узлов после «Items:»"));
        Store.FreeLevel = LabelNumber(FreeLevelLabel, NumberWidth,
                                      "ожидался номер свободного уровня после «Free level:»");
        Skip("");
        Skip(ModBegLine);
        for (std::size_t i = 1; i < Store.ModBegOptions.size(); ++i)
            Store.ModBegOptions[i] = Line("ожидались параметры начала модели");
        Skip("");
        Skip(ModEndLine);
        for (std::size_t i = 1; i < Store.ModEndOptions.size(); ++i)
            Store.ModEndOptions[i] = Line("ожидались параметры конца модели");
        Skip(SpaceLine);
        Skip(BeginLine);
    }

    void Graph() {
        constexpr std::string_view expected =
            "ожидалась строка «Item Number:…» с номером узла или строка «END_GRAPH»";
        for (std::string_view line = Line(expected); line != EndGraph; line = Line(expected))
            Node(In.Number(Piece(line, ItemNumberLabel.size(), NumberWidth), line, expected), line);
        Store.TopNumber = LastNode + 1;
    }

    // Slots the file passes over stay free: the store is fresh.
    void Node(int n, std::string_view line) {
        if (n < 1 || n > MaxSlot)
            In.Fail("ожидался номер узла от 1 до " + std::to_string(MaxSlot), line);
        if (n == NoNode)
            In.Fail("ожидался номер узла, отличный от 999 (он означает «нет узла»)", line);
        if (n <= LastNode)
            In.Fail("ожидался номер узла больше " + std::to_string(LastNode) +
                        " (узлы идут по возрастанию номеров)",
                    line);
        TItemRec& rec = Store[n];
        rec.Number = n;
        Store.ItemUsed[n] = FlagOn;
        rec.Name = CutText(Line("ожидалось имя узла"), NameWidth);
        rec.Level = LabelNumber(LevelLabel, NumberWidth, "ожидался номер уровня после «Level:»");
        rec.SubLevel =
            LabelNumber(SublevelLabel, NumberWidth, "ожидался номер подуровня после «Sublevel:»");
        SubInOut(rec);
        for (int k = 1; k <= 6; ++k)
            rec.Params[k] = CutText(Line("ожидались шесть параметров узла"), ParamWidth);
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
            rec.Conditions[j] = CutText(Line("ожидалось условие ссылки"), ConditionWidth);
        Skip("");
        // Empty lists, as a node made in the editor has; the text part fills them.
        TItemTexts& texts = Store.ItemTexts[n];
        texts = TItemTexts{TTextList{}, TTextList{}, {}};
        for (int j = FirstLinkPos; j < rec.OutLinks[1]; ++j)
            texts.LinkSources[j].emplace();
        LastNode = n;
        Progress.SetPosition(n);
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
            ++count;
            Store.VarNames[count] = CutText(line.substr(0, colon), VarWidth);
            // An unknown kind word leaves the kind as it was.
            if (equals > colon)
                if (const auto kind = VarKindFromWord(line.substr(colon + 1, equals - colon - 1)))
                    Store.VarKinds[count] = *kind;
            Store.VarValues[count] = CutText(line.substr(equals + 1), VarWidth);
        }
        Store.VarCount = count;
    }

    void NodeTexts() {
        constexpr std::string_view expected =
            "ожидалась строка «Global_C_Source for node:…» с номером узла или строка «END_LOCAL»";
        Skip(SpaceLine);
        Skip(SourceBegin);
        for (std::string_view line = Line(expected); line != EndLocal; line = Line(expected)) {
            const int n = In.Number(Piece(line, GlobalSourceLabel.size()), line, expected);
            if (!Store.IsNode(n))
                In.Fail("ожидался номер узла, названного в графе", line);
            TItemTexts& texts = Store.ItemTexts[n];
            Block(texts.GlobalSource.emplace(), ClCodeMarker);
            Block(texts.ClCode.emplace(), EndGlobalSource);
            LinkTexts(n, texts);
            Skip("");
        }
    }

    void LinkTexts(int n, TItemTexts& texts) {
        constexpr std::string_view expected = "ожидалась строка «Ifs_C_Source for link:…» с "
                                              "номером ссылки или «End_Of_Node_Ifs_Sources»";
        const int outEnd = Store[n].OutLinks[1];
        for (std::string_view line = Line(expected); line != EndNodeIfs; line = Line(expected)) {
            const int j = In.Number(Piece(line, IfsSourceLabel.size()), line, expected);
            if (j < FirstLinkPos || j >= outEnd)
                In.Fail(outEnd == FirstLinkPos
                            ? "ожидалась строка «End_Of_Node_Ifs_Sources»: у узла " +
                                  std::to_string(n) + " нет выходных ссылок"
                            : "ожидался номер выходной ссылки узла " + std::to_string(n) +
                                  " от 2 до " + std::to_string(outEnd - 1),
                        line);
            Block(texts.LinkSources[j].emplace(), EndIfsSource);
        }
    }

    // The last line is required too, so that a file cut after the model texts is refused.
    void ModelTexts() {
        Skip("");
        Skip(ForwardBegin);
        Store.ModelForward.clear();
        Block(Store.ModelForward, ForwardEnd);
        Skip(ModelBeginBegin);
        Store.ModelBegin.clear();
        Block(Store.ModelBegin, ModelBeginEnd);
        const std::string expected = LineWanted(EndAll);
        if (const std::string_view line = Line(expected); line != EndAll)
            In.Fail(expected, line);
    }
};

// A store as the model reset leaves it, carrying over from `store` everything that a model
// file does not hold (StartNumber, display settings, StartDir, NodeTypes, ...). The tables are
// set aside while the rest is copied: they are the bulk of the store and are made afresh.
TModelStore FreshStore(TModelStore& store) {
    std::vector<TItemRec> table;
    std::vector<std::int32_t> used;
    std::vector<TItemTexts> texts;
    table.swap(store.ItemTable);
    used.swap(store.ItemUsed);
    texts.swap(store.ItemTexts);
    TModelStore fresh = store;
    table.swap(store.ItemTable);
    used.swap(store.ItemUsed);
    texts.swap(store.ItemTexts);
    fresh.ItemTable.resize(TableSize + 1);
    fresh.ItemUsed.resize(TableSize + 1);
    fresh.ItemTexts.resize(TableSize + 1);
    InitSlots(fresh);
    ResetModel(fresh);
    return fresh;
}

} // namespace

TFileResult ParseKGF(std::string_view bytes, TModelStore& store, const TProgress& progress) {
    TModelStore fresh = FreshStore(store);
    try {
        TKgfReader(bytes, fresh, progress).Read();
    } catch (const TDamaged& damaged) {
        return {TFileStatus::Damaged, damaged.Message};
    }
    store = std::move(fresh);
    return {};
}

TFileResult LoadKGFFile(TModelStore& store, const std::string& path, const TProgress& progress) {
    std::string bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error))
        return {TFileStatus::IoError, Utf8ToCp1251(error)};
    TFileResult result = ParseKGF(bytes, store, progress);
    if (!result)
        result.Message = Utf8ToCp1251(path) + ": " + result.Message;
    return result;
}

} // namespace korvald
