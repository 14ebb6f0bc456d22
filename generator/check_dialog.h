#pragma once

#include "base/question_port.h"
#include "generator/checks.h"

namespace korvald {

// The check report window: each time it comes up it checks the graph again and shows the
// report, one message a line.
class TCheckDialog : public TDialog {
public:
    explicit TCheckDialog(const TModel& model) : Model(model) {}

    void Activate() override { Report = CheckGraph(Model); }

    TCheckReport Report;

private:
    const TModel& Model;
};

} // namespace korvald
