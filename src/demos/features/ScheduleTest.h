#pragma once

#include "shell/general/TimerScheduler.h"

/// Schedules a single and a repeating call of each kind. Key C cancels the one that repeats every second.
class ScheduleTest : public engine::Component {
    void Start() override;
    void Update() override;

    general::TimerScheduler::Handle action;
};
