/*
 * Turns the model's problem findings into display lines, in the order ModelProblems returns them.
 * Each line adds the node's name, its kind code and its level's caption.
 */
#include "shell/problem_lines.h"

#include "editor/level_nav.h"
#include "generator/problems.h"

#include <map>

namespace korvald {

std::vector<TProblemLine> ProblemLines(const TModel& model) {
    const std::vector<TFinding> findings = ModelProblems(model);
    std::vector<TProblemLine> lines;
    // Most lines share a few levels: each level's caption is made once.
    std::map<int, std::string> captions;
    lines.reserve(findings.size());
    for (const TFinding& finding : findings) {
        const TItemRec& node = model[finding.Node];
        // try_emplace inserts an empty caption only for a level not seen before, and made says
        // whether to build it.
        auto [caption, made] = captions.try_emplace(finding.Level);
        if (made)
            caption->second =
                LevelCaption(model, finding.Level, FindLevelOwner(model, finding.Level));
        lines.push_back({finding, node.Name, KindToCode(node.Kind), caption->second});
    }
    return lines;
}

} // namespace korvald
