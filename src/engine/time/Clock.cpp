/*
 * Rounds seconds up to whole frames and tells local time, either from the system clock or by
 * counting frames from a fixed start, with the same shift added to both.
 */
#include "engine/time/Clock.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

DateTime SystemLocalTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t utc = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&utc, &local);
    // `tm_gmtoff` is in seconds east of UTC, so adding it gives local time.
    return DateTime{duration_cast<TimeSpan>(now.time_since_epoch()) + seconds{local.tm_gmtoff} + kUnixEpoch};
}

}  // namespace

int64_t FramesIn(double seconds) {
    constexpr double kSlack = 1e-3;  // 0.1f is a hair more than six frames.
    return static_cast<int64_t>(std::ceil(seconds * kFramesPerSecond - kSlack));
}

DateTime Clock::Now() {
    const Clock& clock = Get();
    if (!clock.simulatedStart_) return SystemLocalTime() + clock.shift_;
    // Multiplies before it divides, so 60 frames make exactly one second, although one frame alone
    // is cut to 166,666 ticks.
    return *clock.simulatedStart_ + TimeSpan{std::chrono::seconds{clock.frame_}} / kFramesPerSecond + clock.shift_;
}

}  // namespace engine
