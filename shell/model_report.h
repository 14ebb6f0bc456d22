#pragma once

#include "model/settings.h"
#include "model/store.h"

#include <optional>
#include <string>

namespace korvald {

// What a report shows beside the model itself.
struct TReportOptions {
    // The model file's name as the report gives it (the system's UTF-8; a path is cut to its
    // last part); empty for a model that has no file.
    std::string FileName;
    // A picture of each level, at the settings' scale, colours and names.
    bool Pictures = true;
    // The level the report is about, with the levels under it; none for the whole model.
    std::optional<int> Level;
};

// The whole model as one self-contained HTML page in UTF-8, for people who do not run the
// constructor: its name and file, the counts, a table of contents, the hierarchy of levels, the
// start and end options under the captions of their dialogs, the variables with the nodes that
// use them, then level by level in the order of the level tree the level's picture (each figure
// a link to its node) and a section per node in slot order, and last the graph check's
// findings. Its style is inline, it needs no script and refers to nothing outside itself, and
// each level starts a printed page. The same model gives the same bytes.
std::string ModelReport(const TModel& model, const TSettings& settings,
                        const TReportOptions& options);

} // namespace korvald
