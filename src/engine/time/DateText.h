#pragma once

#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace engine {

/// "01/05/2026 09:03:00", month first, whatever the device's culture.
std::string InvariantText(DateTime time);

/// "2026-01-05T09:03:00"
std::string IsoText(DateTime time);

/// Reads both forms above and the usual local ones: "2026/1/5 9:03:00", "05.01.2026 09:03:00", "1/5/2026 9:03:00 AM".
/// A date alone is its midnight and a time alone is today's. Anything else throws `std::invalid_argument`.
DateTime ParseDateTime(std::string_view text);

/// 00:00 on the day of `time`.
inline DateTime StartOfDay(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

/// The whole 24-hour periods in `span`, counted towards zero.
inline int WholeDays(TimeSpan span) { return static_cast<int>(span / std::chrono::days{1}); }

}  // namespace engine
