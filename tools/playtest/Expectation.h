#pragma once

#include "playtest/Commands.h"

namespace playtest {

/// The value at a path such as "adorn.100", "calls[name=showRewardAd].size" or "texts.*.text"; null when there is none.
/// A text that holds JSON, as saved values do, is stepped into like any other value.
Json ValueAt(const Json& root, std::string_view path);

/// Checks "PATH OPERATOR VALUE" against an answer; answers what is wrong, or nothing when it holds.
/// Throws `std::invalid_argument` when the words are no expectation.
std::optional<std::string> CheckExpectation(const Json& answer, std::span<const std::string> words);

/// A text as it stands, anything else as JSON.
std::string AsWord(const Json& value);

}  // namespace playtest
