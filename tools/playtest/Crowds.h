#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace playtest {

class Driver;

/// Someone seen on the floor: anyone drawn by a rig of Rigs/People, walking or fixed in place.
struct Sighting {
    engine::Ref<const engine::Node> who;
    engine::Vec2 feet;
    bool standing = false;
    /// Seated, lying, or at work on a seat's worker's place.
    bool atSeat = false;

    std::string Name() const { return who ? who->Path() : "(gone)"; }
    /// Staff, stylists and the receptionist: anyone who walks the floor but a customer or a visitor.
    bool IsWorker() const;
};

using Floor = std::vector<Sighting>;

/// The people to be seen now. Someone away on an errand waits unseen.
Floor VisiblePeople();

/// Who is on the floor, and who of them stood still for a tenth of a second: queued, seated, at work, posing, paused
/// mid-walk or waiting for a way, whatever the reason. Runs the game for that tenth.
Floor LookAtFloor(Driver& game);

/// Two people whose feet are within 0.6 units sideways and 0.25 in depth stand inside one another.
inline constexpr engine::Vec2 kInEachOther{0.6f, 0.25f};
/// Two within 0.6 sideways and 0.4 in depth are bunched: the one behind has its face hidden by the other.
inline constexpr engine::Vec2 kBunched{0.6f, 0.4f};

/// Whether two people's feet are within `room` of each other on both axes.
bool Close(engine::Vec2 a, engine::Vec2 b, engine::Vec2 room = kInEachOther);

struct Pair {
    const Sighting *a, *b;

    bool operator==(const Pair& other) const {
        return (a->who == other.a->who && b->who == other.b->who) || (a->who == other.b->who && b->who == other.a->who);
    }
};

std::vector<Pair> ClosePairs(const Floor& floor, engine::Vec2 room = kInEachOther);

/// The pairs of the first look that are close in every later one too: they stand on one another, where walkers who
/// merely cross are soon apart.
std::vector<Pair> HeldPairs(const std::vector<Floor>& looks, engine::Vec2 room = kInEachOther);

/// Someone in front of a customer seated in a haircut chair, close enough to hide the customer's body.
struct Hiding {
    const Sighting* who;
    engine::Ref<const engine::Node> chair;
};

std::vector<Hiding> HidingSeated(const Floor& floor);

/// The aisle between the queue's rug and the front row of haircut chairs: the one of the floor's footing itself, which
/// the aisles round the row's ends overlap.
engine::Box FrontAisle();
/// The strip before the front row of haircut chairs: the front aisle, and the ways round the row's ends as far as this
/// beside it.
inline constexpr float kRoundTheEnds = 1.2f;
engine::Box BeforeTheChairs();
/// The strip by the reception, below the aisle: from the desk's end, with the way past it, to the head of the queue
/// and a step beyond, where the receptionist and the first in line stand all day and whoever goes between the door or
/// the queue and the front row's left end passes them.
engine::Box ByTheDesk();
/// The front door and the pavement before it, to the kerb, and as far either side of the doorway as a knot reaches:
/// where those who come in pass those who leave. It holds the guard's post.
engine::Box AtTheDoor();
/// Four or more within this of one another make a knot: 200 pixels of a 720x1280 window's first view.
inline constexpr float kKnotAcross = 3.44f;
inline constexpr int kKnotOf = 4;

/// The people, standing or walking, who stand in a knot in `before` (the strip before the front row of chairs, the
/// one by the desk, or the door): as many as `kKnotOf` all within `kKnotAcross` of one another, not counting those at
/// the chairs, whom a knot hides. Empty when there is none.
std::vector<const Sighting*> KnotAtChairs(const Floor& floor, const engine::Box& before = BeforeTheChairs());

}  // namespace playtest
