/*
 * Tests reading KGF model files: the example text reads to the example store, and variants made by
 * replacing numbered lines of it show what the reader accepts and how it reads it. Further tests
 * cover node numbers that leave slots free, variable lines, progress calls, a node in slot 999,
 * loading the graph alone and a missing file. Example builds a variant from 1-based line
 * replacements, where one replacement may hold several lines joined with CR LF, and Loaded parses
 * a text while expecting success.
 */
#include "base/cp1251.h"
#include "model/variables.h"
#include "modelfile/kgf_file.h"
#include "modelfile/kgf_test_models.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace korvald {
namespace {

using test::W;

// The example file with some of its lines (1-based) replaced.
std::string Example(std::vector<std::pair<int, std::string>> changes) {
    // Splitting the example into lines lets each change address a line by number; JoinLines puts
    // the text back together for the reader.
    std::vector<std::string> lines = test::SplitLines(test::ExampleText());
    for (const auto& [line, text] : changes)
        lines[line - 1] = text;
    return test::JoinLines(lines);
}

// The example with its two nodes numbered 3 and 7.
std::string NodesThreeAndSeven() {
    return Example({{24, "Item Number:3"},
                    {40, "7,"},
                    {48, "Item Number:7"},
                    {62, "3,"},
                    {77, "Global_C_Source for node:3"},
                    {84, "Global_C_Source for node:7"}});
}

// A failed parse is reported, but the model is still returned, so the comparison that follows
// fails as well.
TModel Loaded(const std::string& text) {
    TModel model;
    const TFileResult result = ParseKGF(text, model);
    EXPECT_TRUE(result) << Cp1251ToUtf8(result.Message);
    return model;
}

TEST(KgfReader, ReadsTheExample) {
    const TModel store = Loaded(test::ExampleText());
    EXPECT_EQ(store, test::ExampleStore());
    // TopNumber is one past the highest node number, 2.
    EXPECT_EQ(store.TopNumber, 3);
    EXPECT_EQ(store[1].Kind, ItemKind::AG);
    EXPECT_EQ(store[2].InXY2[2], (TPoint{100, 140}));
}

// Lines that differ from what the writer writes but stay within the format.
struct TAccepted {
    std::string What;
    std::string Text;
    std::function<void(TModel&)> Expect; // turns the example store into the expected one
};

TEST(KgfReader, AcceptsWhatTheFormatAllows) {
    const std::string name40(40, 'N');
    const std::string cyrillic = W("Очень длинное условие перехода, длиннее пятидесяти знаков");
    std::string lfOnly = test::ExampleText();
    // Dropping every CR gives the same file with LF line ends.
    std::erase(lfOnly, '\r');
    // Fields are read by position, so label words are not matched; only four digits of a number
    // are read (123456 and 12345 give 1234); texts are cut to their widths (model name 255, node
    // name and parameter 30, condition 50); and coordinates span the whole int32 range.
    const TAccepted cases[] = {
        {"another version text", Example({{1, "Korvald Graph-File. Version 9.999"}}), {}},
        {"LF line ends", lfOnly, {}},
        {"labels read by position", Example({{24, "Xtem Numbxr:1"}, {26, "Lxvel:1"}}), {}},
        {"numbers of four digits at most",
         Example({{4, "Free level:123456"}, {26, "Level:12345"}, {27, "Sublevel:0000"}}),
         [](TModel& s) {
             s.FreeLevel = 1234;
             s[1].Level = 1234;
         }},
        {"text after the last comma of a list", Example({{40, "2,7"}, {62, "1,x"}}), {}},
        {"more bend points than links", Example({{42, "100,100,5,5,"}, {66, "1,2,"}}), {}},
        {"texts cut to their widths",
         Example({{2, "Model name:" + std::string(300, 'm')},
                  {25, name40},
                  {29, std::string(31, 'p')},
                  {46, cyrillic}}),
         [&](TModel& s) {
             s.ModelName = std::string(255, 'm');
             s[1].Name = name40.substr(0, 30);
             s[1].Params[1] = std::string(30, 'p');
             s[1].Conditions[2] = cyrillic.substr(0, 50);
         }},
        {"coordinates of any size", Example({{36, "-20,1500"}, {60, "2147483647,-2147483648"}}),
         [](TModel& s) {
             s[1].X = -20;
             s[1].Y = 1500;
             s[2].X = std::numeric_limits<std::int32_t>::max();
             s[2].Y = std::numeric_limits<std::int32_t>::min();
         }},
        {"a link to a slot that holds no node", Example({{40, "500,"}}),
         [](TModel& s) {
             // The link to empty slot 500 is kept as written.
             s[1].OutLinks[2] = 500;
             // The link that node 2 still lists has no output side left to copy from.
             s[2].InXY1[2] = {};
             s[2].InXY2[2] = {};
         }},
        {"a text's lines ended by LF or CR LF, a CR inside a line kept",
         Example({{85, "one\ntwo\r\nthr\ree\n\r\nCLCODE"}}),
         [](TModel& s) {
             // Lines end at LF or CR LF, a lone CR stays inside its line, an empty line is kept,
             // and CLCODE ends the global text.
             s.ItemTexts[2].GlobalSource = TTextList{"one", "two", "thr\ree", ""};
         }},
        {"a node without a text block",
         Example({{84, "END_LOCAL"},
                  {85, ""},
                  {86, "ModelForward_C_Source"},
                  {87, "End_Of_ModelForward_C_Source"},
                  {88, "ModelBegin_C_Source"},
                  {89, "End_Of_ModelBegin_C_Source"},
                  {90, "END_ALL"}}),
         {}},
    };
    // Each case starts from the example store, changed by Expect where the variant reads
    // differently.
    for (const TAccepted& c : cases) {
        TModel expected = test::ExampleStore();
        if (c.Expect)
            c.Expect(expected);
        EXPECT_EQ(Loaded(c.Text), expected) << c.What;
    }
}

TEST(KgfReader, SlotsBetweenNodeNumbersStayFree) {
    // Nodes 3 and 7 keep their numbers as slots, every other slot from 1 to MaxSlot stays free,
    // TopNumber is 8, and node 7 keeps the link geometry it had as node 2.
    const TModel store = Loaded(NodesThreeAndSeven());
    EXPECT_EQ(store.TopNumber, 8);
    for (int n = 1; n <= MaxSlot; ++n)
        EXPECT_EQ(store.IsNode(n), n == 3 || n == 7) << n;
    EXPECT_EQ(store.ItemUsed[7], FlagOn);
    EXPECT_EQ(store[7].InXY1[2], (TPoint{100, 100}));
}

TEST(KgfReader, VariableLines) {
    const TModel store =
        Loaded(Example({{74, "x:long=5\r\nv:float=not declared\r\n"
                             "a_name_longer_than_twenty:int=123456789012345678901234\r\n"
                             "END_VALUES"}}));
    ASSERT_EQ(store.VarCount, 3);
    EXPECT_EQ(store.VarNames[1], "x");
    EXPECT_EQ(store.VarKinds[1], VarInt); // an unknown kind word reads as int
    EXPECT_EQ(store.VarValues[1], "5");
    // "float" reads as kind 1.
    EXPECT_EQ(store.VarKinds[2], 1);
    EXPECT_EQ(store.VarValues[2], "not declared");
    // Both the name and the value are cut to 20 characters.
    EXPECT_EQ(store.VarNames[3], "a_name_longer_than_t");
    EXPECT_EQ(store.VarValues[3], "12345678901234567890");
}

// Positions count the nodes read, so the bar ends full whatever their numbers; once the file
// is read it ends full even when "Items:" said something else.
TEST(KgfReader, ProgressEndsFull) {
    using TCalls = std::vector<std::pair<int, int>>; // (min, max) of a range, (-1, position)
    // Two nodes numbered 3 and 7 give a range of 0 to 2, positions 1 and 2, then a last position
    // 2. When Items: says 5, the range is set again to 0 to 2 after reading, so the bar ends full.
    // An empty model sets 0 to 0, then 0 to 1 with position 1.
    const std::pair<std::string, TCalls> cases[] = {
        {NodesThreeAndSeven(), {{0, 2}, {-1, 1}, {-1, 2}, {-1, 2}}},
        {Example({{3, "Items:5"}}), {{0, 5}, {-1, 1}, {-1, 2}, {0, 2}, {-1, 2}}},
        {KGFText(NewModel(0)), {{0, 0}, {0, 1}, {-1, 1}}},
    };
    for (const auto& [text, expected] : cases) {
        TCalls calls;
        const TProgress progress{[&](int min, int max) { calls.emplace_back(min, max); },
                                 [&](int position) { calls.emplace_back(-1, position); }};
        TModel store = TModel();
        ASSERT_TRUE(ParseKGF(text, store, progress));
        EXPECT_EQ(calls, expected);
    }
}

// 999 means "no node" everywhere else, so a node in that slot (which another program may have
// made) moves to slot 1000 with every reference to it, and the user is told.
TEST(KgfReader, NodeInSlot999MovesTo1000) {
    const std::string text = Example({{27, "Sublevel:10"},
                                      {28, "Sublevel input/output:999,999"},
                                      {35, "P"},
                                      {40, "999,"},
                                      {48, "Item Number:999"},
                                      {50, "Level:10"},
                                      {84, "Global_C_Source for node:999"},
                                      {85, "a text\r\nCLCODE"}});
    TModel store = TModel();
    const TFileResult result = ParseKGF(text, store);
    ASSERT_TRUE(result) << Cp1251ToUtf8(result.Message);
    // The parse succeeds and gives a notice naming the move from 999 to 1000.
    EXPECT_NE(Cp1251ToUtf8(result.Notice).find("узел 999 получил номер 1000"), std::string::npos);
    EXPECT_FALSE(store.IsNode(NoNode));
    EXPECT_EQ(store.ItemUsed[NoNode], 0);
    ASSERT_TRUE(store.IsNode(MaxSlot));
    // The node and every reference to it (node 1's link, sublevel input and output, and the node's
    // text) now use MaxSlot, and slot NoNode holds nothing.
    EXPECT_EQ(store.TopNumber, MaxSlot + 1);
    EXPECT_EQ(store[MaxSlot].Name, "Object 2");
    EXPECT_EQ(store[MaxSlot].InLinks[2], 1);
    EXPECT_EQ(store[MaxSlot].InXY1[2], (TPoint{100, 100}));
    EXPECT_EQ(store[1].OutLinks[2], MaxSlot);
    EXPECT_EQ(store[1].SubInput, MaxSlot);
    EXPECT_EQ(store[1].SubOutput, MaxSlot);
    EXPECT_EQ(store.ItemTexts[MaxSlot].GlobalSource, (TTextList{"a text"}));

    // Saved, it reads back the same, with nothing more to tell.
    TModel again = TModel();
    const TFileResult reread = ParseKGF(KGFText(store), again);
    EXPECT_TRUE(reread);
    EXPECT_EQ(reread.Notice, "");
    EXPECT_EQ(again, store);

    // Slot 1000 taken as well: refused at the line of node 1000, nothing read.
    const std::string both = Example({{24, "Item Number:999"},
                                      {40, "1000,"},
                                      {48, "Item Number:1000"},
                                      {62, "999,"},
                                      {77, "Global_C_Source for node:999"},
                                      {84, "Global_C_Source for node:1000"}});
    TModel untouched = TModel();
    const TFileResult refused = ParseKGF(both, untouched);
    EXPECT_EQ(refused.Status, TFileStatus::Damaged);
    EXPECT_EQ(Cp1251ToUtf8(refused.Message).rfind("Строка 48: ожидался номер узла меньше 1000", 0),
              0u)
        << Cp1251ToUtf8(refused.Message);
    EXPECT_EQ(untouched, TModel());
}

// The graph alone is the whole model less its parameters, conditions and program texts: the
// lists stay as a node made in the editor has them, empty.
TEST(KgfReader, GraphAloneLeavesOutParametersConditionsAndTexts) {
    test::TTempDir dir;
    const std::string path = dir.File("rich.kgf");
    // Saved and loaded in full, RichStore must give RichStoreAsLoaded.
    ASSERT_TRUE(SaveKGFFile(test::RichStore(), path));
    const TLoadedModel all = LoadKGFModel(path);
    ASSERT_TRUE(all.Result) << Cp1251ToUtf8(all.Result.Message);
    EXPECT_EQ(all.Model, test::RichStoreAsLoaded());
    const TLoadedModel graph = LoadKGFModel(path, TKgfKeep::Graph);
    ASSERT_TRUE(graph.Result) << Cp1251ToUtf8(graph.Result.Message);

    // The expected graph-only model is the full one with both model texts, every node's parameters
    // and conditions and the lines of its texts cleared; link text lists that are absent stay
    // absent.
    TModel expected = all.Model;
    expected.ModelForward.clear();
    expected.ModelBegin.clear();
    int withTexts = 0;
    for (int n = 1; n <= MaxSlot; ++n) {
        if (!expected.IsNode(n))
            continue;
        TItemRec& rec = expected[n];
        rec.Params = {};
        rec.Conditions = {};
        TItemTexts& texts = expected.ItemTexts[n];
        withTexts += !texts.GlobalSource->empty() || !texts.ClCode->empty();
        texts.GlobalSource->clear();
        texts.ClCode->clear();
        for (auto& lines : texts.LinkSources)
            if (lines)
                lines->clear();
    }
    // At least one node had texts, so the graph-only load really left something out.
    ASSERT_GT(withTexts, 0);
    EXPECT_EQ(graph.Model, expected);
}

TEST(KgfReader, MissingFileIsAnInputOutputError) {
    test::TTempDir dir;
    const std::string path = dir.File("missing.kgf");
    TModel store = TModel();
    const TFileResult result = LoadKGFFile(path, store);
    EXPECT_EQ(result.Status, TFileStatus::IoError);
    EXPECT_NE(result.Message.find(path), std::string::npos);
    // A directory given as the path is an input/output failure too.
    EXPECT_EQ(LoadKGFFile(dir.Path().string(), store).Status, TFileStatus::IoError);
    // The failed loads left the model as it was.
    EXPECT_EQ(store, TModel());
    const TLoadedModel loaded = LoadKGFModel(path);
    EXPECT_EQ(loaded.Result.Status, TFileStatus::IoError);
    EXPECT_EQ(loaded.Model, TModel());
}

} // namespace
} // namespace korvald
