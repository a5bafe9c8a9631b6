/*
 * Keeps the scheduled actions in one list and updates them in the order they were added. Finished
 * and cancelled entries alike are only flagged during a pass, then erased together at its end.
 */
#include "shell/general/TimerScheduler.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace general {

TimerScheduler& TimerScheduler::GetInstance() {
    if (!Instance) Instance = engine::World::Get().Scene().AddChild("").Add<TimerScheduler>();
    return *Instance;
}

TimerScheduler::Handle TimerScheduler::Timer(engine::Action action, float delay, float interval) {
    return actions.emplace_back(std::make_shared<TimerAction>(std::move(action), delay, interval));
}

TimerScheduler::Handle TimerScheduler::DateTime(engine::Action action, engine::DateTime dt, engine::TimeSpan sp) {
    return actions.emplace_back(std::make_shared<DateTimeAction>(std::move(action), dt, sp));
}

TimerScheduler::Handle TimerScheduler::Frame(engine::Action action, int delay, int interval) {
    return actions.emplace_back(std::make_shared<FrameAction>(std::move(action), delay, interval));
}

// A handle that is no longer listed is ignored.
void TimerScheduler::Cancel(const Handle& sa) {
    // Only the end of a pass takes entries out, since one may be walking the list right now.
    if (std::ranges::find(actions, sa) != actions.end()) sa->IsFinished = true;
}

void TimerScheduler::Update() {
    // Walks by index, since a callback that schedules may reallocate the vector and invalidate
    // iterators. The count is fixed beforehand, which leaves new entries for the next pass.
    for (size_t i = 0, count = actions.size(); i < count; ++i) actions[i]->Update();
    std::erase_if(actions, [](const Handle& action) { return action->IsFinished; });
}

}  // namespace general
