#pragma once

/// Below this prestige the daily tasks count nothing, and their tab is locked.
inline constexpr int kDailyTaskPrestige = 35;
