/*
 * Does the part of JSON reading and writing that needs the full library, so that the templates in
 * the header can work through small helpers. Reading parses the text into a tree, and `Read`
 * overloads then fill the targets from it, while writing lets `Write` overloads fill an empty tree
 * that `Dump` turns into text. Faults travel as `std::invalid_argument`, and each level that they
 * pass through puts its own place in front. The flag for whole records is kept per thread.
 */
#include "data/json/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/time/DateText.h"

namespace json {
namespace {

thread_local bool wholeRecordsAsked = false;

void Expect(bool holds, std::string_view wanted, const Value& value) {
    if (!holds) throw std::invalid_argument(fmt::format("expected {}, found {}", wanted, value.type_name()));
}

// The value must already be known to be a text. On another type `get_ref` throws the library's own
// exception, which the handlers that add the place do not catch.
const std::string& StringOf(const Value& value) { return value.get_ref<const std::string&>(); }

/// A number as the shortest decimal text that means it, or a text as it is.
std::string ScalarText(const Value& value, std::string_view wanted) {
    if (value.is_string()) return StringOf(value);
    // Unsigned comes first because `is_number_integer` holds for unsigned values too, and
    // 18446744073709551615 would come out of the signed branch as -1.
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    Expect(value.is_number_float(), wanted, value);
    return fmt::format("{}", value.get<double>());
}

}  // namespace

// Keeps the previous setting for the destructor to put back, so scopes can nest and an inner one
// can switch the demand off for a while. They must end in reverse order of their making.
WholeRecords::WholeRecords(bool isAsked) : outer_(std::exchange(wholeRecordsAsked, isAsked)) {}

WholeRecords::~WholeRecords() { wholeRecordsAsked = outer_; }

bool WholeRecords::AreAsked() { return wholeRecordsAsked; }

void detail::WithParsed(std::string_view text, const std::function<void(const Value&)>& use) {
    Value value;
    try {
        value = Value::parse(text);
    } catch (const Value::exception& fault) {
        const std::string_view message = fault.what();  // "[json.exception.parse_error.101] parse error at line..."
        // Drops the bracketed code before the first space. Without a space, `find` gives `npos`,
        // adding 1 wraps to 0, and the whole message stays.
        throw std::invalid_argument(std::string(message.substr(message.find(' ') + 1)));
    }
    // Called outside the `try`, so that a fault thrown by `use` keeps its type and wording.
    use(value);
}

const Value* detail::FindMember(const Value& object, std::string_view name) {
    Expect(object.is_object(), "an object", object);
    for (const auto& [key, member] : object.get_ref<const Value::object_t&>()) {
        if (key == name) return &member;
    }
    // Null means that the member is absent. A member stored as JSON null is found and gives a
    // pointer to that null value.
    return nullptr;
}

void detail::ForEachMember(const Value& object, const std::function<void(std::string_view, const Value&)>& visit) {
    Expect(object.is_object(), "an object", object);
    for (const auto& [key, member] : object.get_ref<const Value::object_t&>()) {
        try {
            visit(key, member);
        } catch (const std::invalid_argument& fault) {
            FailAt(key, fault);
        }
    }
}

void detail::ForEachElement(const Value& array, const std::function<void(const Value&)>& visit) {
    Expect(array.is_array(), "an array", array);
    for (size_t row = 0; row < array.size(); ++row) {
        try {
            visit(array[row]);
        } catch (const std::invalid_argument& fault) {
            // Rows are counted from 1 in messages, so index 2 is reported as "row 3".
            FailAt(fmt::format("row {}", row + 1), fault);
        }
    }
}

void detail::FailAt(std::string_view place, const std::invalid_argument& fault) {
    // The place grows from the inside out: a fault in a member becomes "UseTime: ...", and the
    // list around it makes that "row 3: UseTime: ...".
    throw std::invalid_argument(fmt::format("{}: {}", place, fault.what()));
}

std::string detail::Dump(const std::function<void(Value&)>& fill) {
    Value value;
    fill(value);
    // An indent of -1 keeps everything on one line. With `replace`, bytes that are not valid UTF-8
    // become the replacement character, where the default handler would throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

void detail::MakeObject(Value& value, size_t capacity) {
    value = Value::object();
    value.get_ref<Value::object_t&>().reserve(capacity);  // Growing would copy every member, however deep.
}

void detail::MakeArray(Value& value) { value = Value::array(); }

Value& detail::AddMember(Value& object, std::string_view name) {
    // Appends without looking for an equal name, so the caller must not add one twice. The
    // reference holds only until the object's storage grows, which the capacity given to
    // `MakeObject` prevents.
    return object.get_ref<Value::object_t&>().emplace_back(name, nullptr).second;
}

Value& detail::AddElement(Value& array) { return array.get_ref<Value::array_t&>().emplace_back(); }

void Read(const Value& value, bool& flag) {
    Expect(value.is_boolean(), "true or false", value);
    flag = value.get<bool>();
}

// Going through the text checks the range and refuses a fraction.
void Read(const Value& value, int& number) { number = engine::ParseInt(ScalarText(value, "a number")); }

void Read(const Value& value, int64_t& number) { number = engine::ParseLong(ScalarText(value, "a number")); }

void Read(const Value& value, float& number) {
    number = engine::ParseFloat(ScalarText(value, "a number"));
    if (!std::isfinite(number)) throw std::invalid_argument("expected a finite number");
}

void Read(const Value& value, double& number) {
    const std::string text = ScalarText(value, "a number");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "1.5x" stops at the x and is refused, as are an empty text
    // and "1e999", which is out of range.
    Expect(error == std::errc() && end == text.data() + text.size() && std::isfinite(number), "a finite number", value);
}

// Null reads as an empty text, and numbers as their decimal text, but true, false, lists and
// objects are refused.
void Read(const Value& value, std::string& text) { text = value.is_null() ? "" : ScalarText(value, "a text"); }

void Read(const Value& value, engine::DateTime& time) {
    Expect(value.is_string(), "a date text", value);
    time = engine::ParseDateTime(StringOf(value));
}

void Write(Value& value, bool flag) { value = flag; }

void Write(Value& value, int number) { value = number; }

void Write(Value& value, int64_t number) { value = number; }

/// By way of its shortest text, since a plain widening would store 0.1f as 0.10000000149011612.
void Write(Value& value, float number) {
    const std::string text = fmt::format("{}", number);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    value = wide;
}

void Write(Value& value, double number) { value = number; }

void Write(Value& value, const std::string& text) { value = text; }

void Write(Value& value, engine::DateTime time) { value = engine::InvariantText(time); }

}  // namespace json
