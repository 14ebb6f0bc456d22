#include "shell/problem_lines.h"

#include "editor/level_nav.h"
#include "generator/problems.h"

namespace korvald {

std::vector<TProblemLine> ProblemLines(const TModel& model) {
    const std::vector<TFinding> findings = ModelProblems(model);
    std::vector<TProblemLine> lines;
    if (findings.empty())
        return lines;
    // The owner of each level, as FindLevelOwner names it, in one walk for all the lines.
    std::vector<int> owners(MaxLevel + 1, NoNode);
    for (int n = LastSlot(model); n >= 1; --n) {
        const TItemRec& rec = model[n];
        if (rec.Number != 0 && OpensSublevel(rec.Kind) && rec.SubLevel >= 0 &&
            rec.SubLevel <= MaxLevel)
            owners[rec.SubLevel] = n;
    }
    lines.reserve(findings.size());
    for (const TFinding& finding : findings) {
        const TItemRec& node = model[finding.Node];
        const bool known = finding.Level >= 0 && finding.Level <= MaxLevel;
        lines.push_back(
            {finding, node.Name, KindToCode(node.Kind),
             LevelCaption(model, finding.Level, known ? owners[finding.Level] : NoNode)});
    }
    return lines;
}

} // namespace korvald
