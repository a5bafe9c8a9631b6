#pragma once

#include <algorithm>
#include <chrono>

#include "engine/time/Clock.h"

namespace engine {

/// Turns real time into fixed frames. After a stall a few are caught up and the rest is dropped.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr int kMostCaughtUp = 5;
    static constexpr std::chrono::nanoseconds kStep{1'000'000'000 / kFramesPerSecond};

    explicit FramePacer(Time start) : next_(start) {}

    /// How many frames to play now.
    int TakeDue(Time now) {
        if (now < next_) return 0;
        const int64_t due = 1 + (now - next_) / kStep;
        next_ += due * kStep;
        return static_cast<int>(std::min<int64_t>(due, kMostCaughtUp));
    }

    /// When that many frames will be due.
    Time DueAt(int frames) const { return next_ + (frames - 1) * kStep; }

private:
    Time next_;
};

}  // namespace engine
