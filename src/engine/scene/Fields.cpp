/*
 * Turns the text of one element's attributes into typed values, through the `Parse` overload that
 * fits the target. Every attribute found is noted in `taken_`, so `Finish` must come after the
 * last read, when whatever is not noted counts as unknown. Parsers throw `std::invalid_argument`,
 * which the reading operator turns into a load error at the attribute's place in the file.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/World.h"

namespace engine {

const XmlAttribute* Fields::Take(std::string_view name) {
    const XmlAttribute* attribute = element_.Find(name);
    if (attribute) taken_.push_back(attribute);
    return attribute;
}

void Fields::Finish() const {
    for (const XmlAttribute& attribute : element_.attributes) {
        // Compared by address, as `taken_` points at the element's own attributes.
        if (std::ranges::find(taken_, &attribute) != taken_.end()) continue;
        attribute.source.Fail(fmt::format("<{}> has no attribute '{}'", element_.name, attribute.name));
    }
}

Node& Fields::Resolve(std::string_view path) const {
    Node* found = nullptr;
    if (path.starts_with('/')) {
        // Works without a node too, as `SceneOf` then answers the current scene; a relative path,
        // even ".", needs one.
        found = World::Get().SceneOf(node_).Find(path.substr(1));
    } else if (node_) {
        found = node_->Find(path);
    }
    if (!found) throw std::invalid_argument(fmt::format("there is no node '{}'", path));
    return *found;
}

void Fields::Parse(std::string_view text, Box& value) {
    const Vec4 edges = ParseVec4(text);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void Fields::Parse(std::string_view text, const Picture*& value) {
    value = text.empty() ? nullptr : FindPicture(text);
    if (!value && !text.empty()) throw std::invalid_argument(fmt::format("there is no picture '{}'", text));
}

void Fields::Parse(std::string_view text, const AudioClip*& value) {
    value = text.empty() ? nullptr : FindAudioClip(text);
    if (!value && !text.empty()) throw std::invalid_argument(fmt::format("there is no sound '{}'", text));
}

void Fields::Parse(std::string_view text, Prefab& value) {
    value = text.empty() ? Prefab() : Prefab(text);
    if (!value && !text.empty()) throw std::invalid_argument(fmt::format("there is no template '{}'", text));
}

void Fields::Parse(std::string_view text, Action& value) const {
    const size_t colon = text.find(':');
    Node* receiver = &Resolve(colon == text.npos ? "." : text.substr(0, colon));
    // Without a colon, `npos + 1` wraps to 0 and the whole text is the message, for the node
    // itself. "Door:Open" sends "Open" to "Door"; only the first colon splits.
    value = {receiver, [receiver, message = std::string(text.substr(colon + 1))] { receiver->SendMessage(message); }};
}

}  // namespace engine
