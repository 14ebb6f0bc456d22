#pragma once

#include "base/file_result.h"
#include "base/progress.h"
#include "model/store.h"

#include <string>

namespace korvald {

// The whole simulation program of the model: Windows-1251, every line ended by CR LF. Progress
// runs over 0 .. TopNumber: one position per node in use, then TopNumber when the text is done.
std::string ProgramText(const TModel& model, const TProgress& progress = {});

// The statement of node n as the program writes it: naming its successor itself, or "fw" where
// branch lines before it choose the successor; empty for a P node, which has none.
std::string ProgramStatement(const TModel& model, int n);

// Writes the program to `path`, replacing any file of that name only once it is whole.
TFileResult MakeKRVFile(const TModel& model, const std::string& path,
                        const TProgress& progress = {});

} // namespace korvald
