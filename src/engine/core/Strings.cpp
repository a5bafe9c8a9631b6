/*
 * Turns text into values and refuses what is not wholly one. Numbers go through `ParseNumber`,
 * which trims, reads with `std::from_chars` and rejects leftovers; vectors are split into words,
 * each read as a float. Failures end in `Reject`, which throws with the offending text quoted.
 * `Trim` and `Words` return views, so the caller must keep the text alive.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

template <class T, class... Base>
bool ReadWhole(std::string_view text, T& value, Base... base) {
    // `from_chars` stops at the first character that does not fit: of "12px" it reads 12 without
    // an error and leaves `end` at the p, so only the second test refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

template <class T>
T ParseNumber(std::string_view text, std::string_view expected) {
    std::string_view digits = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped: "+5" reads as 5. "+-5" keeps
    // its plus and is refused, where dropping it would give -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    T value{};
    // For a float, `from_chars` also accepts "inf" and "nan", hence the test for a finite value.
    if (!ReadWhole(digits, value) || !std::isfinite(value)) Reject(text, expected);
    return value;
}

template <class Vector>
Vector ParseVector(std::string_view text) {
    const auto words = Words(text);
    if (words.size() == 1) return Vector(ParseFloat(text));
    if (std::ssize(words) != Vector::length()) Reject(text, fmt::format("{} numbers", Vector::length()));
    Vector vector{};
    for (int i = 0; i < Vector::length(); ++i) vector[i] = ParseFloat(words[i]);
    return vector;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // The `<=` yields the piece after a trailing separator: "a," gives "a" from start 0, then an
    // empty piece from start 2.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return words;
}

int ParseInt(std::string_view text) { return ParseNumber<int>(text, "a whole number of 32 bits"); }
int64_t ParseLong(std::string_view text) { return ParseNumber<int64_t>(text, "a whole number of 64 bits"); }
float ParseFloat(std::string_view text) { return ParseNumber<float>(text, "a number"); }
Vec2 ParseVec2(std::string_view text) { return ParseVector<Vec2>(text); }
Vec4 ParseVec4(std::string_view text) { return ParseVector<Vec4>(text); }

bool ParseBool(std::string_view text) {
    const auto is = [word = Trim(text)](std::string_view lower) {
        // Taken as `unsigned char` because `tolower` is undefined for the negative values that a
        // plain `char` may hold.
        return std::ranges::equal(word, lower, [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (!is("true") && !is("false")) Reject(text, "true or false");
    return is("true");
}

Color ParseColor(std::string_view text) {
    uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) || !ReadWhole(text.substr(1), bits, 16)) {
        Reject(text, "a colour");
    }
    // Without an alpha the colour is opaque: #FF8000 becomes FF8000FF, read from the top byte down
    // as 1, 0.502, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
