#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

std::string_view Trim(std::string_view text);

/// The pieces between any of the `separators`, empty ones included: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, std::string_view separators = ",");

/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

// Strict and independent of the locale. Blanks around the value are allowed; anything else that is not wholly a
// value of the type throws `std::invalid_argument`.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
/// "true" or "false" in any case.
bool ParseBool(std::string_view text);
/// "#RRGGBB" or "#RRGGBBAA".
Color ParseColor(std::string_view text);
/// "x y", or one number for both.
Vec2 ParseVec2(std::string_view text);
/// Four numbers, or one for all.
Vec4 ParseVec4(std::string_view text);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map that can be searched with a `string_view`, without making a string of it.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace engine
