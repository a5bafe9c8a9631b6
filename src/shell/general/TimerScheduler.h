#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/general/ScheduleAction.h"

namespace general {

/// Runs callbacks after a delay, at a wall-clock time or after a number of frames; an interval of zero means once.
/// A callback may schedule and cancel freely: what it schedules waits for the next pass, and what it cancels is
/// skipped in this one.
class TimerScheduler : public engine::Component {
public:
    using Handle = std::shared_ptr<ScheduleAction>;

    static inline engine::Ref<TimerScheduler> Instance;

    /// Made on first use. It goes with the scene, and so does all that is scheduled.
    static TimerScheduler& GetInstance();

    Handle Timer(engine::Action action, float delay, float interval);
    Handle DateTime(engine::Action action, engine::DateTime dt, engine::TimeSpan sp);
    Handle Frame(engine::Action action, int delay, int interval);
    void Cancel(const Handle& sa);

private:
    void Update() override;

    std::vector<Handle> actions;
};

}  // namespace general
