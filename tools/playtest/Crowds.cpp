/*
 * Looks at the people on the shop's floor and finds crowding: pairs too close together, people who
 * hide a seated customer, and knots of people. A look is a list of sightings, taken from the
 * visible figures of the scene, and the searches work on such lists. LookAtFloor takes two looks a
 * moment apart to tell who stands still, so it moves the game on. The boxes for the parts of the
 * floor are worked out from the scene's own nodes at each call.
 */
#include "playtest/Crowds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/floor/Navigation.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "shop/guests/AbstractGuest.h"
#include "shop/guests/Tourist.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/stations/Service.h"

namespace playtest {
namespace {

/// Whoever moves less than this in a tenth of a second stands still.
constexpr float kStill = 1e-4f;
constexpr double kStillFor = 0.1;
/// Someone this far in front of a seated customer, and this close sideways, hides the customer's body.
constexpr float kHidesSideways = 0.5f, kHidesFrom = 0.1f, kHidesTo = 1;
/// Feet this near a seat's worker's place stand on it.
constexpr float kAtPlace = 0.05f;

}  // namespace

// Any character who is not a guest counts as a worker. A sighting without a node is not one.
bool Sighting::IsWorker() const { return who && who->Get<AbstractCharacter>() && !who->Get<AbstractGuest>(); }

Floor VisiblePeople() {
    const engine::Node& root = engine::World::Get().Scene();
    const auto seats = root.GetAll<Service>();
    Floor seen;
    for (const engine::Rig* figure : root.GetAll<engine::Rig>()) {
        // Leaves out figures that are hidden or fully transparent, and rigs that are not people.
        if (!figure->visible || figure->Alpha() <= 0 || !figure->Data().path.starts_with("Rigs/People/")) continue;
        const engine::Vec2 feet = figure->node().Position();
        // A seat's current guest counts as at the seat wherever they are. Anyone else counts by
        // standing on the worker's place, whoever they may be.
        const bool atSeat = std::ranges::any_of(seats, [&](const Service* seat) {
            if (seat->currentGuest && &seat->currentGuest->node() == &figure->node()) return true;
            return seat->workerPosition && engine::Distance(seat->workerPosition->Position(), feet) < kAtPlace;
        });
        // One look cannot tell whether someone stands still, so `standing` starts as false and
        // LookAtFloor fills it in.
        seen.push_back({figure->node(), feet, false, atSeat});
    }
    return seen;
}

// Plays a tenth of a second of the game between its two looks. Someone who appears only in the
// second has nothing to be compared with and keeps `standing` false.
Floor LookAtFloor(Driver& game) {
    const Floor before = VisiblePeople();
    game.Wait(kStillFor);
    Floor now = VisiblePeople();
    for (Sighting& person : now) {
        for (const Sighting& earlier : before) {
            if (earlier.who == person.who) person.standing = engine::Distance(earlier.feet, person.feet) < kStill;
        }
    }
    return now;
}

// `room` reaches out to each side of a person, so the test is a box and not a circle. People
// exactly `room` apart are not close.
bool Close(engine::Vec2 a, engine::Vec2 b, engine::Vec2 room) {
    return std::abs(a.x - b.x) < room.x && std::abs(a.y - b.y) < room.y;
}

std::vector<Pair> ClosePairs(const Floor& floor, engine::Vec2 room) {
    std::vector<Pair> pairs;
    for (size_t i = 0; i < floor.size(); ++i) {
        // Starting after `i` gives each couple once and pairs nobody with themselves.
        for (size_t j = i + 1; j < floor.size(); ++j) {
            if (Close(floor[i].feet, floor[j].feet, room)) pairs.push_back({&floor[i], &floor[j]});
        }
    }
    return pairs;
}

// Keeps the first look's pairs that are close in every later look as well; a pair that parts once
// is dropped, even if it closes up again. There must be at least one look.
std::vector<Pair> HeldPairs(const std::vector<Floor>& looks, engine::Vec2 room) {
    std::vector<Pair> held = ClosePairs(looks.front(), room);
    for (auto look = looks.begin() + 1; look != looks.end(); ++look) {
        const std::vector<Pair> now = ClosePairs(*look, room);
        std::erase_if(held, [&](const Pair& pair) { return std::ranges::find(now, pair) == now.end(); });
    }
    return held;
}

std::vector<Hiding> HidingSeated(const Floor& floor) {
    std::vector<Hiding> hiding;
    for (const Service* seat : engine::World::Get().Root().GetAll<Service>()) {
        if (seat->serviceType != ServiceType::Barber || seat->ServiceState != ServiceState::Work) continue;
        const engine::Vec2 seated = seat->guestPsotion->Position();
        for (const Sighting& person : floor) {
            if (seat->currentGuest && person.who == &seat->currentGuest->node()) continue;
            // A positive y means that the person stands lower than the seat, which is in front of
            // it. With the seat at y = 2, someone at 1.5 gives 0.5 and hides the customer, while
            // someone at 2.2 gives -0.2 and is behind.
            const engine::Vec2 offset = seated - person.feet;
            if (std::abs(offset.x) < kHidesSideways && offset.y > kHidesFrom && offset.y < kHidesTo) {
                hiding.push_back({&person, seat->node()});
            }
        }
    }
    return hiding;
}

engine::Box FrontAisle() {
    const auto* aisle = engine::World::Get().Scene().Find<engine::Aisle>("Footing");
    if (!aisle) throw std::runtime_error("the floor needs an aisle before the chairs");
    return aisle->Bounds();
}

// The aisle made longer at both ends in x, with its depth unchanged.
engine::Box BeforeTheChairs() {
    const engine::Box aisle = FrontAisle();
    return {aisle.min - engine::Vec2{kRoundTheEnds, 0}, aisle.max + engine::Vec2{kRoundTheEnds, 0}};
}

engine::Box ByTheDesk() {
    const engine::Node& root = engine::World::Get().Scene();
    const engine::Vec2 desk = root.Require("Reception/Desk").Position(),
                       head = root.Require("Haircuts/Queue").Position();
    // Runs from y = 0 up to the lower edge of the chairs' box, so the two boxes meet without
    // overlapping. The desk sets the left end and the queue's head the right.
    return {{desk.x - kRoundTheEnds, 0}, {head.x + kRoundTheEnds, BeforeTheChairs().min.y}};
}

engine::Box AtTheDoor() {
    // The doorway is 1.4 wide; the pavement runs 4 below the shop's front, and the salon's floor begins 2 above it.
    const engine::Vec2 door = engine::World::Get().Scene().Require("ShopFront/Door").Position();
    // Half the doorway, plus the width of a knot, so that a knot with one member in the doorway
    // fits in sideways.
    constexpr engine::Vec2 kReach{0.7f + kKnotAcross, 0};
    return {door - kReach - engine::Vec2{0, 4}, door + kReach + engine::Vec2{0, 2}};
}

// Gives the first knot found, in which everyone is within kKnotAcross of everyone else, or an
// empty list. People at a seat are left out. The pointers lead into `floor`, which must outlive
// them unchanged.
std::vector<const Sighting*> KnotAtChairs(const Floor& floor, const engine::Box& before) {
    std::vector<const Sighting*> aisle;
    for (const Sighting& person : floor) {
        if (!person.atSeat && before.Contains(person.feet)) aisle.push_back(&person);
    }
    // Grows a knot one person at a time from those still near all of it; the aisle holds a handful, so the search
    // stays small.
    std::vector<const Sighting*> knot;
    // The lambda is handed itself as `self` in order to recurse. `from` moves only forward, so no
    // group is tried twice in another order.
    auto grow = [&](auto& self, size_t from) -> bool {
        if (static_cast<int>(knot.size()) == kKnotOf) return true;
        for (size_t i = from; i < aisle.size(); ++i) {
            const bool near = std::ranges::all_of(
                knot, [&](const Sighting* in) { return engine::Distance(in->feet, aisle[i]->feet) <= kKnotAcross; });
            if (!near) continue;
            knot.push_back(aisle[i]);
            if (self(self, i + 1)) return true;
            // Takes back a choice that led nowhere. For a knot of three, if A is near B, C and D,
            // but only C and D are near each other, A with B fails, B is dropped, and A, C and D
            // are found.
            knot.pop_back();
        }
        return false;
    };
    if (!grow(grow, 0)) knot.clear();
    return knot;
}

}  // namespace playtest
