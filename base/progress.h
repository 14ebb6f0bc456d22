#pragma once

#include <functional>

namespace korvald {

// Progress of a long file operation: the range is announced once, then positions within it.
struct TProgress {
    std::function<void(int min, int max)> Range;
    std::function<void(int position)> Position;

    void SetRange(int min, int max) const {
        if (Range)
            Range(min, max);
    }
    void SetPosition(int position) const {
        if (Position)
            Position(position);
    }
};

} // namespace korvald
