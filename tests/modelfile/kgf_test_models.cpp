/*
 * Builds the fixture models and texts that the KGF file tests compare against. ExampleStore
 * rebuilds the model that the example file read by ExampleText describes. RichStore fills one
 * model through PlaceNode, AddLink, EraseItem and RenumberItem plus direct field writes, and
 * RichStoreAsLoaded applies the one change that a save followed by a load makes. SplitLines and
 * JoinLines convert between CR LF text and vectors of lines. DamagedFiles uses them to splice
 * replacement lines into the example, pairing each damaged text with the line and message fragment
 * that a refusal must report. The anonymous-namespace helpers write into the model in place, so
 * both ends of a link must exist before Link is called.
 */
#include "modelfile/kgf_test_models.h"

#include "model/links.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald::test {
namespace {

// Places a node of `kind` at (x, y) on plane `level`, with the name passed through W and 0 in the
// field between them. Callers use the returned value as the node's number in the store.
int Make(TModel& store, ItemKind kind, int level, int x, int y, const std::string& name) {
    return PlaceNode(store, {kind, x, y, level, 0, W(name)});
}

// A link with straight bend points, its condition and its text.
void Link(TModel& store, int s, int t, const std::string& condition = "1", TTextList text = {}) {
    // The bend points are computed from the node centres as they are at this call, so moving a
    // node later leaves them unchanged.
    const TPoint from{store[s].X, store[s].Y};
    const TPoint to{store[t].X, store[t].Y};
    TEdit edit(store);
    // AddLink reports success with an empty string. ASSERT_EQ in a void function returns early on
    // failure, so no condition or text is written for a refused link.
    ASSERT_EQ(AddLink(edit, s, t, ThirdPoint(from, to), TwoThirdsPoint(from, to)), "");
    // Slot 1 of OutLinks holds the next free slot, and entries start at slot 2. After a node's
    // first link OutLinks[1] is 3, so j is 2, the slot AddLink just filled.
    const int j = store[s].OutLinks[1] - 1;
    // Overwrites whatever condition AddLink stored. The default "1" matches the example file's
    // link.
    store[s].Conditions[j] = W(condition);
    // Link texts are kept parallel to Conditions, under the same slot j.
    store.ItemTexts[s].LinkSources[j] = std::move(text);
}

// The one-sided entries that mark a level's input and output node: the file holds them like
// links, the owner holds no peer entry.
void MarkLevelInOut(TModel& store, int owner, int input, int output) {
    // Appends the owner as an input entry at the slot that InLinks[1] names, then bumps that
    // counter so the next entry goes one slot further.
    TItemRec& in = store[input];
    in.InLinks[in.InLinks[1]++] = owner;
    TItemRec& out = store[output];
    // Same append on the output side: j is the slot filled now, and the bend points, condition and
    // text below go into the same slot.
    const int j = out.OutLinks[1]++;
    out.OutLinks[j] = owner;
    // Without a peer entry there is no other node to take bend points from, so they are placed 30
    // and 60 units below the output node's centre.
    out.OutXY1[j] = {out.X, out.Y + 30};
    out.OutXY2[j] = {out.X, out.Y + 60};
    out.Conditions[j] = W("t->p[0] > 0 /* выход уровня */");
    store.ItemTexts[output].LinkSources[j] = TTextList{W("// на выход уровня"), ""};
    // The owner names its sublevel's input and output nodes here; together with the one-sided
    // entries above, this is what the file holds for a sublevel.
    store[owner].SubInput = input;
    store[owner].SubOutput = output;
}

// Replaces both the node's global source lines and its CL code lines; an empty list clears that
// text.
void SetTexts(TModel& store, int n, TTextList global, TTextList clCode) {
    store.ItemTexts[n].GlobalSource = std::move(global);
    store.ItemTexts[n].ClCode = std::move(clCode);
}

} // namespace

// Reads the example file as raw bytes; KORVALD_TEST_DATA is a macro giving the test data folder.
std::string ExampleText() {
    return ReadBytes(std::string(KORVALD_TEST_DATA) + "/modelfile/example.kgf");
}

// Builds the model named M1 with an AG node at (100, 60) and a T node at (100, 180) on plane 1,
// joined by one link with condition "1".
TModel ExampleStore() {
    TModel store = NewModel(0);
    store.ModelName = "M1";
    const int ag = Make(store, ItemKind::AG, 1, 100, 60, "");
    const int t = Make(store, ItemKind::T, 1, 100, 180, "");
    // The bend points come out at a third and two thirds of the way from (100, 60) to (100, 180):
    // 60 + 120/3 = 100 and 60 + 240/3 = 140. These are the values the round-trip test expects on
    // the input side.
    Link(store, ag, t);
    return store;
}

// Only some option slots are set, and the rest stay as NewModel left them. Negative and large
// coordinates (-20, -60, -400, 1500) exercise signed numbers in the node blocks.
TModel RichStore() {
    TModel s = NewModel(0);
    s.ModelName = W("Банк «Надёжный», модель обслуживания");
    s.ModBegOptions[3] = "10000";
    s.ModBegOptions[5] = "geo";
    s.ModBegOptions[9] = "4";
    s.ModEndOptions[1] = "bank.rep";
    s.ModEndOptions[4] = "none";

    const int source = Make(s, ItemKind::AG, 1, -20, 60, "Поток клиентов");
    const int queue = Make(s, ItemKind::Q, 1, 100, 1500, "Очередь у входа");
    const int hall = Make(s, ItemKind::P, 1, 220, -60, "Операционный зал");
    // Placed only so that it can be erased below, which leaves a gap in the numbering.
    const int gone = Make(s, ItemKind::Q, 1, 0, 0, "");
    const int exit = Make(s, ItemKind::T, 1, 340, 60, "Выход");
    // The hub, on plane 2, is the target of all nine of its own self links below.
    const int hub = Make(s, ItemKind::S, 2, -400, -400, "Узел с полным списком ссылок");
    // Planes 10 and 11 become sublevels owned by hall and cash; plane 3 holds rent and last.
    const int choice = Make(s, ItemKind::K, 10, 40, 40, "Выбор окна");
    const int cash = Make(s, ItemKind::PAY, 10, 140, 40, "Касса");
    const int join = Make(s, ItemKind::D, 10, 240, 40, "Сбор");
    const int send = Make(s, ItemKind::SND, 11, 40, 100, "Перевод");
    const int attach = Make(s, ItemKind::AT, 11, 140, 100, "Приём");
    const int rent = Make(s, ItemKind::RNT, 3, 60, 60, "Аренда");
    const int last = Make(s, ItemKind::DWN, 3, 160, 60, "Списание");
    // A node on plane 20, which no owner names through SubInput or SubOutput; its number is not
    // kept.
    Make(s, ItemKind::Q, 20, 0, 0, "На уровне без владельца");

    s[hub].Name = W("Узел с полным списком ссылок!!"); // 30 characters, the whole width
    s[queue].Params[1] = "prty";
    s[cash].Params[1] = "t->k1";
    // This parameter is 30 characters long, like the hub's name.
    s[cash].Params[2] = W("сумма_платежа_за_обслуживание_");
    s[source].Params[2] = "expo";
    // An empty parameter must survive the round trip as empty, since RichStoreAsLoaded does not
    // change it.
    s[source].Params[3] = "";
    s[hub].Params[6] = W("шестой параметр");

    // A link text with an empty line between two written ones.
    Link(s, source, queue, "1", {W("// клиент пришёл"), "", "n++;"});
    // Two parallel links from queue to hall, told apart only by their conditions.
    Link(s, queue, hall, "t->p[1] <= 30");
    Link(s, queue, hall, "t->p[1] > 30 && t->p[2] == 0");
    // A link text that is a single empty line, and a condition in Cyrillic.
    Link(s, queue, exit, W("терпение_кончилось"), {""});
    // A 50-character condition.
    Link(s, hall, exit, std::string(50, 'c'));
    // An empty condition, replacing AddLink's own.
    Link(s, choice, cash, "");
    Link(s, cash, join);
    Link(s, send, attach);
    Link(s, rent, last);
    // Each self link adds both an output and an input entry on hub, so nine links fill slots 2 to
    // 10 on both sides; the damaged-file cases refuse ten.
    for (int i = 0; i < 9; ++i)
        Link(s, hub, hub, "k == " + std::to_string(i), {"k = " + std::to_string(i) + ";"});
    // Hall owns plane 10 through choice and join. Cash, itself on plane 10, owns plane 11 through
    // send and attach, which gives nested sublevels.
    MarkLevelInOut(s, hall, choice, join);
    MarkLevelInOut(s, cash, send, attach);
    // Only SubInput is set, without the one-sided entries that MarkLevelInOut adds.
    s[rent].SubInput = last;

    SetTexts(s, source, {"int n = 0;", "", W("// Комментарий по-русски"), ""}, {"", "n--;"});
    SetTexts(s, hall, {}, {W("зал();")});
    SetTexts(s, hub, {"  indented", "\ttabbed"}, {});
    s.ModelForward = {"#include <math.h>", "", "double Rate = 0.5;"};
    s.ModelBegin = {"", W("// Ресурсы банка"), ""};

    // A gap left by an erased node, and the last slot of the table.
    TEdit edit(s);
    // Erasing leaves slot `gone` empty between occupied ones.
    EraseItem(edit, gone);
    // Moves `last` into the table's final slot, so the round-trip test expects TopNumber to be
    // MaxSlot + 1.
    RenumberItem(edit, last, MaxSlot);

    for (int i = 1; i <= MaxVars; ++i) {
        // Every seventh name is Cyrillic: i = 7 gives the Cyrillic prefix followed by "7", while i
        // = 8 gives "var8".
        s.VarNames[i] = i % 7 == 0 ? W("счётчик_") + std::to_string(i) : "var" + std::to_string(i);
        // Kinds cycle 0, 1, 2. The writer test shows kind 1 written as float, kind 2 as double,
        // and a kind left unset as int.
        s.VarKinds[i] = static_cast<std::uint8_t>(i % 3);
        // The multiple-of-4 test comes first: i = 20 gets an empty value, i = 15 gets twenty
        // nines, and i = 7 gets "-7".
        s.VarValues[i] = i % 4 == 0 ? "" : i % 5 == 0 ? std::string(20, '9') : std::to_string(-i);
    }
    s.VarCount = MaxVars;
    return s;
}

// The writer puts "not declared" for an empty value and the reader keeps that text, so slots 4, 8,
// 12 and so on differ from RichStore after a reload.
TModel RichStoreAsLoaded() {
    TModel store = RichStore();
    for (int i = 1; i <= store.VarCount; ++i)
        if (store.VarValues[i].empty())
            store.VarValues[i] = "not declared";
    return store;
}

// Splits on CR LF only, so a lone LF stays inside a line. A trailing piece without CR LF is
// dropped from the result and recorded as a non-fatal test failure. Empty text gives no lines and
// no failure.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // `start` moves past the two-character terminator each time; the loop stops when no further CR
    // LF is found.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text does not end with CR LF";
    return lines;
}

// The inverse of SplitLines: every line, including the last, gets CR LF. An empty vector gives an
// empty string, and {"a", ""} gives "a\r\n\r\n".
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Line numbers in the cases refer to the example file's lines, counted from 1.
std::vector<TDamage> DamagedFiles() {
    const std::vector<std::string> example = SplitLines(ExampleText());
    // The example with its line `line` (1-based) replaced by `with`.
    const auto replaced = [&](int line, std::vector<std::string> with) {
        std::vector<std::string> lines(example.begin(), example.begin() + line - 1);
        lines.insert(lines.end(), with.begin(), with.end());
        lines.insert(lines.end(), example.begin() + line, example.end());
        return JoinLines(lines);
    };
    std::vector<std::string> tooManyVars;
    for (int i = 1; i <= MaxVars + 1; ++i)
        tooManyVars.push_back("v" + std::to_string(i) + ":int=" + std::to_string(i));
    tooManyVars.push_back("END_VALUES");

    // Each entry is {What, Text, Line, Expected}. The cases that run out of lines name the line
    // after the last one: 1 for the empty file, 3 for the two-line text, and 96 for the 95-line
    // example whose end marker never comes.
    return {
        {"empty file", "", 1, "файл обрывается"},
        {"not a model file", "just some text\r\nin two lines\r\n", 3, "файл обрывается"},
        {"Items is no number", replaced(3, {"Items:two"}), 3, "число узлов"},
        {"Free level is empty", replaced(4, {"Free level:"}), 4, "номер свободного уровня"},
        {"node number is no number", replaced(24, {"Item Number:one"}), 24, "Item Number"},
        {"END_GRAPH is misspelt", replaced(71, {"END_GRAF"}), 71, "END_GRAPH"},
        {"node number 0", replaced(24, {"Item Number:0"}), 24, "от 1 до 1000"},
        {"node number above the table", replaced(24, {"Item Number:1001"}), 24, "от 1 до 1000"},
        {"node numbers repeat", replaced(48, {"Item Number:1"}), 48, "больше 1"},
        {"level is no number", replaced(26, {"Level:x"}), 26, "номер уровня"},
        {"sublevel input without a comma", replaced(28, {"Sublevel input/output:0"}), 28,
         "через запятую"},
        {"sublevel input outside the table", replaced(28, {"Sublevel input/output:5000,0"}), 28,
         "от 0 до 1000"},
        {"sublevel output negative", replaced(28, {"Sublevel input/output:0,-1"}), 28,
         "от 0 до 1000"},
        {"kind is no code", replaced(35, {"XY"}), 35, "код вида узла"},
        {"kind in lower case", replaced(35, {"ag"}), 35, "код вида узла"},
        {"centre without a comma", replaced(36, {"100 60"}), 36, "координаты узла"},
        {"centre is no number", replaced(36, {"100,6O"}), 36, "координаты узла"},
        {"centre above the 32-bit range", replaced(36, {"2147483648,0"}), 36, "координаты узла"},
        {"centre below the 32-bit range", replaced(36, {"0,-2147483649"}), 36, "координаты узла"},
        {"centre with a plus sign", replaced(36, {"+5,0"}), 36, "координаты узла"},
        {"centre with a bare minus", replaced(36, {"5,-"}), 36, "координаты узла"},
        {"link target is no number", replaced(40, {"2,b,"}), 40, "номеров узлов"},
        {"link target 0", replaced(40, {"0,"}), 40, "от 1 до 1000"},
        {"link target above the table", replaced(40, {"1001,"}), 40, "от 1 до 1000"},
        {"ten output links", replaced(40, {"2,2,2,2,2,2,2,2,2,2,"}), 40, "девяти"},
        {"ten input links", replaced(62, {"1,1,1,1,1,1,1,1,1,1,"}), 62, "девяти"},
        {"half a bend point", replaced(42, {"100,"}), 42, "пары координат"},
        {"bend point without its comma", replaced(44, {"100,140"}), 44, "пары координат"},
        {"variable without a colon", replaced(74, {"count=5", "END_VALUES"}), 74,
         "имя:тип=значение"},
        {"201 variables", replaced(74, tooManyVars), 74 + MaxVars, "не больше 200"},
        {"equals sign in a variable name", replaced(74, {"b=c:int=d", "END_VALUES"}), 74,
         "с именем без «=»"},
        {"text of a node the graph does not name", replaced(84, {"Global_C_Source for node:3"}), 84,
         "названного в графе"},
        {"text of node 999", replaced(84, {"Global_C_Source for node:999"}), 84,
         "названного в графе"},
        {"text of no node number", replaced(77, {"Global_C_Source for node:"}), 77,
         "Global_C_Source for node:"},
        {"link text past the last output", replaced(80, {"Ifs_C_Source for link:3"}), 80,
         "от 2 до 2"},
        {"link text at position 1", replaced(80, {"Ifs_C_Source for link:1"}), 80, "от 2 до 2"},
        {"link text at position 11", replaced(80, {"Ifs_C_Source for link:11"}), 80, "от 2 до 2"},
        {"link text of a node without outputs",
         replaced(87, {"Ifs_C_Source for link:2", "End_Of_Ifs_Source", "End_Of_Node_Ifs_Sources"}),
         87, "нет выходных ссылок"},
        {"end marker never comes", replaced(92, {"End_Of_ModelForward"}), 96,
         "End_Of_ModelForward_C_Source"},
        {"last line is not END_ALL", replaced(95, {"END"}), 95, "END_ALL"},
    };
}

} // namespace korvald::test
