#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/time/Clock.h"

/// Maps records (see `JSON_MEMBERS`), and lists and maps of them, to JSON text and back. Unknown members are ignored,
/// missing ones keep their default (unless `WholeRecords` are asked for), and numbers and texts stand in for each
/// other. Whatever else does not fit throws `std::invalid_argument` with the way to it: "row 3: UseTime: ...".
namespace json {

using Value = nlohmann::ordered_json;

// Only Json.cpp sees the whole of the JSON library, which is slow to compile.
namespace detail {

void WithParsed(std::string_view text, const std::function<void(const Value&)>& use);
const Value* FindMember(const Value& object, std::string_view name);
void ForEachMember(const Value& object, const std::function<void(std::string_view, const Value&)>& visit);
void ForEachElement(const Value& array, const std::function<void(const Value&)>& visit);
[[noreturn]] void FailAt(std::string_view place, const std::invalid_argument& fault);

std::string Dump(const std::function<void(Value&)>& fill);
void MakeObject(Value& value, size_t capacity);
void MakeArray(Value& value);
Value& AddMember(Value& object, std::string_view name);
Value& AddElement(Value& array);

}  // namespace detail

void Read(const Value& value, bool& flag);
void Read(const Value& value, int& number);
void Read(const Value& value, int64_t& number);
void Read(const Value& value, float& number);
void Read(const Value& value, double& number);
void Read(const Value& value, std::string& text);
void Read(const Value& value, engine::DateTime& time);

void Write(Value& value, bool flag);
void Write(Value& value, int number);
void Write(Value& value, int64_t number);
void Write(Value& value, float number);
void Write(Value& value, double number);
void Write(Value& value, const std::string& text);
void Write(Value& value, engine::DateTime time);

/// Specialised, with `Export` and `Import`, for a type that is stored as a text.
template <class T>
struct TextForm;

template <class T, class = decltype(&TextForm<T>::Import)>
void Read(const Value& value, T& target) {
    std::string text;
    Read(value, text);
    target = TextForm<T>::Import(text);
}

template <class T, class = decltype(&TextForm<T>::Export)>
void Write(Value& value, const T& source) {
    Write(value, TextForm<T>::Export(source));
}

template <class T>
concept Record = requires(T record) {
    record.VisitMembers([](std::string_view, auto&) {});
};

/// While one that asks for it lives on this thread, a record that lacks one of its members does not read.
class WholeRecords {
public:
    explicit WholeRecords(bool isAsked);
    WholeRecords(const WholeRecords&) = delete;
    WholeRecords& operator=(const WholeRecords&) = delete;
    ~WholeRecords();

    static bool AreAsked();

private:
    bool outer_;
};

template <Record T>
void Read(const Value& value, T& record) {
    record.VisitMembers([&](std::string_view name, auto& member) {
        const Value* stored = detail::FindMember(value, name);
        try {
            if (stored) {
                Read(*stored, member);
            } else if (WholeRecords::AreAsked()) {
                throw std::invalid_argument("it is missing");
            }
        } catch (const std::invalid_argument& fault) {
            detail::FailAt(name, fault);
        }
    });
}

template <Record T>
void Write(Value& value, const T& record) {
    T& members = const_cast<T&>(record);  // One list serves both directions; nothing is changed here.
    size_t count = 0;
    members.VisitMembers([&](std::string_view, const auto&) { ++count; });
    detail::MakeObject(value, count);
    members.VisitMembers(
        [&](std::string_view name, const auto& member) { Write(detail::AddMember(value, name), member); });
}

template <Record T>
void Read(const Value& value, std::shared_ptr<T>& record) {
    record = std::make_shared<T>();
    Read(value, *record);
}

template <Record T>
void Write(Value& value, const std::shared_ptr<T>& record) {
    Write(value, *record);
}

template <class T>
void Read(const Value& value, std::vector<T>& list) {
    detail::ForEachElement(value, [&](const Value& element) { Read(element, list.emplace_back()); });
}

template <class T>
void Write(Value& value, const std::vector<T>& list) {
    detail::MakeArray(value);
    for (const T& element : list) Write(detail::AddElement(value), element);
}

template <class T>
void Read(const Value& value, OrderedMap<T>& map) {
    detail::ForEachMember(
        value, [&](std::string_view key, const Value& member) { Read(member, map.Add(engine::ParseInt(key))); });
}

template <class T>
void Write(Value& value, const OrderedMap<T>& map) {
    detail::MakeObject(value, map.size());
    for (const auto& [key, member] : map) Write(detail::AddMember(value, std::to_string(key)), member);
}

template <class T>
T Parse(std::string_view text) {
    T result;
    detail::WithParsed(text, [&](const Value& value) { Read(value, result); });
    return result;
}

/// The records of a table, each of which must give every member: a missing column would read as 0 unseen.
template <Record T>
std::vector<T> ParseRows(std::string_view text) {
    std::vector<T> rows;
    detail::WithParsed(text, [&](const Value& value) {
        detail::ForEachElement(value, [&](const Value& element) {
            T& row = rows.emplace_back();
            row.VisitMembers([&](std::string_view name, auto&) {
                if (!detail::FindMember(element, name))
                    detail::FailAt(name, std::invalid_argument("the column is missing"));
            });
            Read(element, row);
        });
    });
    return rows;
}

template <class T>
std::string Text(const T& source) {
    return detail::Dump([&](Value& value) { Write(value, source); });
}

}  // namespace json
