/*
 * Finds a rig's clips, skins and slots by name, reads timelines at a given time, and lays a skin's
 * change over a look. A name that is not found gives null or nothing, which callers must check.
 */
#include "engine/rig/RigData.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
const T* FindNamed(const std::vector<T>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &T::name);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

const RigClip::Key* RigClip::Timeline::KeyAt(float time) const {
    // Keys must be sorted by time. Of several at the same time the last one counts, and before the
    // first there is none.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &next[-1];
}

Vec2 RigClip::Timeline::ValueAt(float time) const {
    const Key* key = KeyAt(time);
    // Needs at least one key.
    if (!key) return keys.front().value;
    if (key == &keys.back() || easing == Easing::step) return key->value;

    // Keys at 1 and 3 seconds give t = 0.25 at 1.5; smoothing makes that about 0.16.
    const float t = (time - key->time) / (key[1].time - key->time);
    return Lerp(key->value, key[1].value, easing == Easing::smooth ? t * t * (3 - 2 * t) : t);
}

void RigData::Change::ApplyTo(Look& target) const {
    target.picture = picture.value_or(target.picture);
    // An alpha of 1 in the colour means unchanged: over a look at 0.5 it stays 0.5, unless `alpha`
    // is set.
    if (color) target.color = {color->r, color->g, color->b, color->a < 1 ? color->a : target.color.a};
    target.color.a = alpha.value_or(target.color.a);
    Placement& at = target.placement;
    at = {position.value_or(at.position), rotation.value_or(at.rotation), scale.value_or(at.scale)};
}

const RigClip* RigData::FindClip(std::string_view name) const { return FindNamed(clips, name); }
const RigData::Skin* RigData::FindSkin(std::string_view name) const { return FindNamed(skins, name); }

std::optional<size_t> RigData::FindSlot(std::string_view name) const {
    const Slot* slot = FindNamed(slots, name);
    return slot ? std::optional<size_t>(slot - slots.data()) : std::nullopt;
}

}  // namespace engine
