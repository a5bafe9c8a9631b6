#include "shop/people/Reach.h"

#include <optional>

#include "engine/floor/Collider.h"
#include "engine/floor/Navigation.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Room.h"

namespace {

/// How far from where one meant to stand to look for clear floor, where no clear spot is within reach of the thing.
constexpr float kFarthestAside = 3;

/// Where someone in the crowd stays a while: one who stands aside by a door, where it waits, and one who stands where
/// it is bound; not one who walks, waits a beat on the way or has just been sent on.
std::optional<engine::Vec2> StaysAt(const engine::Passer& other) {
    const auto* legs = other.walker->node().Get<PathAgent>();
    if (const auto aside = legs ? legs->StandsAsideAt() : std::nullopt) return aside;
    if (other.velocity != engine::Vec2{} || (legs && !Crowds(other.at, legs->destination))) return std::nullopt;
    return other.at;
}

/// Whether anyone but `self` who is within `room` of `spot` stays where `where` holds.
template <class Where>
bool SomeoneStays(engine::Vec2 spot, engine::Vec2 room, const engine::Walker& self, Where where) {
    bool stays = false;
    engine::Navigation::Get().crowd.ForEachIn(engine::Box::Around(spot, room * 2.0f), self,
                                              [&](const engine::Passer& other) {
                                                  if (stays) return;
                                                  const auto at = StaysAt(other);
                                                  stays = at && where(*at);
                                              });
    return stays;
}

}  // namespace

engine::Vec2 SpotToReach(engine::Vec2 wanted, engine::Vec2 reach, const engine::Collider* thing, engine::Vec2 lies,
                         const std::function<bool(engine::Vec2)>& accept) {
    const engine::NavGrid& floor = engine::Navigation::Get().Grid();
    const engine::Box box = thing ? thing->Bounds() : engine::Box{lies, lies};
    const engine::Vec2 moved = thing ? lies - thing->node().Position() - reach : -reach;
    const engine::Box within{box.min + moved, box.max + moved};

    if (accept) {
        if (const auto spot = floor.NearestClear(wanted, within, accept)) return *spot;
    }
    if (floor.IsClear(wanted)) return wanted;
    if (const auto spot = floor.NearestClear(wanted, within)) return *spot;
    const engine::Vec2 around{2 * kFarthestAside, 2 * kFarthestAside};
    return floor.NearestClear(wanted, engine::Box::Around(wanted, around)).value_or(wanted);
}

bool SomeoneWalksAbout(engine::Vec2 spot, const engine::Walker& self) {
    bool walks = false;
    engine::Navigation::Get().crowd.ForEachIn(
        {spot - kKnotReach, spot + kKnotReach}, self,
        [&](const engine::Passer& other) { walks = walks || other.velocity != engine::Vec2{}; });
    return walks;
}

bool SomeoneStandsAt(engine::Vec2 spot, const engine::Walker& self) {
    return SomeoneStays(spot, kShoulderRoom, self, [spot](engine::Vec2 at) { return Crowds(spot, at); });
}

bool SomeoneStandsBefore(engine::Vec2 spot, const engine::Walker& self) {
    return SomeoneStays(spot, kHidingRoom, self, [spot](engine::Vec2 at) { return Hides(at, spot); });
}
