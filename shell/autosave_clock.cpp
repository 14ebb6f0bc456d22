/*
 * Keeps the first and the last unsaved edit, and works out from them and the interval when a
 * recovery copy falls due.
 */
#include "shell/autosave_clock.h"

#include <algorithm>

namespace korvald {

void TAutosaveClock::Changed(TTime now) {
    if (!Pending)
        FirstChange = now;
    Pending = true;
    LastChange = now;
}

std::optional<TAutosaveClock::TTime> TAutosaveClock::DueAt() const {
    if (!Pending || Interval.count() <= 0)
        return std::nullopt;
    // With a 60 s interval, a first edit at 0 s and a last edit at 170 s, this gives min(230,
    // 180), so the copy falls due at 180 s.
    return std::min(LastChange + Interval, FirstChange + MaxLagIntervals * Interval);
}

bool TAutosaveClock::Due(TTime now, bool modified, bool busy) const {
    const auto due = DueAt();
    return modified && !busy && due && now >= *due;
}

} // namespace korvald
