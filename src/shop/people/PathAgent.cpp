#include "shop/people/PathAgent.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <optional>
#include <span>

#include "engine/floor/Navigation.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "shop/people/Walking.h"

using engine::Vec2;

namespace {

using namespace walking;

/// How far ahead, in seconds, a walker foresees meeting someone.
constexpr float kForesight = 1;
/// The turns off the path that a walker tries, in radians. Right comes first, so that two who meet both keep right.
constexpr float kTurns[] = {0, -0.3f, 0.3f, -0.6f, 0.6f, -0.9f, 0.9f, -1.2f, 1.2f};
/// A walker may slow down to let someone pass. It stops only for a beat in a door, behind someone going its way.
constexpr float kPaces[] = {1, 0.5f};
/// The least share of its pace at which one who keeps back behind someone walks on.
constexpr float kLeast = 0.2f;
/// The last stretch of a walk is walked straight, so that it ends on the goal.
constexpr float kSettle = 0.6f;
/// What it costs to meet someone in a second, to stay in someone for a second, and to turn a radian from the way
/// of the last frame; going off the path costs the change of velocity as a share of the speed.
constexpr float kMeetingCost = 2, kOverlapCost = 3, kTurningCost = 0.1f, kOffPathCost = 0.5f, kSlowCost = 0.5f;
/// How near a corner one who has stepped aside may leave it out.
constexpr float kCornerCut = 0.8f;
/// A walker heeds no more than this many of those near it.
constexpr size_t kMostHeeded = 4;
/// The pace of those who hurry out.
constexpr float kHurry = 2;
/// A turn is taken only where the floor ahead, this far, is open a body's width, so that nobody steps aside into
/// a nook, such as the gaps in front of the chairs.
constexpr float kFooting = 0.3f;

/// Of two who go one way through a door, the one behind keeps this far back in depth at half pace, so that its face
/// shows over the other's head.
constexpr float kFileDepth = 0.5f;
/// Within this of a narrow door's mouth, two who go one way fall in one behind the other as they do inside.
constexpr float kAtTheMouth = 0.6f;
/// Closer behind than this in depth it waits a beat: more than the depth at which one stands in the other, by what the
/// one behind walks in the frames between its looks.
constexpr float kCloseBehind = 0.35f;

/// Whether someone who goes at `velocity`, and from whom a walker heading `heading` is `apart`, walks its way behind
/// it. Of two on one spot, the walker is ahead when it is `first`.
bool WalksBehind(Vec2 apart, Vec2 velocity, Vec2 heading, bool first) {
    constexpr float kSquared = kSameWay * kSameWay;
    const float along = glm::dot(velocity, heading);
    if (along <= 0 || along * along <= kSquared * glm::dot(velocity, velocity)) return false;
    if (apart == Vec2{}) return first;
    const float behind = glm::dot(apart, heading);
    return behind > 0 && behind * behind > kSquared * glm::dot(apart, apart);
}

/// In a door too narrow for two, of two who go one way, one is ahead of the other once it is further along by more
/// than this share of how far apart they are, so that the one behind falls in behind rather than the one on the left
/// lets it come up abreast.
constexpr float kAbreastInANarrowDoor = 0.2f;

/// Whether someone who goes at `velocity`, and from whom a walker heading `heading` is `apart`, walks its way ahead of
/// it. Of two abreast, within `abreast` (a cosine of straight across), the one on the right is ahead, as both see
/// alike; of two on one spot, the walker when it is `first`.
bool WalksAhead(Vec2 apart, Vec2 velocity, Vec2 heading, bool first, float abreast = kSameWay) {
    constexpr float kSquared = kSameWay * kSameWay;
    const float along = glm::dot(velocity, heading), ahead = -glm::dot(apart, heading);
    if (along <= 0 || along * along <= kSquared * glm::dot(velocity, velocity)) return false;
    if (ahead * ahead > abreast * abreast * glm::dot(apart, apart)) return ahead > 0;
    const float onTheRight = glm::dot(apart, Vec2(heading.y, -heading.x));
    return onTheRight == 0 ? !first : onTheRight < 0;
}

/// The cosine and sine of each of `kTurns`.
const auto kTurnings = [] {
    std::array<Vec2, std::size(kTurns)> turnings{};
    for (size_t i = 0; i < std::size(kTurns); ++i) turnings[i] = {std::cos(kTurns[i]), std::sin(kTurns[i])};
    return turnings;
}();

/// Someone heeded: where the walker stands from them, how they go, the room kept from them, and how far outside
/// that room the walker stands.
struct Other {
    Vec2 apart, velocity, room;
    float gap;
    /// Of the two on one spot, the one made first is ahead.
    bool first;
};

Vec2 Turned(Vec2 v, Vec2 turning) { return {v.x * turning.x - v.y * turning.y, v.x * turning.y + v.y * turning.x}; }

/// Four floats, or four answers of a comparison (every bit set where it holds), one for each of those heeded, so that
/// a way is weighed against them all at once, and against each exactly as it would be alone.
using Lanes = float __attribute__((vector_size(16)));
using Holds = int32_t __attribute__((vector_size(16)));
static_assert(kMostHeeded == 4);

Lanes Splat(float v) { return Lanes{v, v, v, v}; }

/// What of a meeting with each of those heeded does not hang on how fast the two close in, worked out once for all the
/// ways one could go.
struct Apart {
    explicit Apart(std::span<const Other> heeded) {
        for (size_t i = 0; i < heeded.size(); ++i) {
            const Other& other = heeded[i];
            const Vec2 low = -other.room - other.apart, high = other.room - other.apart;
            lowX[i] = low.x, lowY[i] = low.y, highX[i] = high.x, highY[i] = high.y;
            velocityX[i] = other.velocity.x, velocityY[i] = other.velocity.y;
            clearX[i] = -(std::abs(other.apart.x) >= other.room.x),
            clearY[i] = -(std::abs(other.apart.y) >= other.room.y);
            aheadX[i] = -(other.apart.x > 0), aheadY[i] = -(other.apart.y > 0);
            present[i] = -1;
        }
    }

    /// Where on each axis the room begins and ends, from the other, and how the other goes.
    Lanes lowX{}, lowY{}, highX{}, highY{}, velocityX{}, velocityY{};
    /// Whether they stand clear on the axis, and on its far side; and whether the lane holds anyone.
    Holds clearX{}, clearY{}, aheadX{}, aheadY{}, present{};
};

/// When one who moves faster than another first comes within the other's room on both axes, and when it leaves again;
/// the entry is 0 for those who already stand in each other, and the exit infinite for those who never part. Nothing
/// comes of a meeting later than the time given, and `met` holds where it comes to one.
struct Meetings {
    Lanes enter, leave;
    Holds met;
};

/// Brings in one axis, on which the walker closes in `closing` faster. The entry only comes later and the exit sooner
/// with each axis, so that a meeting ruled out on one stays so.
void Narrow(Lanes low, Lanes high, Lanes closing, Lanes within, Meetings& meetings) {
    const Holds closes = closing != Splat(0);
    // Where it does not close in, the axis rules nothing out.
    const Lanes by = closes ? closing : Splat(1), a = low / by, b = high / by;
    const Lanes least = b < a ? b : a, most = a < b ? b : a;
    Lanes& enter = meetings.enter;
    Lanes& leave = meetings.leave;
    enter = closes && enter < least ? least : enter;
    leave = closes && most < leave ? most : leave;
    meetings.met &= ~(closes & ((enter >= leave) | (leave <= Splat(0)) | (enter > within)));
}

Meetings Meet(const Apart& apart, Lanes closingX, Lanes closingY, float within) {
    // Most never meet, for on one axis they stand clear and do not close in.
    const auto away = [](Holds clear, Holds ahead, Lanes v) {
        return clear & ((v == Splat(0)) | (ahead == (v > Splat(0))));
    };
    Meetings meetings{
        Splat(0), Splat(INFINITY),
        apart.present & ~away(apart.clearX, apart.aheadX, closingX) & ~away(apart.clearY, apart.aheadY, closingY)};
    Narrow(apart.lowX, apart.highX, closingX, Splat(within), meetings);
    Narrow(apart.lowY, apart.highY, closingY, Splat(within), meetings);
    return meetings;
}

/// What each meeting costs one who walks at `pace`: someone met later matters less; for someone already met, what
/// counts is how soon they part.
Lanes CostOf(const Meetings& meetings, float pace) {
    const Lanes later = Splat(kMeetingCost) * (Splat(1) / (meetings.enter * Splat(pace)) - Splat(1 / kForesight));
    const Lanes parting = Splat(kForesight) < meetings.leave ? Splat(kForesight) : meetings.leave;
    return meetings.enter > Splat(0) ? later : Splat(kOverlapCost) * parting;
}

}  // namespace

void PathAgent::Describe(engine::Fields& fields) {
    fields("speed", speed);
    fields("nextWaypointDistance", nextWaypointDistance);
    fields("elbowRoom", elbowRoom);
}

engine::Vec2 PathAgent::KeptFrom(Vec2 velocity) const {
    // The way already keeps clear of those who stood when it was found, by the elbow room alone.
    return velocity == Vec2{} ? elbowRoom : elbowRoom * kMargin;
}

bool PathAgent::InTheWay() const {
    if (!lookedForFigure) {
        figure = node().Get<engine::Rig>();
        lookedForFigure = true;
    }
    const engine::Rig* shown = figure.Get();
    return !shown || (shown->visible && shown->Alpha() > 0);
}

void PathAgent::StartNewPath(Vec2 newDist) {
    destination = newDist;
    ++unansweredRequests;
    engine::Navigation& navigation = engine::Navigation::Get();
    aislesAsked.clear();
    navigation.AddAislesKeptOff(node().Position(), destination, aislesAsked);
    navigation.RequestPath(node().Position(), destination, {this, &PathAgent::OnPathComplete}, keepOff);
}

void PathAgent::OnPathComplete(const std::vector<Vec2>& answer) {
    --unansweredRequests;
    // The answers come in the order asked, so the last is that of the way last asked for.
    if (unansweredRequests == 0) aislesKeptOff = aislesAsked;
    path = answer;
    currentWaypoint = 0;
    givingWayAt.reset();
    doorlessFor = 0;
}

void PathAgent::Update() {
    // The crowd may be noted down in the middle of this walker's look about: until it steps, it goes as it last went.
    if (!isPaused && currentWaypoint < path.size()) return Step();
    desiredVelocity = {};
    if (isPaused || path.empty()) return;

    // The callback belongs to the path that is still to come, not to the one that has just run out.
    if (unansweredRequests > 0) return;
    reachedEndofPath = true;
    path.clear();
    Straight({});
    onReachedCallback();
}

void PathAgent::Step() {
    reachedEndofPath = false;
    const engine::Node::Place place = node().PlaceInWorld();
    const Vec2 position = place.position;
    if (givingWayAt) {
        const Heading heading = StandAside(position);
        desiredVelocity = heading.direction;
        pace = heading.pace;
        const float stride = speed * pace * engine::kFrameTime;
        node().SetPosition(position + desiredVelocity * std::min(stride, engine::Distance(position, aside)), place);
        return;
    }
    // One who has stepped aside goes on to the next corner once it can be walked to straight, rather than back, but
    // not across an aisle that its way keeps off.
    while (turn != 0 && currentWaypoint + 1 < path.size() &&
           engine::Distance(position, path[currentWaypoint]) < kCornerCut &&
           engine::Navigation::Get().Grid().Sees(position, path[currentWaypoint + 1]) &&
           !EntersAnAisleKeptOff(position, path[currentWaypoint + 1])) {
        ++currentWaypoint;
    }
    const Vec2 toWaypoint = path[currentWaypoint] - position;
    const float distance = engine::Length(toWaypoint);
    const bool settling = currentWaypoint + 1 == path.size() && distance < kSettle;
    const Heading heading = settling ? Heading{engine::Normalized(toWaypoint), 1}
                                     : Swerve(position, engine::Normalized(toWaypoint), path[currentWaypoint]);
    const float stride = speed * heading.pace * engine::kFrameTime;

    desiredVelocity = heading.direction;
    pace = heading.pace;
    if (distance < nextWaypointDistance || distance <= stride) ++currentWaypoint;
    node().SetPosition(position + desiredVelocity * std::min(stride, distance), place);
    walkedSinceLook += std::min(stride, distance);
}

PathAgent::Heading PathAgent::Swerve(Vec2 position, Vec2 straight, Vec2 waypoint) {
    // Between looks the walker keeps its last choice, unless it has since turned a corner.
    if (keptFor > 0 && waypoint == keptTowards) {
        --keptFor;
        return pace == 0 ? Heading{{}, 0} : Heading{Turned(straight, kTurnings[turning]), pace};
    }
    keptFor = kFramesKept;
    keptTowards = waypoint;
    return LookAbout(position, straight, waypoint);
}

PathAgent::Heading PathAgent::LookAbout(Vec2 position, Vec2 straight, Vec2 waypoint) {
    // The nearest few of those whom this walker could meet within its foresight, the other walking in a hurry.
    const Vec2 room = elbowRoom * kMargin;
    const float farthest = (speed + kHurry) * kForesight;
    engine::Navigation& navigation = engine::Navigation::Get();
    std::array<Other, kMostHeeded> few;
    size_t heeded = 0;
    // Once as many as are heeded have been found, the farthest of them, whom anyone nearer replaces, and how far
    // outside its room it stands, kept beside the others' for the look after the farthest.
    Other* farther = nullptr;
    float fartherGap = INFINITY;
    std::array<float, kMostHeeded> gaps{};
    const auto heed = [&](const engine::Passer& other) {
        const Vec2 velocity = other.velocity, apart = position - other.at;
        const Vec2 outside = Vec2(std::abs(apart.x), std::abs(apart.y)) - room;
        const float gap = std::max(outside.x, outside.y);
        // In a throng, where most are met, nobody further than those heeded already.
        if (gap >= fartherGap) return;
        // Most stand, and are heeded as far as this walker goes in the time foreseen; those who walk, as far as both
        // go, which is only worked out for those further than that.
        const float reach = speed * kForesight;
        if (gap > reach && (velocity == Vec2{} || gap > (speed + engine::Length(velocity)) * kForesight)) return;
        // Someone close behind gives way itself.
        const bool first = MadeBefore(other);
        if (WalksBehind(apart, velocity, straight, first)) return;
        const size_t place = farther ? static_cast<size_t>(farther - few.data()) : heeded++;
        few[place] = {apart, velocity, KeptFrom(velocity), gap, first};
        gaps[place] = gap;
        if (heeded < kMostHeeded) return;
        const size_t farthestAt = static_cast<size_t>(std::ranges::max_element(gaps) - gaps.begin());
        farther = &few[farthestAt];
        fartherGap = gaps[farthestAt];
    };
    const auto stillWanted = [&] { return (farther ? fartherGap : farthest) + std::max(room.x, room.y); };
    // Until then, everyone in a ring is looked at, for some walk faster than those who hurry; after, only those who
    // could lie nearer, with a hair to spare so that rounding passes over nobody who could count.
    const auto nearEnough = [&] { return farther ? fartherGap + room + kHair : Vec2{INFINITY}; };
    navigation.crowd.ForEachOutwards(position, *this, heed, stillWanted, nearEnough);
    const std::span nearby = std::span(few).first(heeded);
    const Apart apart(nearby);
    const auto meet = [&](Vec2 velocity, float within) {
        return Meet(apart, Splat(velocity.x) - apart.velocityX, Splat(velocity.y) - apart.velocityY, within);
    };
    const bool anyoneWalks = std::ranges::any_of(nearby, [](const Other& other) { return other.velocity != Vec2{}; });
    const Holds metStraight = meet(straight * speed, kForesight).met;
    const bool inTheWay = (metStraight[0] | metStraight[1] | metStraight[2] | metStraight[3]) != 0;
    const engine::NavGrid& grid = navigation.Grid();
    const bool inADoor = InADoor(grid, position);
    // Short of a narrow door that someone comes through the other way, the walker stands aside until they are out.
    std::optional<DoorAhead> door;
    if (inADoor) {
        gaveWayAt.reset();
    } else if (door = FindDoorAhead(position); door && door->mouth <= kDoorLook &&
                                               !(gaveWayAt && engine::Distance(*gaveWayAt, door->entry) < kDoorStep)) {
        const std::optional<Oncomer> coming = Oncoming(*door);
        const std::optional<Vec2> spot = coming ? SpotAside(*door, position, *coming) : std::nullopt;
        if (spot) {
            givingWayAt = door;
            givingWayAt->mouth = engine::Distance(*spot, door->entry);
            aside = *spot;
            asideFor = 0;
            return Wait();
        }
    }
    // In a door, one who has come up close behind someone who goes its way, or the one on the left of two abreast,
    // waits there a beat, rather than walk on in them; a little further behind it keeps back at half pace. So it does
    // at the door's mouth, so that of two who come to it together one falls in behind rather than step in abreast.
    if ((inADoor || (door && door->mouth <= kAtTheMouth)) && anyoneWalks) {
        // Two whose ways part a little may each find the other ahead: then only the one that is not first gives way,
        // rather than both keep back together.
        const float abreast = door || NarrowDoor(grid, position, straight) ? kAbreastInANarrowDoor : kSameWay;
        const auto walksAheadWithin = [&](float depth) {
            return std::ranges::any_of(nearby, [&](const Other& other) {
                return std::abs(other.apart.x) < other.room.x && std::abs(other.apart.y) < depth &&
                       WalksAhead(other.apart, other.velocity, straight, other.first, abreast) &&
                       !(other.first &&
                         WalksAhead(-other.apart, straight, engine::Normalized(other.velocity), !other.first, abreast));
            });
        };
        if (inTheWay && walksAheadWithin(kCloseBehind)) return Wait();
        if (walksAheadWithin(kFileDepth)) {
            turning = 0;
            turn = 0;
            return {straight, kPaces[1]};
        }
    }
    // Leaving a seat's footprint, the path is the only way out.
    if (!inTheWay || !navigation.Grid().IsWalkable(position)) {
        if (inTheWay) keptFor = 0;
        return Straight(straight);
    }

    // Anywhere else, one who has come up into someone ahead of it that goes its way keeps to half their pace along its
    // way, steering round the rest as it would, until it is clear of them: of the two it is the one behind that gives
    // way, as a line steps up or closes in behind a newcomer, or as one steps into another's way from the side, and of
    // a file each falls back from the one before. Were it to weigh that one as it weighs the rest, one ahead who
    // weaves round those in its way would seem at every look about to part from it, and it would walk on in them.
    float keepBack = 1;
    if (!inADoor && anyoneWalks) {
        for (const Other& other : nearby) {
            const float ahead = -glm::dot(other.apart, straight);
            if (std::abs(other.apart.x) < other.room.x && std::abs(other.apart.y) < other.room.y && ahead > 0 &&
                ahead * ahead > kSameWay * kSameWay * glm::dot(other.apart, other.apart) &&
                WalksAhead(other.apart, other.velocity, straight, other.first) &&
                !(other.first &&
                  WalksAhead(-other.apart, straight, engine::Normalized(other.velocity), !other.first))) {
                keepBack =
                    std::min(keepBack, kPaces[1] * std::clamp(glm::dot(other.velocity, straight) / speed, kLeast, 1.f));
            }
        }
    }

    // What a choice costs before anyone is met; meeting someone only adds to it, so a choice is weighed against
    // those near only where it could still be the cheapest.
    struct Choice {
        float cost;
        size_t turning;
        float pace;
        /// How many of those heeded are weighed into its cost, in their order.
        size_t weighed;
    };
    std::array<Choice, std::size(kPaces) * std::size(kTurns)> choices;
    size_t count = 0;
    // Slowing down helps only with those who walk.
    const std::span paces = keepBack < 1 ? std::span(&keepBack, 1) : std::span(kPaces).first(anyoneWalks ? 2 : 1);
    for (const float pace : paces) {
        for (size_t turning = 0; turning < std::size(kTurns); ++turning) {
            const Vec2 velocity = Turned(straight, kTurnings[turning]) * pace;
            const float cost = kOffPathCost * engine::Length(velocity - straight) + kSlowCost * (1 - pace) +
                               kTurningCost * std::abs(kTurns[turning] - turn);
            choices[count++] = {cost, turning, pace, 0};
        }
    }
    // Weighing stops once the choice costs `enough`, for what is left only adds to it; it may be taken up again.
    const auto weigh = [&](Choice& choice, float enough) {
        if (choice.weighed >= heeded || choice.cost >= enough) return;
        // Time is counted as the way walked at full pace, so that dawdling does not put off meeting someone who
        // stands.
        const Vec2 velocity = Turned(straight, kTurnings[choice.turning]) * choice.pace;
        const Meetings meetings = meet(velocity * speed, kForesight / choice.pace);
        // Nothing is added for those it does not meet.
        const std::array<float, kMostHeeded> costs =
            std::bit_cast<std::array<float, kMostHeeded>>(meetings.met ? CostOf(meetings, choice.pace) : Splat(0));
        for (; choice.weighed < heeded && choice.cost < enough; ++choice.weighed) choice.cost += costs[choice.weighed];
    };
    // The cheapest, weighing in turn only those that cost less than the cheapest so far before anyone is met.
    const std::span all = std::span(choices).first(count);
    Choice* cheapest = nullptr;
    for (Choice& choice : all) {
        if (cheapest && choice.cost >= cheapest->cost) continue;
        weigh(choice, cheapest ? cheapest->cost : INFINITY);
        if (!cheapest || choice.cost < cheapest->cost) cheapest = &choice;
    }
    // The cheapest that keeps to open floor, from where the corner can still be walked to straight; the floor is
    // looked at only for the few that come first, and once for both paces of a turn. Of equal choices the one tried
    // first wins.
    // Whether it stands in someone already, and may step out of them anywhere.
    const bool inSomeone = std::ranges::any_of(nearby, [](const Other& other) { return other.gap < 0; });
    enum class Floor : uint8_t { Unseen, Open, Closed };
    std::array<Floor, std::size(kTurns)> floor{};
    floor[0] = Floor::Open;
    for (size_t tried = 0; tried < count; ++tried) {
        Choice& choice = tried == 0 ? *cheapest : *std::ranges::min_element(all, {}, &Choice::cost);
        const Vec2 direction = Turned(straight, kTurnings[choice.turning]), ahead = position + direction * kFooting;
        Floor& there = floor[choice.turning];
        if (there == Floor::Unseen) {
            // Furniture's edge may run through open floor, so the step is held against the furniture too.
            // Nor does it step into an aisle that its way keeps off, or to where the way on to the corner would cut
            // through one that the straight way does not, unless it has to step out of someone: one who came down the
            // side of the salon for the door and met someone coming up would step, keeping right, into the end of the
            // strip before the front row, among those who come round the row from its chairs.
            const bool clear = HasRoom(grid, ahead) && !grid.InObstacle(ahead) && grid.Sees(position, ahead) &&
                               (inSomeone || !EntersAnAisleKeptOff(position, ahead));
            there = clear && grid.Sees(ahead, waypoint) &&
                            (inSomeone || !EntersAnAisleKeptOff(ahead, waypoint) ||
                             EntersAnAisleKeptOff(position, waypoint))
                        ? Floor::Open
                        : Floor::Closed;
        }
        if (there == Floor::Open) {
            turning = choice.turning;
            turn = kTurns[turning];
            return {direction, choice.pace};
        }
        choice.cost = INFINITY;
        if (tried == 0) {
            for (Choice& other : all) {
                weigh(other, INFINITY);
            }
        }
    }
    return Straight(straight);
}

bool PathAgent::EntersAnAisleKeptOff(Vec2 from, Vec2 to) const {
    return std::ranges::any_of(
        aislesKeptOff, [&](const engine::Box& aisle) { return !aisle.Contains(from) && aisle.Meets(from, to); });
}

PathAgent::Heading PathAgent::Wait() {
    turning = 0;
    turn = 0;
    return {{}, 0};
}

PathAgent::Heading PathAgent::Straight(Vec2 straight) {
    turning = 0;
    turn = 0;
    return {straight, 1};
}
