// The node search by number and by name and kind, its result lines, and its results following
// the model.
#include "generator/model_builder.h"
#include "shell/node_search.h"

#include <gtest/gtest.h>

using namespace korvald;
using namespace korvald::test;

namespace {

// Three nodes whose names differ in case and letters: 3 and 12 both hold "ank", but only 3 holds
// "Bank" with a capital, and only node 5 is of kind S. The cases below rely on these differences.
TModel Sample() {
    TModelBuilder b;
    b.Node(3, ItemKind::Q, "Bank queue");
    b.Node(5, ItemKind::S, "Teller", 10);
    b.Node(12, ItemKind::Q, "bank office", 2);
    return b.Model;
}

// One case: the query, the node numbers Results must then hold in order, and the UTF-8 error Go
// must return, empty on success. As the cases use it, the query's first field picks search by
// number, the second is the number's text, the third the name part and the fourth a kind, left
// empty for any kind.
struct TSearchCase {
    const char* Title;
    TNodeSearch::TQuery Query;
    std::vector<int> Found;
    const char* Error;
};

} // namespace

TEST(NodeSearch, FindsByNumberOrByNameAndKind) {
    const TModel model = Sample();
    const TSearchCase cases[] = {
        {"a number in use", {true, "5", "", {}}, {5}, ""},
        {"an empty number", {true, "", "", {}}, {}, "Значение надо указывать!!!."},
        {"a text that is no number", {true, "five", "", {}}, {}, "Значение надо указывать!!!."},
        {"an unused number", {true, "77", "", {}}, {}, ""},
        {"no name and no kind", {false, "", "", {}}, {3, 5, 12}, ""},
        {"a name part, case-sensitive", {false, "", "ank", {}}, {3, 12}, ""},
        {"a capital letter", {false, "", "Bank", {}}, {3}, ""},
        {"a kind alone", {false, "", "", ItemKind::S}, {5}, ""},
        {"a name and a kind", {false, "", "e", ItemKind::Q}, {3, 12}, ""},
        {"a name no node has", {false, "", "teller", {}}, {}, ""},
    };
    // Each case gets a fresh search, so results from one case cannot carry into the next. Go's
    // error is compared after W because it comes back in the model's code page.
    for (const TSearchCase& c : cases) {
        TNodeSearch search;
        EXPECT_EQ(search.Go(model, c.Query), W(c.Error)) << c.Title;
        EXPECT_EQ(search.Results(), c.Found) << c.Title;
    }
}

// The name part is searched as typed: Cyrillic finds Cyrillic, and a character that no name can
// hold finds nothing rather than the names that hold a question mark.
TEST(NodeSearch, NamePartAsTyped) {
    TModelBuilder b;
    b.Node(1, ItemKind::Q, "Касса?");
    b.Node(2, ItemKind::S, "Касса");
    const TModel model = b.Model;
    const struct {
        const char* Name;
        std::vector<int> Found;
    } cases[] = {{"Касса", {1, 2}}, {"Касса?", {1}}, {"Касса✓", {}}, {"é", {}}};
    for (const auto& c : cases) {
        TNodeSearch search;
        EXPECT_EQ(search.Go(model, {false, "", c.Name, {}}), "") << c.Name;
        EXPECT_EQ(search.Results(), c.Found) << c.Name;
    }
}

// As the cases show, LineNode takes the number before the first colon. A name holding colons still
// yields 7, and a line without a colon yields nullopt.
TEST(NodeSearch, ResultLinesNameSlotNameAndKind) {
    const TModel model = Sample();
    EXPECT_EQ(TNodeSearch::ResultLine(model, 12), "12:bank office, Q");
    EXPECT_EQ(TNodeSearch::LineNode("12:bank office, Q"), 12);
    EXPECT_EQ(TNodeSearch::LineNode("7:a:b, S"), 7);
    EXPECT_EQ(TNodeSearch::LineNode("no colon"), std::nullopt);
}

// Repeat reruns the last query on the changed model. Node 3, renumbered to 7, still matches "ank"
// and node 12 is gone, so {3, 12} becomes {7}.
TEST(NodeSearch, RepeatingFollowsRemovedAndRenumberedNodes) {
    TModel model = Sample();
    TNodeSearch search;
    ASSERT_EQ(search.Go(model, {false, "", "ank", {}}), "");
    TEdit edit(model);
    RenumberItem(edit, 3, 7);
    EraseItem(edit, 12);
    search.Repeat(model);
    EXPECT_EQ(search.Results(), std::vector<int>{7});
}
