#include "engine/rig/Puppet.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "engine/gfx/Picture.h"
#include "engine/rig/Rigs.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// What the clips make of a rig: each bone's departure from its set-up pose, and each slot's alpha and look.
struct Stance {
    std::vector<Placement> bones;
    std::vector<float> alphas;
    std::vector<const RigClip::Key*> shown;

    void Apply(const RigClip* clip, float time) {
        if (!clip) return;
        for (const RigClip::Timeline& line : clip->timelines) {
            switch (line.channel) {
                case RigClip::Channel::Move:
                    bones[line.target].position = line.ValueAt(time);
                    break;
                case RigClip::Channel::Turn:
                    bones[line.target].rotation = line.ValueAt(time).x;
                    break;
                case RigClip::Channel::Scale:
                    bones[line.target].scale = line.ValueAt(time);
                    break;
                case RigClip::Channel::Fade:
                    alphas[line.target] = line.ValueAt(time).x;
                    break;
                case RigClip::Channel::Show:
                    shown[line.target] = line.KeyAt(time);
                    break;
            }
        }
    }

    /// Pictures cannot be blended and change at once, and so does the alpha of a slot whose picture changes.
    void MixWith(const Stance& old, float weight) {
        for (size_t i = 0; i < bones.size(); ++i) {
            const Placement &a = bones[i], &b = old.bones[i];
            const float turn = std::remainder(b.rotation - a.rotation, 360.0f);
            bones[i] = {Lerp(a.position, b.position, weight), a.rotation + turn * weight,
                        Lerp(a.scale, b.scale, weight)};
        }
        for (size_t i = 0; i < alphas.size(); ++i) {
            if (shown[i] == old.shown[i]) alphas[i] = Lerp(alphas[i], old.alphas[i], weight);
        }
    }
};

/// Working memory, kept so that posing allocates nothing.
struct Scratch {
    Stance stance, leaving;
    std::vector<Affine> bones;
    std::vector<Puppet::Piece> pieces;
};

}  // namespace

void Puppet::DescribePuppet(Fields& fields) {
    std::string data, skin, clip;
    bool loop = true;
    fields.Require("data", data);
    fields("skin", skin);
    fields("clip", clip);
    fields("loop", loop);
    fields("timeScale", timeScale);
    try {
        SetData(data);
        if (!skin.empty()) SetSkin(skin);
        if (!clip.empty()) loop ? Loop(clip) : Play(clip);
    } catch (const std::out_of_range& fault) {
        fields.Fail(fault.what());
    }
}

void Puppet::SetData(std::string_view path) {
    const RigData* data = Rigs::Get().Find(path);
    if (!data) throw std::out_of_range(fmt::format("there is no rig '{}'", path));
    data_ = data;
    tracks_.clear();
    SetSkin(RigData::kDefault);
}

const RigData& Puppet::Data() const {
    if (!data_) throw std::logic_error("the puppet has no rig");
    return *data_;
}

void Puppet::SetSkin(std::string_view name) {
    const RigData::Skin* skin = Data().FindSkin(name);
    if (!skin) throw std::out_of_range(fmt::format("the rig '{}' has no skin '{}'", data_->path, name));
    skin_ = skin;
    looks_.clear();
    for (const RigData::Slot& slot : data_->slots) looks_.push_back(slot.look);
    for (const RigData::Skin* layer : {&data_->skins.front(), skin_}) {
        for (const RigData::Change& change : layer->changes) {
            if (change.look == RigData::kDefault) change.ApplyTo(looks_[change.slot]);
        }
    }
}

RigData::Look Puppet::LookOf(size_t slot, std::string_view name) const {
    RigData::Look look = looks_[slot];
    if (name == RigData::kDefault) return look;
    for (const RigData::Skin* layer : {&data_->skins.front(), skin_}) {
        for (const RigData::Change& change : layer->changes) {
            if (change.slot == slot && change.look == name) change.ApplyTo(look);
        }
    }
    return look;
}

std::span<const Puppet::Piece> Puppet::Pose() const {
    if (!data_) return {};
    static Scratch scratch;
    auto& [stance, leaving, bones, pieces] = scratch;

    stance.bones.assign(data_->bones.size(), {});
    stance.shown.assign(looks_.size(), nullptr);
    stance.alphas.clear();
    for (const RigData::Look& look : looks_) stance.alphas.push_back(look.color.a);

    for (const Track& track : tracks_) {
        if (track.fadeLeft > 0) {
            leaving = stance;
            leaving.Apply(track.fading.clip, track.fading.time);
        }
        stance.Apply(track.current.clip, track.time);
        if (track.fadeLeft > 0) stance.MixWith(leaving, track.fadeLeft / kCrossFade);
    }

    bones.clear();
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const Placement &rest = data_->bones[i].placement, &by = stance.bones[i];
        const Affine local =
            Affine::From(rest.position + by.position, rest.rotation + by.rotation, rest.scale * by.scale);
        bones.push_back(i == 0 ? local : bones[data_->bones[i].parent] * local);
    }

    pieces.clear();
    for (const size_t slot : data_->drawOrder) {
        const RigClip::Key* key = stance.shown[slot];
        RigData::Look look = key && !key->look.empty() ? LookOf(slot, key->look) : looks_[slot];
        if (key && key->look.empty()) look.picture = key->picture;
        look.color.a = stance.alphas[slot];
        pieces.push_back({slot, look.picture, bones[data_->slots[slot].bone] * look.placement.ToAffine(), look.color});
    }
    return pieces;
}

Box Puppet::PosedBounds() const {
    std::optional<Box> bounds;
    for (const Piece& piece : Pose()) {
        if (!piece.picture || piece.color.a <= 0) continue;
        const Box box = piece.transform * piece.picture->box;
        bounds = bounds ? Box{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
    }
    return bounds.value_or(Box{});
}

}  // namespace engine
