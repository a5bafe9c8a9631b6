/*
 * Decides when a scheduled callback is due, by play time, wall clock or passes counted, and runs
 * it through the shared Run, which settles whether it has finished.
 */
#include "shell/general/ScheduleAction.h"

#include "engine/core/Log.h"

namespace general {

using engine::Clock;

void ScheduleAction::Run(bool repeats) {
    try {
        action();
    } catch (const std::exception& fault) {
        engine::log::Error("TimerScheduler execute action error:{}", fault.what());
        IsFinished = true;
    }
    // A callback that was set at construction and has since become empty ends its repeats.
    if (!repeats || (hasOwner_ && !action)) IsFinished = true;
}

TimerAction::TimerAction(engine::Action callback, float delay, float interval)
    : ScheduleAction(std::move(callback)), interval(interval), nextDue(Clock::Time() + delay) {}

void TimerAction::Update() {
    if (IsFinished || Clock::Time() < nextDue) return;
    Run(interval != 0);
    // Counts from the due time, not from now, so a late run does not shift later ones.
    nextDue += interval;
}

DateTimeAction::DateTimeAction(engine::Action callback, engine::DateTime due, engine::TimeSpan interval)
    : ScheduleAction(std::move(callback)), interval(interval), nextDue(due) {}

void DateTimeAction::Update() {
    if (IsFinished || Clock::Now() < nextDue) return;
    Run(interval != engine::TimeSpan::zero());
    nextDue += interval;
}

FrameAction::FrameAction(engine::Action callback, int delay, int interval)
    : ScheduleAction(std::move(callback)), nextDue(delay), interval(interval) {}

void FrameAction::Update() {
    if (IsFinished || ++currentFrame < nextDue) return;
    Run(interval != 0);
    // With delay 3 and interval 2 it runs on passes 3, 5 and 7.
    currentFrame = 0;
    nextDue = interval;
}

}  // namespace general
