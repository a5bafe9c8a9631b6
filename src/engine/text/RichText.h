#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichCharacter {
    char32_t codePoint;
    bool bold;
    std::optional<Color> color;
};

/// Decodes UTF-8 and applies `<b>` and `<color=...>`, in either case. Bytes that are no character are dropped, a tag
/// that is never closed lasts to the end, and anything else in angle brackets is plain text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

}  // namespace engine
