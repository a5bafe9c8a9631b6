/*
 * Checks one expectation, such as "silver >= 200 + 50", against a JSON answer. CheckExpectation
 * has ValueAt find the value at the path and Holds weigh it against the remaining words, with null
 * standing for a missing value throughout. ValueAt and Filtered call each other, as a filter looks
 * up a path in each entry. Malformed words throw, while an expectation that fails comes back as a
 * message.
 */
#include "playtest/Expectation.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

/// A text that spells a JSON value becomes that value, so that a saved "200" equals 200.
Json Unwrapped(const Json& value) {
    if (!value.is_string()) return value;
    Json parsed = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
    return parsed.is_discarded() ? value : parsed;
}

// Two texts may also be equal as values: "1.0" and "1" differ as they stand, but both unwrap to
// the number 1.
bool Equal(const Json& a, const Json& b) { return a == b || Unwrapped(a) == Unwrapped(b); }

// An object is asked for a key, a list for an equal entry, and anything else is searched as text,
// so 1234 contains "23".
bool Contains(const Json& whole, const std::string& part) {
    if (whole.is_object()) return whole.contains(part);
    if (whole.is_array())
        return std::any_of(whole.begin(), whole.end(), [&](const Json& one) { return Equal(one, part); });
    return AsWord(whole).find(part) != std::string::npos;
}

/// The entries for which "field=value" or "field~part" holds.
Json Filtered(const Json& list, std::string_view filter) {
    // The first sign splits the filter, so the value may hold more of them: "name=a=b" looks for
    // "a=b".
    const size_t sign = filter.find_first_of("=~");
    if (sign == std::string_view::npos) throw std::invalid_argument("a filter is [field=value] or [field~part]");
    // No list gives null, which counts as missing; a list without a match gives an empty list,
    // whose size is 0.
    if (!list.is_array()) return nullptr;
    const std::string wanted(filter.substr(sign + 1));
    Json kept = Json::array();
    for (const Json& entry : list) {
        // The field is a path of its own, so [a.b=1] looks inside `a` of each entry.
        const Json field = ValueAt(entry, filter.substr(0, sign));
        if (filter[sign] == '=' ? Equal(field, wanted) : Contains(field, wanted)) kept.push_back(entry);
    }
    return kept;
}

double NumberOf(const std::string& word) {
    const Json value = Unwrapped(word);
    if (!value.is_number()) throw std::invalid_argument("'" + word + "' is not a number");
    return value.get<double>();
}

/// "A", "A + B", "A - B * C / D" and so on, from left to right.
double Sum(std::span<const std::string> words) {
    // Values and operators alternate, so a complete sum has an odd number of words.
    if (words.size() % 2 == 0) throw std::invalid_argument("a value is missing");
    double sum = NumberOf(words[0]);
    for (size_t i = 1; i < words.size(); i += 2) {
        const double term = NumberOf(words[i + 1]);
        const std::string& op = words[i];
        if (op != "+" && op != "-" && op != "*" && op != "/")
            throw std::invalid_argument("a text with blanks goes in quotes");
        // No operator binds tighter than another: 2 + 3 * 4 is 20.
        sum = op == "+" ? sum + term : op == "-" ? sum - term : op == "*" ? sum * term : sum / term;
    }
    return sum;
}

bool Holds(const Json& actual, const std::string& relation, std::span<const std::string> operands) {
    // Comes before the null check below, which would fail "missing" on the very value it asks for.
    if (operands.empty() && (relation == "exists" || relation == "missing"))
        return actual.is_null() == (relation == "missing");
    if (operands.empty()) throw std::invalid_argument("a value is missing");
    if (actual.is_null()) return false;  // So that a misspelt path cannot pass as "different".

    // A single operand is compared as a text or value, several as the number they add up to: "==
    // 200 + 50" holds for 250.
    if (relation == "==" || relation == "!=")
        return Equal(actual, operands.size() == 1 ? Json(operands[0]) : Json(Sum(operands))) == (relation == "==");
    if (operands.size() == 1 && (relation == "contains" || relation == "lacks"))
        return Contains(actual, operands[0]) == (relation == "contains");

    const Json value = Unwrapped(actual);
    // Comparing with NaN is false, so a value that is no number fails all the relations below
    // instead of throwing.
    const double number = value.is_number() ? value.get<double>() : std::nan("");
    if (relation == "<") return number < Sum(operands);
    if (relation == "<=") return number <= Sum(operands);
    if (relation == ">") return number > Sum(operands);
    if (relation == ">=") return number >= Sum(operands);
    if (relation == "between" && operands.size() == 2)
        return number >= NumberOf(operands[0]) && number <= NumberOf(operands[1]);
    throw std::invalid_argument(fmt::format("cannot check '{} {}'", relation, fmt::join(operands, " ")));
}

}  // namespace

Json ValueAt(const Json& root, std::string_view path) {
    // The dot is left over from the step before, which ends just short of it.
    if (path.starts_with('.')) path.remove_prefix(1);
    if (path.empty()) return root;
    // Only a value that is stepped into is unwrapped; at the path's end a text is answered as it
    // stands.
    const Json value = Unwrapped(root);
    if (path.starts_with('[')) {
        const size_t close = path.find(']');
        if (close == std::string_view::npos) throw std::invalid_argument("a filter is not closed");
        return ValueAt(Filtered(value, path.substr(1, close - 1)), path.substr(close + 1));
    }

    // "calls[name=x].size" gives the step "calls" and the rest "[name=x].size".
    const std::string step(path.substr(0, path.find_first_of(".[")));
    const std::string_view rest = path.substr(step.size());
    // Keys come first, so an object's own "size" wins over its number of entries, and "100" can be
    // a key as well as an index.
    if (value.is_object() && value.contains(step)) return ValueAt(value[step], rest);
    if (!value.is_structured()) return nullptr;
    if (step == "size") return value.size();
    if (step == "*") {
        Json each = Json::array();
        // An entry without the rest of the path adds a null, so the list keeps its length.
        for (const Json& entry : value) each.push_back(ValueAt(entry, rest));
        return each;
    }
    // "-1" parses as a signed number and so finds nothing, as does an index past the end.
    const Json index = Unwrapped(step);
    const bool isInList = value.is_array() && index.is_number_unsigned() && index.get<size_t>() < value.size();
    return isInList ? ValueAt(value[index.get<size_t>()], rest) : nullptr;
}

std::optional<std::string> CheckExpectation(const Json& answer, std::span<const std::string> words) {
    if (words.size() < 2) throw std::invalid_argument("an expectation is PATH OPERATOR VALUE");
    const Json actual = ValueAt(answer, words[0]);
    if (Holds(actual, words[1], words.subspan(2))) return std::nullopt;
    // For a missing value the whole answer is shown, so that a misspelt path can be told from an
    // absent one.
    return fmt::format("expected {}, but it is {}", fmt::join(words, " "),
                       actual.is_null() ? "missing from " + ToLine(answer) : ToLine(actual));
}

std::string AsWord(const Json& value) { return value.is_string() ? value.get<std::string>() : ToLine(value); }

}  // namespace playtest
