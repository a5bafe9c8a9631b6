#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

/// The 32-bit integer nearest to `value`.
constexpr int SaturateToInt(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return value > Limits::max() ? Limits::max() : value < Limits::min() ? Limits::min() : static_cast<int>(value);
}

/// A sum that stops at the ends of its type where a plain one would wrap.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    using Limits = std::numeric_limits<T>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}
