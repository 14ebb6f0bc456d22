/*
 * Checks that VariableUsers gives, for each variable number, the nodes whose program texts name
 * that variable as a whole identifier, and that node names do not count.
 */
#include "model/variable_users.h"

#include "generator/model_builder.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

// Whether a node whose first parameter is the text uses the variable "count".
TEST(VariableUsers, AVariableIsUsedAsAWholeIdentifier) {
    // A hit needs the name in the same case with no letter, digit or underscore beside it;
    // Cyrillic letters before it also block it, while a quoted "count" still counts.
    const struct {
        const char* Text;
        bool Uses;
    } cases[] = {
        {"count", true},       {"t->count", true}, {"count+1", true},    {"f(count)", true},
        {"(count)", true},     {"count_2", false}, {"xcount", false},    {"count2", false},
        {"counter", false},    {"COUNT", false},   {"счётcount", false}, {"\"count\"", true},
        {"Count count", true}, {"", false},
    };
    for (const auto& c : cases) {
        test::TModelBuilder b;
        b.Node(1, ItemKind::Q, "Q");
        b.Params(1, {c.Text});
        b.Model.VarCount = 1;
        b.Model.VarNames[1] = "count";
        // The result is indexed by variable number, and node 1 is the only candidate.
        EXPECT_EQ(VariableUsers(b.Model)[1], c.Uses ? std::vector<int>{1} : std::vector<int>{})
            << c.Text;
    }
}

TEST(VariableUsers, EveryProgramTextOfANodeCountsOnceAndNamesDoNot) {
    test::TModelBuilder b;
    b.Node(3, ItemKind::Q, "count");
    b.Node(5, ItemKind::S, "S");
    b.Node(7, ItemKind::T, "T");
    b.Node(8, ItemKind::Q, "Q");
    b.Node(9, ItemKind::Q, "Q");
    b.Node(10, ItemKind::Q, "Q");
    b.Link(5, 7, "count > 1"); // a condition
    b.LinkSource(5, FirstLinkPos, {"count++;"});
    b.Link(8, 7);
    b.LinkSource(8, FirstLinkPos, {"", "total = 0;"}); // a link text, on its second line
    b.GlobalSource(9, {"int x = total;"});
    b.ClCode(10, {"total += count;"});
    b.Model.VarCount = 4;
    b.Model.VarNames[1] = "count";
    b.Model.VarNames[2] = "total";
    b.Model.VarNames[3] = "";
    b.Model.VarNames[4] = "count"; // a name given twice
    // Node 5 names count in both its condition and its link text but is listed once, node 3's name
    // is ignored, variable 3's empty name matches nothing, and variable 4 gets the same list as
    // the name it repeats.
    const std::vector<std::vector<int>> users = VariableUsers(b.Model);
    ASSERT_EQ(users.size(), 5U);
    EXPECT_EQ(users[1], (std::vector<int>{5, 10}));
    EXPECT_EQ(users[2], (std::vector<int>{8, 9, 10}));
    EXPECT_TRUE(users[3].empty());
    EXPECT_EQ(users[4], users[1]);
}

} // namespace
} // namespace korvald
