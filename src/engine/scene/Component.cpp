#include "engine/scene/Component.h"

#include "engine/core/Fault.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Component::Invoke(std::string_view name, double delay, Action call) {
    Scheduler::Get().Invoke(*this, name, delay, std::nullopt, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, double delay, double interval, Action call) {
    Scheduler::Get().Invoke(*this, name, delay, interval, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Scheduler::Get().CancelInvoke(*this, name); }
void Component::CancelInvoke() { Scheduler::Get().CancelInvoke(*this, std::nullopt); }

RoutineId Component::StartRoutine(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId& id) { Scheduler::Get().Stop(std::exchange(id, {})); }

void Component::FollowNode() {
    if (node_->IsActive() && !std::exchange(isAwake_, true)) Guard(this, [this] { Awake(); });

    if (!node_->IsActive()) ++spell_;
    if (isEnabled_ == node_->IsActive()) return;
    isEnabled_ = node_->IsActive();
    if (isEnabled_ && !hasStarted_) {
        // One with nothing to do at its start, nor every frame, has started as it is: a list of thousands of entries
        // would otherwise pass over all their memory once more in the frame that shows it.
        if (hasStart_ || hasUpdate_ || hasLateUpdate_) {
            World::Get().QueueStart(*this);
        } else {
            hasStarted_ = true;
        }
    }
    Guard(this, [this] { isEnabled_ ? OnEnable() : OnDisable(); });
}

}  // namespace engine
