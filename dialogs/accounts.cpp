/*
 * Each activation rebuilds the list from scratch: every slot holding an SND node, in ascending
 * slot number.
 */
#include "dialogs/accounts.h"

namespace korvald {

void TAccountsDialog::Activate() {
    Lines.clear();
    for (int n = 1; n <= LastSlot(Model); ++n)
        if (Model.IsNode(n) && Model[n].Kind == ItemKind::SND)
            Lines.push_back(std::to_string(n) + ": " + Model[n].Name);
}

} // namespace korvald
