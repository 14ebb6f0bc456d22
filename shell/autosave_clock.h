#pragma once

#include "model/settings.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace korvald {

// When the recovery copy of the shown model is written: once the model has rested unchanged
// for the interval after an edit, so that a copy never interrupts a run of edits; and, for
// someone who never pauses that long, at the latest MaxLagIntervals intervals after the first
// edit the copy lacks. Only a modified model is copied, and never while the user is busy (a
// gesture under way, a modal window open): the copy waits for the next look.
class TAutosaveClock {
public:
    using TTime = std::chrono::steady_clock::time_point;

    static constexpr int MaxLagIntervals = 3;
    // How soon a copy put off by a busy user is looked at again.
    static constexpr std::chrono::seconds BusyRetry{1};

    // In seconds; 0 turns the autosave off.
    void SetInterval(std::int32_t seconds) { Interval = std::chrono::seconds(seconds); }
    std::int32_t IntervalSeconds() const { return static_cast<std::int32_t>(Interval.count()); }

    // An edit of the model: the quiet time starts again.
    void Changed(TTime now);
    // The copy holds the model as it is, or there is nothing to copy.
    void Settled() { Pending = false; }

    // When a copy falls due; nullopt while there is nothing to copy or the autosave is off.
    std::optional<TTime> DueAt() const;
    bool Due(TTime now, bool modified, bool busy) const;

private:
    std::chrono::seconds Interval{DefaultAutosaveInterval};
    bool Pending = false;
    TTime FirstChange{};
    TTime LastChange{};
};

} // namespace korvald
