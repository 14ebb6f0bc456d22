#pragma once

#include "base/question_port.h"
#include "model/store.h"

#include <string>
#include <vector>

namespace korvald {

// The chart of accounts ("План счетов"): every SND node of the model, in slot order, as
// "N: Name" (Windows-1251). It changes nothing.
class TAccountsDialog : public TDialog {
public:
    explicit TAccountsDialog(const TModel& model) : Model(model) {}

    std::vector<std::string> Lines;

    void Activate() override;

private:
    const TModel& Model;
};

} // namespace korvald
