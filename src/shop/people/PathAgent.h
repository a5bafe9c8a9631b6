#pragma once

#include <optional>
#include <vector>

#include "engine/floor/Crowd.h"

namespace engine {
class Rig;
}

/// Walks its node along the paths that the engine finds, stepping round whoever is in its way.
class PathAgent : public engine::Walker {
public:
    /// The answer comes in the next frame; until then the agent keeps to its old path.
    void StartNewPath(engine::Vec2 newDist);
    void Pause(bool paused) { isPaused = paused; }
    bool IsReachedEndofCurrentPath() const { return reachedEndofPath; }
    /// Whether it has been sent somewhere and waits for the way there, which comes in the next frame.
    bool AwaitsAWay() const { return unansweredRequests > 0; }
    /// Where it stands aside, or is stepping aside to, short of a narrow door for someone coming through, and so stays
    /// until they are out, though its way goes on.
    std::optional<engine::Vec2> StandsAsideAt() const { return givingWayAt ? std::optional(aside) : std::nullopt; }

    engine::Vec2 Velocity() const override { return desiredVelocity * speed * pace; }
    bool InTheWay() const override;
    engine::Vec2 ElbowRoom() const override { return elbowRoom; }

    engine::Action onReachedCallback;
    engine::Vec2 destination{};
    /// Floor that its ways to `destination` keep off as well as the aisles, where they can.
    std::vector<engine::Box> keepOff;
    /// The direction of travel in this frame; zero when standing.
    engine::Vec2 desiredVelocity{};
    /// Floor units a second.
    float speed = 2;

private:
    struct Heading {
        engine::Vec2 direction;
        float pace;
    };

    void Describe(engine::Fields& fields) override;
    void Update() override;
    void OnPathComplete(const std::vector<engine::Vec2>& answer);
    void Step();
    /// The room this walker keeps from someone who goes at `velocity`.
    engine::Vec2 KeptFrom(engine::Vec2 velocity) const;
    /// The way to go this frame, instead of straight at the waypoint, so as to keep clear of others.
    Heading Swerve(engine::Vec2 position, engine::Vec2 straight, engine::Vec2 waypoint);
    /// The choice of a walker that looks about it, which holds for a few frames.
    Heading LookAbout(engine::Vec2 position, engine::Vec2 straight, engine::Vec2 waypoint);
    /// A narrow door that the way ahead comes to within a look: how far along the way it begins, how long it is,
    /// where the way enters it and which way the way goes there.
    struct DoorAhead {
        float mouth, length;
        engine::Vec2 entry, heading;
    };
    std::optional<DoorAhead> FindDoorAhead(engine::Vec2 position);
    /// The first of those who come the other way through a door: where it is bound, and who and where it is.
    struct Oncomer {
        engine::Vec2 bound;
        const PathAgent* who;
        engine::Vec2 at;
    };
    /// The first of those who come the other way through `door`, or would reach it first from its far side; nothing if
    /// nobody comes.
    std::optional<Oncomer> Oncoming(const DoorAhead& door) const;
    /// A spot beside the door's mouth, off its line and the way of the one `coming` through and away from where it is
    /// bound, where this walker can stand meanwhile.
    std::optional<engine::Vec2> SpotAside(const DoorAhead& door, engine::Vec2 position, const Oncomer& coming) const;
    /// Whether the next two stretches of this walker's way, from `at`, pass within `room` of `spot`.
    bool WalksBy(engine::Vec2 at, engine::Vec2 spot, engine::Vec2 room) const;
    /// Whether the line from `from` to `to` leads into an aisle that its way keeps off, from outside it.
    bool EntersAnAisleKeptOff(engine::Vec2 from, engine::Vec2 to) const;
    /// The step of one who stands aside for someone coming through a door.
    Heading StandAside(engine::Vec2 position);
    Heading Straight(engine::Vec2 straight);
    Heading Wait();

    float nextWaypointDistance = 0.1f;
    /// How close two people's feet may come, sideways and in depth, before one stands in the other.
    engine::Vec2 elbowRoom{0.6f, 0.25f};
    std::vector<engine::Vec2> path;
    /// The aisles that its way keeps off, which its steps aside keep off too, and those of the way last asked for.
    std::vector<engine::Box> aislesKeptOff, aislesAsked;
    size_t currentWaypoint = 0;
    int unansweredRequests = 0;
    bool reachedEndofPath = false;
    bool isPaused = false;
    /// The figure that shows this walker, found at the first look.
    mutable engine::Ref<const engine::Rig> figure;
    mutable bool lookedForFigure = false;
    /// Of the step in this frame: the share of `speed` and the turn off the path in radians.
    float pace = 1, turn = 0;
    /// The index of `turn` among the turns tried.
    size_t turning = 0;
    /// For how many more frames the last choice holds, while the walker heads for `keptTowards`.
    int keptFor = 0;
    engine::Vec2 keptTowards{};
    /// The door that this walker stands aside for, where it stands, and for how many frames it has.
    std::optional<DoorAhead> givingWayAt;
    engine::Vec2 aside{};
    int asideFor = 0;
    /// The mouth of the last door it stood aside for: it goes through that one next, whoever comes.
    std::optional<engine::Vec2> gaveWayAt;
    /// How far the walker has gone since it last looked along its way for a door, and how far it may go before it
    /// looks again.
    float walkedSinceLook = 0, doorlessFor = 0;
};
