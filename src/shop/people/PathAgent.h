#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Walks its node along the paths that the engine finds.
class PathAgent : public engine::Component {
public:
    /// The answer comes in the next frame; until then the agent keeps to its old path.
    void StartNewPath(engine::Vec2 newDist);
    void Pause(bool paused) { isPaused = paused; }
    bool IsReachedEndofCurrentPath() const { return reachedEndofPath; }

    engine::Action onReachedCallback;
    engine::Vec2 destination{};
    /// The direction of travel in this frame; zero when standing.
    engine::Vec2 desiredVelocity{};
    /// Floor units a second.
    float speed = 2;

private:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    void OnPathComplete(const std::vector<engine::Vec2>& answer);
    void Step();

    float nextWaypointDistance = 0.1f;
    std::vector<engine::Vec2> path;
    size_t currentWaypoint = 0;
    int unansweredRequests = 0;
    bool reachedEndofPath = false;
    bool isPaused = false;
};
