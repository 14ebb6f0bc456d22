/*
 * Checks the accounts chart. Each Activate reads the model again and lists only SND nodes of any
 * level, as "number: name" in slot order, following erasures and renumbering.
 */
#include "base/cp1251.h"
#include "dialogs/accounts.h"

#include "dialog_fixture.h"

namespace korvald {
namespace {

class Accounts : public test::TDialogTest {};

TEST_F(Accounts, ListTheSendNodesOfEveryLevelInSlotOrder) {
    TAccountsDialog chart(Model);
    chart.Activate();
    EXPECT_TRUE(chart.Lines.empty());

    Node(ItemKind::Q, 40, 40, "Очередь");
    Node(ItemKind::SND, 40, 40, "Касса");
    Node(ItemKind::SND, 40, 40, "Склад", 12);
    Node(ItemKind::SND, 40, 40, "Удален");
    Node(ItemKind::PAY, 40, 40, "Оплата");
    // Slots 1 to 5 hold the five nodes in order. Erasing 1 and 4 and moving 3 to 1 leaves Склад at
    // 1 and Касса at 2. Склад's level 12 does not hide it, and PAY is never listed.
    Change([&](TEdit& edit) {
        EraseItem(edit, 4);
        EraseItem(edit, 1);
        RenumberItem(edit, 3, 1);
    });
    chart.Activate();
    std::vector<std::string> lines;
    for (const std::string& line : chart.Lines)
        lines.push_back(Cp1251ToUtf8(line));
    EXPECT_EQ(lines, (std::vector<std::string>{"1: Склад", "2: Касса"}));
}

} // namespace
} // namespace korvald
