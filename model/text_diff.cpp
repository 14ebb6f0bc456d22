#include "model/text_diff.h"

#include <algorithm>
#include <cstddef>

namespace korvald {
namespace {

constexpr std::size_t ContextLines = 3;
// Above this many cells of the longest-common-subsequence table the middle of the two texts is
// shown as replaced whole: such texts are not read line by line anyway.
constexpr std::size_t LargestTable = 4'000'000;

struct TStep {
    char Mark;          // ' ', '-' or '+'
    std::size_t Before; // line of `before` (for ' ' and '-')
    std::size_t After;  // line of `after` (for ' ' and '+')
};

// The steps from `before` to `after` over lines [from, beforeEnd) and [from, afterEnd) that
// share nothing at either end.
void Middle(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after,
            std::size_t from, std::size_t beforeEnd, std::size_t afterEnd,
            std::vector<TStep>& steps) {
    const std::size_t n = beforeEnd - from;
    const std::size_t m = afterEnd - from;
    if ((n + 1) * (m + 1) > LargestTable) {
        for (std::size_t i = 0; i < n; ++i)
            steps.push_back({'-', from + i, from});
        for (std::size_t j = 0; j < m; ++j)
            steps.push_back({'+', from + n, from + j});
        return;
    }
    // common[i][j]: the longest common subsequence of the lines from i and from j on.
    std::vector<std::size_t> common((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& {
        return common[i * (m + 1) + j];
    };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = before[from + i] == after[from + j] ? at(i + 1, j + 1) + 1
                                                           : std::max(at(i + 1, j), at(i, j + 1));
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && before[from + i] == after[from + j]) {
            steps.push_back({' ', from + i++, from + j++});
        } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
            steps.push_back({'-', from + i++, from + j});
        } else {
            steps.push_back({'+', from + i, from + j++});
        }
    }
}

std::vector<TStep> Steps(const std::vector<std::string_view>& before,
                         const std::vector<std::string_view>& after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    std::vector<TStep> steps;
    for (std::size_t k = 0; k < head; ++k)
        steps.push_back({' ', k, k});
    Middle(before, after, head, before.size() - tail, after.size() - tail, steps);
    for (std::size_t k = tail; k-- > 0;)
        steps.push_back({' ', before.size() - 1 - k, after.size() - 1 - k});
    return steps;
}

// "start,count" of a hunk side; an empty side names the line before it, as diff does.
std::string Range(std::size_t first, std::size_t count) {
    return std::to_string(count == 0 ? first : first + 1) + ',' + std::to_string(count);
}

} // namespace

std::vector<std::string> UnifiedDiff(const std::vector<std::string_view>& before,
                                     const std::vector<std::string_view>& after) {
    const std::vector<TStep> steps = Steps(before, after);
    std::vector<std::string> lines;
    std::size_t k = 0;
    while (k < steps.size()) {
        if (steps[k].Mark == ' ') {
            ++k;
            continue;
        }
        // A hunk: the change with its context, joined with the next change while the context
        // between them is no more than twice the context lines.
        const std::size_t first = k - std::min(k, ContextLines);
        std::size_t last = k;
        std::size_t equalRun = 0;
        for (std::size_t s = k; s < steps.size(); ++s) {
            if (steps[s].Mark != ' ') {
                last = s;
                equalRun = 0;
            } else if (++equalRun > 2 * ContextLines) {
                break;
            }
        }
        const std::size_t end = std::min(steps.size(), last + 1 + ContextLines);
        std::size_t beforeCount = 0;
        std::size_t afterCount = 0;
        for (std::size_t s = first; s < end; ++s) {
            beforeCount += steps[s].Mark != '+';
            afterCount += steps[s].Mark != '-';
        }
        lines.push_back("@@ -" + Range(steps[first].Before, beforeCount) + " +" +
                        Range(steps[first].After, afterCount) + " @@");
        for (std::size_t s = first; s < end; ++s)
            lines.push_back(std::string(1, steps[s].Mark)
                                .append(steps[s].Mark == '+' ? after[steps[s].After]
                                                             : before[steps[s].Before]));
        k = end;
    }
    return lines;
}

} // namespace korvald
