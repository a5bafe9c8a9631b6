#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Picture;

/// Where a bone sits on its parent, or a picture on its bone. Pixels and degrees.
struct Placement {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine ToAffine() const { return Affine::From(position, rotation, scale); }
};

/// A keyframed movement.
struct RigClip {
    enum class Channel { Move, Turn, Scale, Fade, Show };
    enum class Easing { smooth, linear, step };

    struct Key {
        float time = 0;
        Vec2 value{};
        /// For `Show`: one of the slot's looks by name, or else a picture, or with neither, nothing.
        std::string look;
        const Picture* picture = nullptr;
    };

    struct Timeline {
        Channel channel;
        /// A bone, or for `Fade` and `Show` a slot.
        size_t target;
        Easing easing;
        std::vector<Key> keys;

        /// The first and last keys hold before and after.
        Vec2 ValueAt(float time) const;
        /// The key that was passed last, or null before the first.
        const Key* KeyAt(float time) const;
    };

    std::string name;
    float length = 0;
    std::vector<Timeline> timelines;
};

/// A cut-out puppet as its file describes it, shared by everything that shows it. docs/rigs.md gives the format.
struct RigData {
    /// The skin that is always worn, under any other; also a slot's usual look.
    static constexpr std::string_view kDefault = "default";

    struct Bone {
        std::string name;
        /// Comes earlier in `bones`. The root, which is first, is its own.
        size_t parent = 0;
        Placement placement;
    };

    struct Look {
        const Picture* picture = nullptr;
        Color color;
        Placement placement;
    };

    struct Slot {
        std::string name;
        size_t bone = 0;
        Look look;
    };

    /// What a skin changes about one look of a slot.
    struct Change {
        size_t slot = 0;
        std::string look{kDefault};
        std::optional<const Picture*> picture;
        std::optional<Color> color;
        std::optional<float> alpha, rotation;
        std::optional<Vec2> position, scale;

        void ApplyTo(Look& target) const;
    };

    struct Skin {
        std::string name;
        std::vector<Change> changes;
    };

    std::string path;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// The slots, from back to front.
    std::vector<size_t> drawOrder;
    /// The default one comes first.
    std::vector<Skin> skins;
    std::vector<RigClip> clips;
    /// Holds all that the rig can show, in pixels.
    Box reach;

    const RigClip* FindClip(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    std::optional<size_t> FindSlot(std::string_view name) const;
};

}  // namespace engine
