#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "engine/scene/Prefab.h"

namespace engine {

struct AudioClip;
struct Picture;

/// The attributes of one element of a data file, read into typed members. A value that does not parse, a path that
/// leads nowhere and an attribute that nobody reads are load errors with file and line.
///
///   numbers, bool, string    "1.5"  "true"          enum class    a member's name
///   Vec2, Vec4, Color        "1 2"  "#F2877C"       Box           "left bottom right top"
///   const Picture*, Prefab   "Textures/UI/Lock"     vector        values between blanks, "-" for an empty one
///   Ref<Node or component>   "." "Child" "../Sibling" "/Root/Child"
///   Action                   "Message" or "path:Message", sent to that node when called
class Fields {
public:
    /// Paths count from `node`; an element that has none of those needs no node.
    explicit Fields(const XmlElement& element, Node* node = nullptr) : element_(element), node_(node) {}

    /// Reads the attribute if it is there.
    template <class T>
    void operator()(std::string_view name, T& value) {
        const XmlAttribute* attribute = Take(name);
        if (!attribute) return;
        try {
            Parse(attribute->value, value);
        } catch (const std::invalid_argument& fault) {
            attribute->source.Fail(attribute->name + ": " + fault.what());
        }
    }

    /// Reads an attribute that must be there.
    template <class T>
    void Require(std::string_view name, T& value) {
        element_.Require(name);
        (*this)(name, value);
    }

    [[noreturn]] void Fail(const std::string& message) const { element_.source.Fail(message); }

    /// Fails on the first attribute that has not been read.
    void Finish() const;

private:
    const XmlAttribute* Take(std::string_view name);
    Node& Resolve(std::string_view path) const;

    static void Parse(std::string_view text, bool& value) { value = ParseBool(text); }
    static void Parse(std::string_view text, int& value) { value = ParseInt(text); }
    static void Parse(std::string_view text, int64_t& value) { value = ParseLong(text); }
    static void Parse(std::string_view text, float& value) { value = ParseFloat(text); }
    static void Parse(std::string_view text, Vec2& value) { value = ParseVec2(text); }
    static void Parse(std::string_view text, Vec4& value) { value = ParseVec4(text); }
    static void Parse(std::string_view text, Color& value) { value = ParseColor(text); }
    static void Parse(std::string_view text, std::string& value) { value = text; }
    static void Parse(std::string_view text, Box& value);
    static void Parse(std::string_view text, const Picture*& value);
    static void Parse(std::string_view text, const AudioClip*& value);
    static void Parse(std::string_view text, Prefab& value);
    void Parse(std::string_view text, Action& value) const;

    template <class E>
    requires std::is_enum_v<E>
    static void Parse(std::string_view text, E& value) {
        const std::optional<E> member = EnumFromName<E>(text);
        if (!member) throw std::invalid_argument("'" + std::string(text) + "' is not a " + TypeName(typeid(E)));
        value = *member;
    }

    template <class T>
    void Parse(std::string_view text, Ref<T>& value) const {
        value = text.empty() ? nullptr : Resolve(text).template Get<T>();
        if (!value && !text.empty())
            throw std::invalid_argument("no " + TypeName(typeid(T)) + " on '" + std::string(text) + "'");
    }

    template <class T>
    void Parse(std::string_view text, std::optional<T>& value) const {
        value.reset();
        if (!text.empty()) Parse(text, value.emplace());
    }

    template <class T>
    void Parse(std::string_view text, std::vector<T>& values) const {
        values.clear();
        for (const std::string_view word : Words(text)) Parse(word == "-" ? "" : word, values.emplace_back());
    }

    const XmlElement& element_;
    Node* node_;
    std::vector<const XmlAttribute*> taken_;
};

}  // namespace engine
