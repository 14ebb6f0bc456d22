#pragma once

#include "cli/kgf.h"

#include <sstream>
#include <string>
#include <vector>

namespace korvald::test {

// One run of the tool without a process: its exit status and what it printed.
struct TKgfRun {
    int Status;
    std::string Out;
    std::string Err;
};

inline TKgfRun Kgf(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunKgf(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace korvald::test
