#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Collider;
class Walker;
}  // namespace engine

/// Where someone whose reach lies `reach` ahead of the feet stands to take `thing`, which will lie at `lies`: at
/// `wanted` where nothing stands there, or else at the nearest spot from which the middle of the reach lies over the
/// thing's box; where no such spot is clear, at the nearest clear floor. Never in furniture. `accept` may rule out more
/// spots, as those where someone stands, where there are others.
engine::Vec2 SpotToReach(engine::Vec2 wanted, engine::Vec2 reach, const engine::Collider* thing, engine::Vec2 lies,
                         const std::function<bool(engine::Vec2)>& accept = {});

/// Whether anyone but `self` walks, whichever way, within a knot's reach of `spot` (`kKnotReach`).
bool SomeoneWalksAbout(engine::Vec2 spot, const engine::Walker& self);

/// Whether anyone but `self` stands within a shoulder of `spot`: not one who waits a beat on the way, nor one that has
/// just been sent on.
bool SomeoneStandsAt(engine::Vec2 spot, const engine::Walker& self);

/// Whether anyone but `self` who stands there hides much of someone standing at `spot`, from in front (`Hides`).
bool SomeoneStandsBefore(engine::Vec2 spot, const engine::Walker& self);
