// How a walker stands aside short of a door too narrow for two, while someone comes through it the other way.

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/floor/Navigation.h"
#include "engine/time/Clock.h"
#include "shop/people/PathAgent.h"
#include "shop/people/StraightWalk.h"
#include "shop/people/Walking.h"

using engine::Vec2;

namespace {

using namespace walking;

/// Of two who would meet head-on in a door too narrow for them to pass, one stands aside short of it, off its line,
/// while the other comes through: it looks as far as `kDoorLook` along its way for a door, and decides once the
/// door's mouth is that near. Doors are no longer than `kLongestDoor`.
constexpr float kFarLook = 5, kLongestDoor = 5;
/// Where one stands aside: this far back from the mouth, and this far off the door's line, on the side away from where
/// the one who comes through is bound. Where those spots are taken, it waits in line behind whoever stands aside there,
/// a face's depth further back, rather than walk into the mouth beside another or into whoever comes out.
constexpr float kAsideBack[] = {0.5f, 1, 1.5f, 2}, kAsideOut[] = {1.1f, 1.8f};
/// The spots beside the mouth; those further back are only for a line behind whoever stands aside there.
constexpr size_t kBesideTheMouth = 2;
/// How far from a spot aside anyone who could be going to stand there may be.
constexpr float kFarthestStandingAside = kDoorLook + std::end(kAsideBack)[-1] + std::end(kAsideOut)[-1];
/// Of two who stand one behind the other, the face of the one behind shows over the other's head this far back.
constexpr float kFaceDepth = 0.45f;
/// Whoever has come out is waited for until it is this far past the mouth, or off the door's line.
constexpr float kComeOut = 0.8f;
/// Nobody stands aside longer than this, even while more come through.
constexpr double kLongestAside = 8;
/// Of those short of the door's far mouth, only whoever is this near it is waited for.
constexpr float kAboutToEnter = 0.8f;
}  // namespace

std::optional<PathAgent::DoorAhead> PathAgent::FindDoorAhead(Vec2 position) {
    // The way is looked along far ahead now and then, and not again until a door could lie within a look.
    if (walkedSinceLook < doorlessFor) return std::nullopt;
    const engine::NavGrid& grid = engine::Navigation::Get().Grid();
    const auto doorless = [&](float far) {
        doorlessFor = far - kDoorLook;
        walkedSinceLook = 0;
        return std::nullopt;
    };
    // Where the floor is a door too narrow for two to pass, and which way the door runs: up and down or across the
    // floor, whatever the way's slant into it. A door as wide as the front door is left to stepping aside, as are the
    // strips along a wall or by furniture, where a way leaves no room for a body on one side only.
    const auto narrowDoor = [&](Vec2 point, Vec2 direction) { return NarrowDoor(grid, point, direction); };
    float walked = 0, end = INFINITY;
    std::optional<DoorAhead> door;
    Vec2 at = position;
    for (size_t next = currentWaypoint; next < path.size() && end == INFINITY; ++next) {
        const Vec2 leg = path[next] - at;
        const float length = engine::Length(leg);
        if (length < kHair) continue;
        const Vec2 direction = leg / length;
        for (float along = std::min(kDoorStep, length);; along = std::min(along + kDoorStep, length)) {
            const Vec2 point = at + direction * along;
            if (!door) {
                if (walked + along > kFarLook) return doorless(walked + along);
                if (const std::optional<Vec2> line = narrowDoor(point, direction)) {
                    if (walked + along > kDoorLook) return doorless(walked + along);
                    door = DoorAhead{walked + along, 0, point, *line};
                }
            } else if (!narrowDoor(point, direction) || walked + along - door->mouth > kLongestDoor) {
                end = walked + along;
                break;
            }
            if (along == length) break;
        }
        walked += length;
        at = path[next];
    }
    // A way that ends short of any door has none to look for.
    if (!door) return doorless(INFINITY);
    door->length = (end == INFINITY ? walked : end) - door->mouth;
    doorlessFor = 0;
    return door;
}

std::optional<PathAgent::Oncomer> PathAgent::Oncoming(const DoorAhead& door) const {
    const Vec2 across(door.heading.y, -door.heading.x), far = door.entry + door.heading * (door.length + kDoorLook);
    const Vec2 near = door.entry - door.heading * kComeOut, side = glm::abs(across) * elbowRoom.x;
    const engine::Box box{glm::min(near, far) - side, glm::max(near, far) + side};
    std::optional<Oncomer> coming;
    engine::Navigation::Get().crowd.ForEachIn(box, *this, [&](const engine::Passer& other) {
        if (coming || other.velocity == Vec2{}) return;
        const Vec2 from = other.at - door.entry;
        const float along = glm::dot(from, door.heading), towards = -glm::dot(other.velocity, door.heading);
        if (std::abs(glm::dot(from, across)) >= elbowRoom.x || along < -kComeOut || along > door.length + kDoorLook) {
            return;
        }
        if (towards <= 0 || towards * towards <= kSameWay * kSameWay * glm::dot(other.velocity, other.velocity)) return;
        // Nor is anyone who goes to stand aside itself.
        const auto* agent = dynamic_cast<const PathAgent*>(other.walker);
        if (agent && agent->givingWayAt) return;
        // Whoever is in the door comes through; of two still short of it, the one who would reach it later stands
        // aside, and of two who would reach it together, the one made later.
        const float theirs = (along - door.length) / towards, mine = door.mouth / speed;
        if (along <= door.length || (along - door.length < kAboutToEnter &&
                                     (theirs < mine || (theirs == mine && other.walker->MadeBefore(*this))))) {
            coming = Oncomer{agent ? agent->destination : other.at + other.velocity, agent, other.at};
        }
    });
    return coming;
}

std::optional<Vec2> PathAgent::SpotAside(const DoorAhead& door, Vec2 position, const Oncomer& coming) const {
    const engine::NavGrid& grid = engine::Navigation::Get().Grid();
    // Two who stand aside keep clear of each other's faces.
    const Vec2 across(door.heading.y, -door.heading.x), room{elbowRoom.x * kMargin, kFaceDepth};
    const Vec2 passing = elbowRoom * kMargin;
    // Away from where the one who comes through is bound, or else on the right.
    const float first = glm::dot(coming.bound - door.entry, across) > 0 ? -1.f : 1.f;
    // Whether `spot` is free to stand aside on.
    const auto free = [&](Vec2 spot) {
        if (!HasRoom(grid, spot) || grid.InObstacle(spot) || InADoor(grid, spot) || !grid.Sees(position, spot)) {
            return false;
        }
        // Nor on the way of the one who comes through, as of one who comes down an arch and turns along the
        // wall below it.
        if (coming.who && coming.who->WalksBy(coming.at, spot, room)) return false;
        // Clear of whoever is there now, and of the spots where others stand aside or go to; nor through any
        // of them, or through someone who walks to stand aside meanwhile, on the way there.
        const StraightWalk walk{position, spot, speed};
        bool taken = false;
        const Vec2 reach = room + kFarthestStandingAside;
        engine::Navigation::Get().crowd.ForEachIn(
            {spot - reach, spot + reach}, *this, [&](const engine::Passer& other) {
                // Once the spot is taken, nobody else can free it.
                if (taken) return;
                const Vec2 apart = glm::abs(other.at - spot);
                const auto* agent = dynamic_cast<const PathAgent*>(other.walker);
                // Those who stand a while, as in a queue, are given room to step out past it; behind one who stands
                // aside, the next waits in line.
                const Vec2 kept = other.velocity == Vec2{} && !(agent && agent->givingWayAt) ? room * 2.f : room;
                taken = apart.x < kept.x && apart.y < kept.y;
                if (!taken && (other.velocity == Vec2{} || (agent && agent->givingWayAt))) {
                    const Vec2 theirSpot = agent && agent->givingWayAt ? agent->aside : other.at;
                    taken = WalkInto(walk, {other.at, theirSpot, agent ? agent->speed : 0}, passing);
                }
                if (!agent || taken) return;
                // Nor on the way of anyone else who walks by it, as the rest of a file coming through.
                if (other.velocity != Vec2{} && agent->WalksBy(other.at, spot, room)) {
                    taken = true;
                    return;
                }
                // The next in a queue walks up to its place and stands there.
                if (!agent->reachedEndofPath) {
                    const Vec2 goal = glm::abs(agent->destination - spot);
                    taken = goal.x < room.x * 2 && goal.y < room.y * 2;
                }
                if (agent->givingWayAt) {
                    const Vec2 theirs = glm::abs(agent->aside - spot);
                    taken = taken || (theirs.x < room.x && theirs.y < room.y);
                }
            });
        return !taken;
    };
    // Whether someone stands aside on the spot a row nearer the mouth than `spot`.
    const auto inLine = [&](Vec2 spot) {
        const Vec2 ahead = spot + door.heading * (kAsideBack[1] - kAsideBack[0]);
        bool found = false;
        engine::Navigation::Get().crowd.ForEachIn(
            {ahead - kFaceDepth, ahead + kFaceDepth}, *this, [&](const engine::Passer& other) {
                const auto* agent = dynamic_cast<const PathAgent*>(other.walker);
                found = found || (agent && agent->givingWayAt && engine::Distance(agent->aside, ahead) < kFaceDepth);
            });
        return found;
    };
    for (size_t row = 0; row < std::size(kAsideBack); ++row) {
        for (const float out : kAsideOut) {
            for (const float side : {first, -first}) {
                const Vec2 spot = door.entry - door.heading * kAsideBack[row] + across * (side * out);
                if ((row < kBesideTheMouth || inLine(spot)) && free(spot)) return spot;
            }
        }
    }
    return std::nullopt;
}

bool PathAgent::WalksBy(Vec2 at, Vec2 spot, Vec2 room) const {
    if (reachedEndofPath || givingWayAt) return false;
    Vec2 from = at;
    for (size_t corner = currentWaypoint; corner < path.size() && corner <= currentWaypoint + 1; ++corner) {
        const Vec2 to = path[corner], along = to - from;
        const float squared = glm::dot(along, along);
        const float t = squared > 0 ? std::clamp(glm::dot(spot - from, along) / squared, 0.f, 1.f) : 0;
        const Vec2 apart = glm::abs(from + along * t - spot);
        if (apart.x < room.x && apart.y < room.y) return true;
        from = to;
    }
    return false;
}

PathAgent::Heading PathAgent::StandAside(Vec2 position) {
    ++asideFor;
    const bool there = engine::Distance(position, aside) < kHair;
    const bool tooLong = asideFor > engine::FramesIn(kLongestAside);
    if (!there && !tooLong) return {engine::Normalized(aside - position), 1};
    // It looks about as often as a walker does, and goes on by a new way from where it stands.
    if (tooLong || (asideFor % (kFramesKept + 1) == 0 && !Oncoming(*givingWayAt).has_value())) {
        gaveWayAt = givingWayAt->entry;
        givingWayAt.reset();
        keptFor = 0;
        StartNewPath(destination);
    }
    return Wait();
}
