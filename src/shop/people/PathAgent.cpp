#include "shop/people/PathAgent.h"

#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

using engine::Vec2;

void PathAgent::Describe(engine::Fields& fields) {
    fields("speed", speed);
    fields("nextWaypointDistance", nextWaypointDistance);
}

void PathAgent::StartNewPath(Vec2 newDist) {
    destination = newDist;
    ++unansweredRequests;
    engine::Navigation::Get().RequestPath(node().Position(), destination, {this, &PathAgent::OnPathComplete});
}

void PathAgent::OnPathComplete(const std::vector<Vec2>& answer) {
    --unansweredRequests;
    path = answer;
    currentWaypoint = 0;
}

void PathAgent::Update() {
    desiredVelocity = {};
    if (isPaused || path.empty()) return;
    if (currentWaypoint < path.size()) return Step();

    // The callback belongs to the path that is still to come, not to the one that has just run out.
    if (unansweredRequests > 0) return;
    reachedEndofPath = true;
    path.clear();
    onReachedCallback();
}

void PathAgent::Step() {
    reachedEndofPath = false;
    const Vec2 position = node().Position();
    const Vec2 toWaypoint = path[currentWaypoint] - position;
    const float distance = engine::Length(toWaypoint), stride = speed * engine::kFrameTime;

    desiredVelocity = engine::Normalized(toWaypoint);
    if (distance < nextWaypointDistance || distance <= stride) ++currentWaypoint;
    node().SetPosition(position + desiredVelocity * std::min(stride, distance));
}
