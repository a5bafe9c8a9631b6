#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Service.h"

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;

/// The whole frames that it takes for `seconds` to pass.
int64_t FramesIn(double seconds);

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A local wall-clock time, counted from 0001-01-01 00:00:00. `DateTime{}` is that moment and stands for "never".
using DateTime = std::chrono::time_point<struct LocalCalendar, TimeSpan>;

/// What lies between the start of the calendar and 1970-01-01.
inline constexpr std::chrono::days kUnixEpoch{719'162};

/// The game's one source of time: the count of frames, and the wall clock.
class Clock : public Service<Clock> {
public:
    /// Follows the system's local time, or, given a `start`, is simulated and moves with the frames.
    explicit Clock(std::optional<DateTime> start = std::nullopt) : simulatedStart_(start) {}

    static DateTime Now();
    static int64_t Frame() { return Get().frame_; }
    /// Seconds of play since the start.
    static double Time() { return static_cast<double>(Frame()) / kFramesPerSecond; }

    void Tick() { ++frame_; }

    /// Moves the wall clock alone, as a night's sleep or a player with the system settings would.
    void Shift(TimeSpan by) { shift_ += by; }

private:
    std::optional<DateTime> simulatedStart_;
    TimeSpan shift_{};
    int64_t frame_ = 0;
};

}  // namespace engine
