/*
 * Checks the KGF writer and round trips through the reader. KGFText of ExampleStore must match the
 * example file byte for byte, and a model without nodes must still write its block markers and
 * parse back. A node with three outputs is compared line by line, along with variables with and
 * without values and the order of progress reports. Round-trip tests save, parse or load the
 * writer's text and compare whole models. They cover input bend points being rebuilt from the
 * output side and one block's end marker being read as plain text inside another block.
 */
#include "base/cp1251.h"
#include "model/links.h"
#include "modelfile/kgf_file.h"
#include "modelfile/kgf_test_models.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvald {
namespace {

using test::SplitLines;

// Every progress report of an operation, in order: {min, max} for the range, {-1, position}.
struct TProgressLog {
    // A range report is stored as {min, max}, and a position report as {-1, position}, so both
    // kinds fit one ordered list.
    std::vector<std::pair<int, int>> Calls;
    TProgress Progress{[this](int min, int max) { Calls.emplace_back(min, max); },
                       [this](int position) { Calls.emplace_back(-1, position); }};
};

// Returns lines from the first `first` through the first `last` after it, inclusive. If `last` is
// missing the slice runs to the end; if `first` is missing it is empty.
std::vector<std::string> LinesBetween(const std::vector<std::string>& lines,
                                      const std::string& first, const std::string& last) {
    const auto begin = std::find(lines.begin(), lines.end(), first);
    const auto end = std::find(begin, lines.end(), last);
    return {begin, end == lines.end() ? end : end + 1};
}

TEST(KgfWriter, WritesTheExampleByteForByte) {
    EXPECT_EQ(KGFText(test::ExampleStore()), test::ExampleText());
}

TEST(KgfWriter, ModelWithoutNodes) {
    TModel store = NewModel(100);
    const std::vector<std::string> lines = SplitLines(KGFText(store));
    // The third line of the file carries the node count.
    EXPECT_EQ(lines[2], "Items:0");
    EXPECT_EQ(LinesBetween(lines, "BEGIN", "END_GRAPH"),
              (std::vector<std::string>{"BEGIN", "END_GRAPH"}));
    EXPECT_EQ(LinesBetween(lines, "C_SOURCE_BEGIN", "END_LOCAL"),
              (std::vector<std::string>{"C_SOURCE_BEGIN", "END_LOCAL"}));
    // Parses into the same store it was written from; TopNumber 1 shows that parsing an empty
    // graph leaves no slot in use.
    ASSERT_TRUE(ParseKGF(KGFText(store), store));
    EXPECT_EQ(store.TopNumber, 1);
    EXPECT_EQ(CountItems(store), 0);
}

// A CR node 1 at (-20, 1500) and T nodes 2 to 4 at x = 20, 60 and 100.
TEST(KgfWriter, ThreeOutputLinks) {
    TModel store = NewModel(0);
    TEdit edit(store);
    for (int i = 0; i < 4; ++i) {
        TNewNode node;
        node.Kind = i == 0 ? ItemKind::CR : ItemKind::T;
        node.X = -20 + 40 * i;
        node.Y = 1500;
        MakeNode(edit, 0, node);
    }
    for (int t = 2; t <= 4; ++t) {
        // Bend points depend on the target, so each can be found in place: for t = 3 they are (3,
        // -3) and (30, -30).
        ASSERT_EQ(AddLink(edit, 1, t, {t, -t}, {10 * t, -10 * t}), "");
        // Links are added in the order 2, 3, 4 to node 1's list, which starts at slot 2, so each
        // slot number equals its target's number.
        store[1].Conditions[t] = "c" + std::to_string(t);
        store.ItemTexts[1].LinkSources[t] = TTextList{"text " + std::to_string(t)};
    }
    const std::vector<std::string> lines = SplitLines(KGFText(store));
    const auto block = std::find(lines.begin(), lines.end(), "Item Number:1");
    // The 26 lines run from the node header through the blank line after the last condition.
    EXPECT_EQ(std::vector<std::string>(block, block + 26),
              (std::vector<std::string>{"Item Number:1",
                                        "Object 1",
                                        "Level:1",
                                        "Sublevel:0",
                                        "Sublevel input/output:0,0",
                                        "none",
                                        "none",
                                        "none",
                                        "none",
                                        "none",
                                        "none",
                                        "CR",
                                        "-20,1500",
                                        "Links from:",
                                        "",
                                        "Links to:",
                                        "2,3,4,",
                                        "Links_to_arrows XY1:",
                                        "2,-2,3,-3,4,-4,",
                                        "Links_to_arrows XY2:",
                                        "20,-20,30,-30,40,-40,",
                                        "Conditions:",
                                        "c2",
                                        "c3",
                                        "c4",
                                        ""}));
    // A node with no global source still gets its block with a CLCODE line; the link blocks follow
    // in slot order.
    EXPECT_EQ(LinesBetween(lines, "Global_C_Source for node:1", "End_Of_Node_Ifs_Sources"),
              (std::vector<std::string>{"Global_C_Source for node:1", "CLCODE",
                                        "End_Of_Global_C_Source", "Ifs_C_Source for link:2",
                                        "text 2", "End_Of_Ifs_Source", "Ifs_C_Source for link:3",
                                        "text 3", "End_Of_Ifs_Source", "Ifs_C_Source for link:4",
                                        "text 4", "End_Of_Ifs_Source", "End_Of_Node_Ifs_Sources"}));
}

// Kind 0 (left unset for count) is written as int, and a name with no value gets "not declared".
TEST(KgfWriter, VariablesWithAndWithoutValue) {
    TModel store = NewModel(0);
    store.VarCount = 3;
    store.VarNames[1] = "count";
    store.VarNames[2] = "rate";
    store.VarKinds[2] = 1;
    store.VarValues[2] = "0.5";
    store.VarNames[3] = test::W("сумма");
    store.VarKinds[3] = 2;
    store.VarValues[3] = "-1e3";
    EXPECT_EQ(LinesBetween(SplitLines(KGFText(store)), "BEGIN_VALUES", "END_VALUES"),
              (std::vector<std::string>{"BEGIN_VALUES", "count:int=not declared", "rate:float=0.5",
                                        test::W("сумма:double=-1e3"), "END_VALUES"}));
}

// One range report {0, TopNumber + 4} comes first, then one position for each occupied slot below
// TopNumber in ascending order, then TopNumber + 2, + 3 and + 4; TopNumber + 1 is never reported.
TEST(KgfWriter, ReportsProgressPerNodeAndPart) {
    const TModel store = test::RichStore();
    TProgressLog log;
    KGFText(store, log.Progress);
    std::vector<std::pair<int, int>> expected{{0, store.TopNumber + 4}};
    for (int n = 1; n < store.TopNumber; ++n)
        if (store.IsNode(n))
            expected.emplace_back(-1, n);
    for (int step : {2, 3, 4})
        expected.emplace_back(-1, store.TopNumber + step);
    EXPECT_EQ(log.Calls, expected);
}

// An empty KGFProblem result means the writer has no objection to the model.
TEST(KgfRoundTrip, RichModelComesBackWhole) {
    test::TTempDir dir;
    const std::string path = dir.File("rich.kgf");
    const TModel saved = test::RichStore();
    ASSERT_EQ(KGFProblem(saved), "");
    ASSERT_TRUE(SaveKGFFile(saved, path));
    TModel loaded;
    const TFileResult result = LoadKGFFile(path, loaded);
    ASSERT_TRUE(result) << Cp1251ToUtf8(result.Message);
    // The loaded model differs from the saved one only in its empty variable values, and writing
    // it again gives the saved bytes, so "not declared" and an empty value are written alike.
    EXPECT_EQ(loaded, test::RichStoreAsLoaded());
    EXPECT_NE(loaded, saved) << "empty values should read as \"not declared\"";
    EXPECT_EQ(KGFText(loaded), test::ReadBytes(path));
    // One past the node renumbered into the last slot.
    EXPECT_EQ(loaded.TopNumber, MaxSlot + 1);
}

// The input-side bend points on node 2 are set to values that do not match; parsing must replace
// them with node 1's output points (100, 100) and (100, 140).
TEST(KgfRoundTrip, InputBendPointsAreRebuiltFromTheOutputSide) {
    TModel store = test::ExampleStore();
    store[2].InXY1[2] = {7, 7};
    store[2].InXY2[2] = {8, 8};
    ASSERT_TRUE(ParseKGF(KGFText(store), store));
    EXPECT_EQ(store[2].InXY1[2], (TPoint{100, 100}));
    EXPECT_EQ(store[2].InXY2[2], (TPoint{100, 140}));
}

// Every block's end marker and END_ALL appear as lines inside other blocks, and the variable value
// holds both "=" and ":"; the model must still parse back equal.
TEST(KgfRoundTrip, BlockMarkersOfOtherBlocksAreOrdinaryText) {
    TModel store = test::ExampleStore();
    store.ItemTexts[1].GlobalSource = TTextList{"End_Of_Global_C_Source", "END_LOCAL", ""};
    store.ItemTexts[1].ClCode = TTextList{"CLCODE", "End_Of_Node_Ifs_Sources"};
    store.ItemTexts[1].LinkSources[2] = TTextList{"End_Of_Global_C_Source", "END_ALL"};
    store.ModelForward = {"End_Of_ModelBegin_C_Source"};
    store.ModelBegin = {"End_Of_ModelForward_C_Source", "END_ALL"};
    store.VarCount = 1;
    store.VarNames[1] = "x";
    store.VarValues[1] = "a=b:c";
    ASSERT_EQ(KGFProblem(store), "");
    TModel loaded;
    ASSERT_TRUE(ParseKGF(KGFText(store), loaded));
    EXPECT_EQ(loaded, store);
}

} // namespace
} // namespace korvald
