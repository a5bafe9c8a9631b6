#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

/// A type's name as written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

/// Whether `object` is a `T` itself rather than something derived from it. All of the game is linked into one program,
/// so each type has a single `type_info`: its address answers, where `==` may compare the names letter by letter.
template <class T, class U>
bool IsExactly(const U& object) {
    return &typeid(object) == &typeid(T);
}

namespace detail {

inline constexpr int kLowestEnumValue = -1;
inline constexpr int kEnumValueCount = 48;

/// The compiler spells the signature "... Value = Fruit::Apple]", or "... Value = (Fruit)7]" for no member.
template <auto Value>
constexpr auto EnumMemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view{} : text;
}

template <class E>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{EnumMemberName<static_cast<E>(I + kLowestEnumValue)>()...};
}
(std::make_integer_sequence<int, kEnumValueCount>{});

}  // namespace detail

/// The declared name of a member of an `enum class` (values from -1 to 46); empty when the value names none.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - detail::kLowestEnumValue;
    return index >= 0 && index < detail::kEnumValueCount ? detail::kEnumNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int index = 0; index < detail::kEnumValueCount && !name.empty(); ++index) {
        if (detail::kEnumNames<E>[index] == name) return static_cast<E>(index + detail::kLowestEnumValue);
    }
    return std::nullopt;
}

}  // namespace engine
