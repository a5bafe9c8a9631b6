/*
 * Turns the XML of a rig into a RigData, one child element at a time, on top of a copy of the base
 * rig or of a bare one. ReadRig hands each child to the reader for its kind, which adds an entry
 * or changes the one that already has the name. Names become indices at once, so a bone, slot or
 * look has to be declared before whatever refers to it. Reach comes last, as it measures the
 * merged result.
 */
#include "engine/rig/RigReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/gfx/Picture.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

using Channel = RigClip::Channel;

/// How far a sprite that rides in a slot may reach from it, in pixels.
constexpr float kRiderReach = 96;

/// The member of that name, which is added if it is new.
template <class T>
T& Entry(std::vector<T>& all, Fields& fields) {
    // Reusing the entry of that name lets a rig change what its base declared without moving it,
    // so indices held elsewhere stay right. The reference only lasts until the vector grows.
    std::string name;
    fields.Require("name", name);
    if (const auto found = std::ranges::find(all, name, &T::name); found != all.end()) return *found;
    all.emplace_back().name = name;
    return all.back();
}

/// The position in `all` of the member that `attribute` names.
template <class T>
size_t Lookup(const std::vector<T>& all, Fields& fields, std::string_view attribute) {
    // Gives an index, not a pointer, because the vectors still grow and are copied whole into rigs
    // based on this one.
    std::string name;
    fields.Require(attribute, name);
    const auto found = std::ranges::find(all, name, &T::name);
    if (found == all.end()) fields.Fail(fmt::format("{}: '{}' has not been declared", attribute, name));
    return found - all.begin();
}

void ReadChange(Fields& fields, RigData::Change& change) {
    fields("picture", change.picture);
    fields("color", change.color);
    fields("alpha", change.alpha);
    fields("pos", change.position);
    fields("rot", change.rotation);
    fields("scale", change.scale);
}

void ReadBone(RigData& rig, const XmlElement& element, Fields& fields) {
    // Looked up before Entry adds the bone, so a new bone that names itself fails here as
    // undeclared.
    const size_t parent = element.Find("parent") ? Lookup(rig.bones, fields, "parent") : 0;
    RigData::Bone& bone = Entry(rig.bones, fields);
    // Matters for redeclared bones, since a new one goes to the end. Reach goes through the bones
    // once and needs each parent's totals finished first.
    if (parent > 0 && &rig.bones[parent] >= &bone) fields.Fail("a bone's parent must be declared before it");
    bone.parent = parent;
    // A redeclared bone starts afresh and keeps nothing of its earlier placement.
    bone.placement = {};
    fields("pos", bone.placement.position);
    fields("rot", bone.placement.rotation);
    fields("scale", bone.placement.scale);
}

void ReadSlot(RigData& rig, const XmlElement& element, Fields& fields) {
    RigData::Slot& slot = Entry(rig.slots, fields);
    const size_t index = &slot - rig.slots.data();
    // The draw order has one entry per slot, so its size equals the index only for a slot just
    // added. A redeclared slot keeps its place.
    if (index == rig.drawOrder.size()) rig.drawOrder.push_back(index);
    if (element.Find("before")) {
        const size_t next = Lookup(rig.slots, fields, "before");
        // Taken out first so that the slot is never listed twice. With the order 0, 1, 2, 3 and
        // slot 3 to go before 1, the result is 0, 3, 1, 2.
        std::erase(rig.drawOrder, index);
        rig.drawOrder.insert(std::ranges::find(rig.drawOrder, next), index);
    }
    slot.bone = Lookup(rig.bones, fields, "bone");
    RigData::Change look;
    ReadChange(fields, look);
    look.ApplyTo(slot.look = {});
}

void ReadSkin(RigData& rig, const XmlElement& element, Fields& fields) {
    // Changes are appended, so naming a skin of the base again extends it and does not replace it.
    RigData::Skin& skin = Entry(rig.skins, fields);
    for (const XmlElement& child : element.children) {
        Fields set(child);
        if (child.name != "Set") set.Fail(fmt::format("a skin holds <Set>, not <{}>", child.name));
        RigData::Change& change = skin.changes.emplace_back();
        change.slot = Lookup(rig.slots, set, "slot");
        set("as", change.look);
        ReadChange(set, change);
        set.Finish();
    }
}

// Looks have no list of their own: one exists once some skin sets it for this slot. A clip can
// therefore only name looks from skins read before it.
bool HasLook(const RigData& rig, size_t slot, std::string_view look) {
    return look == RigData::kDefault || std::ranges::any_of(rig.skins, [&](const RigData::Skin& skin) {
               return std::ranges::any_of(skin.changes,
                                          [&](const auto& set) { return set.slot == slot && set.look == look; });
           });
}

/// Reads "time: value".
RigClip::Key ReadKey(const RigData& rig, const RigClip::Timeline& line, std::string_view text) {
    // For a Turn line, "0.5: 30" gives time 0.5 and value.x 30. Faults are thrown as
    // invalid_argument, which ReadTimeline turns into a load error at the element.
    const size_t colon = text.find(':');
    if (colon == text.npos) throw std::invalid_argument(fmt::format("'{}' is not 'time: value'", Trim(text)));
    RigClip::Key key;
    key.time = ParseFloat(text.substr(0, colon));
    // Equal times pass, so two keys may share a moment.
    if (!line.keys.empty() && key.time < line.keys.back().time) throw std::invalid_argument("the times must rise");

    const std::string_view value = Trim(text.substr(colon + 1));
    if (line.channel == Channel::Move || line.channel == Channel::Scale) {
        key.value = ParseVec2(value);
    } else if (line.channel != Channel::Show) {
        key.value.x = ParseFloat(value);
    } else if (HasLook(rig, line.target, value)) {
        // Looks are tried first and so hide a picture of the same name. With "none" both look and
        // picture stay empty, which shows nothing.
        key.look = value;
    } else if (value != "none") {
        key.picture = FindPicture(value);
        if (!key.picture)
            throw std::invalid_argument(fmt::format("'{}' is neither a look of the slot nor a picture", value));
    }
    return key;
}

RigClip::Timeline ReadTimeline(const RigData& rig, const XmlElement& element) {
    Fields fields(element);
    const std::optional<Channel> channel = EnumFromName<Channel>(element.name);
    if (!channel) fields.Fail(fmt::format("a clip cannot hold <{}>", element.name));

    const bool isOfSlot = channel == Channel::Fade || channel == Channel::Show;
    const size_t target = isOfSlot ? Lookup(rig.slots, fields, "slot") : Lookup(rig.bones, fields, "bone");
    // The channel and target are set before the keys are read, because ReadKey checks each key
    // against them and against the keys already in the line.
    RigClip::Timeline line{*channel, target, RigClip::Easing::smooth, {}};
    std::string keys;
    fields("ease", line.easing);
    fields.Require("keys", keys);
    fields.Finish();
    try {
        for (const std::string& key : Split(keys, ";")) line.keys.push_back(ReadKey(rig, line, key));
    } catch (const std::invalid_argument& fault) {
        fields.Fail(fmt::format("keys: {}", fault.what()));
    }
    return line;
}

void ReadClip(RigData& rig, const XmlElement& element, Fields& fields) {
    // A copy, so the clip it starts from stays as it was. A clip may be like its own name: Lookup
    // then finds the inherited version, and the entry below is overwritten with the changed copy.
    RigClip clip = element.Find("like") ? rig.clips[Lookup(rig.clips, fields, "like")] : RigClip{};
    fields("length", clip.length);
    if (!(clip.length > 0)) fields.Fail("a clip needs a length above 0");
    for (const XmlElement& child : element.children) {
        RigClip::Timeline line = ReadTimeline(rig, child);
        // A clip holds one timeline per channel and target, so a new one replaces the copied one
        // outright, keys included.
        std::erase_if(clip.timelines,
                      [&](const auto& old) { return old.channel == line.channel && old.target == line.target; });
        clip.timelines.push_back(std::move(line));
    }
    RigClip& entry = Entry(rig.clips, fields);
    // The name was read into the entry, and the move below would overwrite it with that of the
    // copied clip, or with nothing.
    clip.name = entry.name;
    entry = std::move(clip);
}

// Uses magnitudes, so a mirroring scale of -1 counts as 1.
float Largest(Vec2 v) { return std::max(std::abs(v.x), std::abs(v.y)); }

/// A generous bound: every bone moved and scaled as far as any key takes it, all in one direction.
Box Reach(const RigData& rig) {
    // The starting values are lower limits: scale keys below 1 do not shrink the bound, and even
    // an empty slot keeps room for a rider.
    std::vector<float> moves(rig.bones.size(), 0), scales(rig.bones.size(), 1), radii(rig.slots.size(), kRiderReach);
    const auto cover = [&](size_t slot, const RigData::Look& look) {
        if (!look.picture) return;
        const Box box = look.placement.ToAffine() * look.picture->box;
        // Distance from the slot to the farthest corner the box could have. A box from (-120, -50)
        // to (90, 160) gives (120, 160), so a radius of 200.
        radii[slot] = std::max(radii[slot], Length(glm::max(-box.min, box.max)));
    };
    for (size_t slot = 0; slot < rig.slots.size(); ++slot) cover(slot, rig.slots[slot].look);
    for (const RigData::Skin& skin : rig.skins) {
        for (const RigData::Change& change : skin.changes) {
            // Each change is laid on its own over the slot's usual look, with a fresh copy every
            // time.
            RigData::Look look = rig.slots[change.slot].look;
            change.ApplyTo(look);
            cover(change.slot, look);
        }
    }
    for (const RigClip& clip : rig.clips) {
        for (const RigClip::Timeline& line : clip.timelines) {
            const size_t i = line.target;
            for (const RigClip::Key& key : line.keys) {
                if (line.channel == Channel::Move) moves[i] = std::max(moves[i], Length(key.value));
                if (line.channel == Channel::Scale) scales[i] = std::max(scales[i], Largest(key.value));
                // A key that names a look has no picture and adds nothing here, as the loops above
                // have measured the looks. A picture named directly is measured at the slot's
                // usual placement.
                if (line.channel == Channel::Show) cover(i, {key.picture, {}, rig.slots[i].look.placement});
            }
        }
    }

    for (size_t i = 0; i < rig.bones.size(); ++i) {
        const RigData::Bone& bone = rig.bones[i];
        const float parentMove = i ? moves[bone.parent] : 0, parentScale = i ? scales[bone.parent] : 1;
        // Until here moves[i] is the largest key alone; from here on it is the distance from the
        // rig's origin. With a parent at 10 and scale 2, a bone placed 5 away with a key of 3 gets
        // 10 + 2 * (5 + 3) = 26.
        moves[i] = parentMove + parentScale * (Length(bone.placement.position) + moves[i]);
        scales[i] *= parentScale * Largest(bone.placement.scale);
    }
    float radius = 0;
    for (size_t slot = 0; slot < rig.slots.size(); ++slot) {
        const size_t bone = rig.slots[slot].bone;
        radius = std::max(radius, moves[bone] + scales[bone] * radii[slot]);
    }
    // A square around the origin, so it holds whichever way the bones turn.
    return {Vec2(-radius), Vec2(radius)};
}

}  // namespace

RigData ReadRig(const XmlElement& root, const RigData* base) {
    if (root.name != "Rig") root.source.Fail("a rig file holds a <Rig>");
    for (const XmlAttribute& attribute : root.attributes) {
        if (attribute.name != "base") attribute.source.Fail(fmt::format("<Rig> has no attribute '{}'", attribute.name));
    }

    // The base is copied because other rigs share it.
    RigData rig = base ? *base : RigData{};
    // Index 0 must be the root bone and the default skin. A based rig has both from its base.
    if (!base) {
        rig.bones.emplace_back().name = "root";
        rig.skins.emplace_back().name = RigData::kDefault;
    }
    for (const XmlElement& element : root.children) {
        Fields fields(element);
        if (element.name == "Bone") {
            ReadBone(rig, element, fields);
        } else if (element.name == "Slot") {
            ReadSlot(rig, element, fields);
        } else if (element.name == "Skin") {
            ReadSkin(rig, element, fields);
        } else if (element.name == "Clip") {
            ReadClip(rig, element, fields);
        } else {
            fields.Fail(fmt::format("a rig cannot hold <{}>", element.name));
        }
        fields.Finish();
    }
    rig.reach = Reach(rig);
    return rig;
}

}  // namespace engine
