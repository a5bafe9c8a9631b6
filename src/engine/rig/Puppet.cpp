#include "engine/rig/Puppet.h"

#include <type_traits>

#include <fmt/core.h>

#include <glm/common.hpp>

#include "engine/gfx/Picture.h"
#include "engine/rig/Rigs.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Which bones and slots a pose is wanted for: all of them.
struct Everything {
    bool Takes(const RigClip::Timeline&) const { return true; }
    bool TakesBone(size_t) const { return true; }
    bool TakesSlot(size_t) const { return true; }
};

/// One slot, and the bones from the root down to the one that carries it.
struct OneSlot {
    size_t slot;
    const std::vector<char>& bones;
    const std::vector<size_t>& carriers;

    bool Takes(const RigClip::Timeline& line) const {
        const bool onSlot = line.channel == RigClip::Channel::Fade || line.channel == RigClip::Channel::Show;
        return onSlot ? line.target == slot : bones[line.target] != 0;
    }
    bool TakesBone(size_t bone) const { return bones[bone] != 0; }
    bool TakesSlot(size_t other) const { return other == slot; }
};

/// What the clips make of a rig: each bone's departure from its set-up pose, and each slot's alpha and look. Only
/// what the focus takes is worked out; the rest is left as it was.
struct Stance {
    std::vector<Placement> bones;
    std::vector<float> alphas;
    std::vector<const RigClip::Key*> shown;

    template <class Focus>
    void Apply(const RigClip* clip, float time, const Focus& focus) {
        if (!clip) return;
        for (const RigClip::Timeline& line : clip->timelines) {
            if (!focus.Takes(line)) continue;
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
    template <class Focus>
    void MixWith(const Stance& old, float weight, const Focus& focus) {
        for (size_t i = 0; i < bones.size(); ++i) {
            if (!focus.TakesBone(i)) continue;
            const Placement &a = bones[i], &b = old.bones[i];
            const float turn = std::remainder(b.rotation - a.rotation, 360.0f);
            bones[i] = {Lerp(a.position, b.position, weight), a.rotation + turn * weight,
                        Lerp(a.scale, b.scale, weight)};
        }
        for (size_t i = 0; i < alphas.size(); ++i) {
            if (focus.TakesSlot(i) && shown[i] == old.shown[i]) alphas[i] = Lerp(alphas[i], old.alphas[i], weight);
        }
    }
};

/// Working memory, kept so that posing allocates nothing.
struct Scratch {
    Stance stance, leaving;
    std::vector<Affine> bones;
    /// Whether each bone carries the slot that is posed alone; not `vector<bool>`, whose bits are slow to read.
    std::vector<char> chain;
    /// The bones that carry it, from its own up to the root.
    std::vector<size_t> carriers;
};

Scratch poseScratch;

/// Where a bone lies on its parent, moved by the clips by `by`.
Affine Local(const RigData::Bone& bone, const Placement& by) {
    const Placement& rest = bone.placement;
    return Affine::From(rest.position + by.position, rest.rotation + by.rotation, rest.scale * by.scale);
}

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
    ++changes_;
    looks_.clear();
    for (const RigData::Slot& slot : data_->slots) looks_.push_back(slot.look);
    for (const RigData::Skin* layer : {&data_->skins.front(), skin_}) {
        for (const RigData::Change& change : layer->changes) {
            if (change.look == RigData::kDefault) change.ApplyTo(looks_[change.slot]);
        }
    }
    placed_.clear();
    for (const RigData::Look& look : looks_) placed_.push_back(look.placement.ToAffine());

    named_.clear();
    for (const RigData::Skin* layer : {&data_->skins.front(), skin_}) {
        for (const RigData::Change& change : layer->changes) {
            if (change.look == RigData::kDefault || FindNamed(change.slot, change.look)) continue;
            const RigData::Look look = LookOf(change.slot, change.look);
            named_.push_back({change.slot, change.look, look, look.placement.ToAffine()});
        }
    }
}

const Puppet::Named* Puppet::FindNamed(size_t slot, std::string_view name) const {
    const auto found = std::ranges::find_if(named_, [&](const Named& n) { return n.slot == slot && n.name == name; });
    return found == named_.end() ? nullptr : &*found;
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

template <class Focus>
void Puppet::PoseStance(const Focus& focus) const {
    Stance &stance = poseScratch.stance, &leaving = poseScratch.leaving;
    if constexpr (std::is_same_v<Focus, OneSlot>) {
        // Nothing reads the other bones and slots again, so they may keep what an earlier pose left.
        stance.bones.resize(data_->bones.size());
        for (const size_t bone : focus.carriers) stance.bones[bone] = {};
        stance.shown.resize(looks_.size());
        stance.alphas.resize(looks_.size());
        stance.shown[focus.slot] = nullptr;
        stance.alphas[focus.slot] = looks_[focus.slot].color.a;
    } else {
        stance.bones.assign(data_->bones.size(), {});
        stance.shown.assign(looks_.size(), nullptr);
        stance.alphas.resize(looks_.size());
        for (size_t i = 0; i < looks_.size(); ++i) stance.alphas[i] = looks_[i].color.a;
    }

    for (const Track& track : tracks_) {
        if (track.fadeLeft > 0) {
            leaving = stance;
            leaving.Apply(track.fading.clip, track.fading.time, focus);
        }
        stance.Apply(track.current.clip, track.time, focus);
        if (track.fadeLeft > 0) stance.MixWith(leaving, track.fadeLeft / kCrossFade, focus);
    }
}

Puppet::Piece Puppet::PieceOf(size_t slot, const Affine& bone) const {
    const RigClip::Key* key = poseScratch.stance.shown[slot];
    const RigData::Look* look = &looks_[slot];
    const Affine* placed = &placed_[slot];
    if (key && !key->look.empty()) {
        // A look that the skin lacks, or the default one, is the usual.
        if (const Named* named = FindNamed(slot, key->look)) {
            look = &named->look;
            placed = &named->placed;
        }
    }
    Color color = look->color;
    color.a = poseScratch.stance.alphas[slot];
    return {slot, key && key->look.empty() ? key->picture : look->picture, bone * *placed, color};
}

std::span<const Puppet::Piece> Puppet::Pose() const {
    if (!data_) return {};
    if (posedAt_ == changes_) return pieces_;
    PoseStance(Everything{});

    std::vector<Affine>& bones = poseScratch.bones;
    bones.clear();
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const Affine local = Local(data_->bones[i], poseScratch.stance.bones[i]);
        bones.push_back(i == 0 ? local : bones[data_->bones[i].parent] * local);
    }

    pieces_.clear();
    for (const size_t slot : data_->drawOrder) pieces_.push_back(PieceOf(slot, bones[data_->slots[slot].bone]));
    posedAt_ = changes_;
    return pieces_;
}

Puppet::Piece Puppet::PoseSlot(size_t slot) const {
    if (posedAt_ == changes_) return *std::ranges::find(pieces_, slot, &Piece::slot);

    std::vector<char>& chain = poseScratch.chain;
    std::vector<size_t>& carriers = poseScratch.carriers;
    // The bones from the slot's up to the root, which is its own parent.
    chain.assign(data_->bones.size(), 0);
    carriers.clear();
    for (size_t bone = data_->slots[slot].bone;; bone = data_->bones[bone].parent) {
        chain[bone] = 1;
        carriers.push_back(bone);
        if (bone == 0) break;
    }
    PoseStance(OneSlot{slot, chain, carriers});

    // Down again, multiplied as `Pose` does: a bone's parent comes before it.
    Affine carrier;
    for (auto bone = carriers.rbegin(); bone != carriers.rend(); ++bone) {
        const Affine local = Local(data_->bones[*bone], poseScratch.stance.bones[*bone]);
        carrier = *bone == 0 ? local : carrier * local;
    }
    return PieceOf(slot, carrier);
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
