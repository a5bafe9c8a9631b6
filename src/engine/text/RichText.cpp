/*
 * Splits marked-up UTF-8 into characters that each carry their boldness and colour. At each
 * position `ParseRichText` first offers the text to `OpenTags`, which takes known tags and keeps
 * what is open, and otherwise decodes one character. Tags left open hold to the end, and malformed
 * bytes yield nothing.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"green", "#008000"}, {"grey", "#808080"},
    {"orange", "#FFA500"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"}};

/// Takes a character, or failing that one byte, off the front of `text`.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // The caller must not pass empty text. The leading ones of the first byte give the length:
    // 0xC3 has two, so 0xC3 0xA9 becomes 3 << 6 | 0x29 = 0xE9.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return std::nullopt;

    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        // Only the lead byte is gone by now, so decoding resumes at the byte that did not fit.
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    // The least value for each length refuses overlong forms, such as 0xC0 0x80 for 0.
    constexpr std::array<char32_t, 3> kLeast{0x80, 0x800, 0x10000};
    if (codePoint < kLeast[length - 2] || codePoint > 0x10FFFF) return std::nullopt;
    return codePoint;
}

std::optional<Color> TagColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, hex] : kColorNames) {
        if (value == name) return ParseColor(hex);
    }
    try {
        return ParseColor(value);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

struct OpenTags {
    /// Takes a tag off the front of `text`, if one stands there.
    bool Take(std::string_view& text) {
        // An unknown tag or a lone '<' leaves `text` untouched and comes out as ordinary
        // characters, so "<i>" shows as three.
        const size_t end = text.front() == '<' ? text.find('>') : text.npos;
        if (end == text.npos) return false;
        std::string tag(text.substr(1, end - 1));
        for (char& c : tag) c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;

        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            // Without the floor, a stray closing tag would cancel the next opening one.
            bold = std::max(bold - 1, 0);
        } else if (tag.starts_with("color=")) {
            // A colour that cannot be read is pushed as none, so that its closing tag does not end
            // the colour around it.
            colors.push_back(TagColor(std::string_view(tag).substr(tag.find('=') + 1)));
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    int bold = 0;
    std::vector<std::optional<Color>> colors;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    // Each character takes at least one byte, so this is always enough.
    characters.reserve(text.size());
    OpenTags open;
    while (!text.empty()) {
        if (open.Take(text)) continue;
        if (const auto codePoint = TakeCharacter(text))
            characters.push_back({*codePoint, open.bold > 0, open.colors.empty() ? std::nullopt : open.colors.back()});
    }
    return characters;
}

}  // namespace engine
