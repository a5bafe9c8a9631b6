#pragma once

#include <concepts>
#include <string>
#include <vector>

namespace Varnik {

/// A text that is not yet in any language, so that it can be shown again after the language has changed.
///
///   Phrase("key_on")                        a key of the language table; one that is not there shows as it is
///   Phrase("需要解锁{0}", row.Name)          a format, whose arguments are phrases in their turn
///   Phrase("key_xuyaoxinjian") + row.Name   pieces, one after the other
///   Phrase(42), Phrase::Literal("01:30")    the same in every language
///   Phrase(2.5f)                            "2.5", or "2,5" where the device writes a decimal comma
class Phrase {
public:
    Phrase() = default;
    Phrase(std::string key) : text_(std::move(key)) {}
    Phrase(const char* key) : text_(key) {}
    Phrase(float number);
    Phrase(std::integral auto number) : Phrase(Literal(std::to_string(number))) {}

    template <class First, class... Rest>
    Phrase(std::string format, const First& first, const Rest&... rest)
        : text_(std::move(format)), arguments_{Phrase(first), Phrase(rest)...} {}

    static Phrase Literal(std::string text);
    static Phrase Join(const std::vector<Phrase>& pieces, std::string_view separator);
    friend Phrase operator+(const Phrase& first, const Phrase& second) { return Join({first, second}, ""); }

    bool IsEmpty() const { return text_.empty(); }
    /// Without the white space around its key.
    Phrase Trimmed() const;
    /// In the current language.
    std::string Translate() const;

    bool operator==(const Phrase&) const = default;

private:
    std::string text_;
    std::vector<Phrase> arguments_;
    bool isKey_ = true;
};

}  // namespace Varnik
