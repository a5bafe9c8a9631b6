#pragma once

#include <span>

#include "engine/scene/Component.h"

/// A rectangle of floor to draw points from: the box of the collider on its node, as it lay on waking.
class WatchArea : public engine::Component {
public:
    engine::Vec2 RandomPos() const;
    /// A random point a shoulder clear of each of `taken`, wherever one is left; where none is, the one with the most
    /// room of a few drawn.
    engine::Vec2 RandomPosClearOf(std::span<const engine::Vec2> taken) const;
    /// The same, in the part of the rectangle that lies in `part`.
    engine::Vec2 RandomPosClearOf(std::span<const engine::Vec2> taken, const engine::Box& part) const;
    engine::Vec2 CenterPos() const { return worldBox.Center(); }
    const engine::Box& Bounds() const { return worldBox; }

    /// A random point of one of the areas, each area being as likely as the next.
    static engine::Vec2 RandomPosIn(std::span<const engine::Ref<WatchArea>> areas);
    /// The same, but a shoulder clear of each of `taken`, wherever one is left; where none is, the one with the most
    /// room of a few drawn.
    static engine::Vec2 RandomPosClearOf(std::span<const engine::Ref<WatchArea>> areas,
                                         std::span<const engine::Vec2> taken);
    /// Of the points down the middle of the areas, a step in depth apart, one with the most room from each of
    /// `taken`, so that a few spread out as far as they can and as many as the points still stand a shoulder apart.
    /// Where none has a shoulder of room, the same as `RandomPosClearOf`.
    static engine::Vec2 RoomiestPosIn(std::span<const engine::Ref<WatchArea>> areas,
                                      std::span<const engine::Vec2> taken);

private:
    void Awake() override;

    engine::Box worldBox;
};
