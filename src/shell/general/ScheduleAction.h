#pragma once

#include "engine/core/Callback.h"
#include "engine/time/Clock.h"

namespace general {

/// A callback that waits in the `TimerScheduler`. It finishes after its only run, when it fails, and with its owner.
class ScheduleAction {
public:
    virtual ~ScheduleAction() = default;

    /// Once in every pass of the scheduler.
    virtual void Update() = 0;

    engine::Action action;
    bool IsFinished = false;

protected:
    explicit ScheduleAction(engine::Action callback) : action(std::move(callback)), hasOwner_(action) {}

    void Run(bool repeats);

private:
    bool hasOwner_;
};

/// Due after seconds of play. It keeps to its first rhythm, and catches up by one run a frame.
class TimerAction final : public ScheduleAction {
public:
    TimerAction(engine::Action callback, float delay, float interval);
    void Update() override;

private:
    float interval;
    double nextDue;  // A float would lose whole frames after a few days of play.
};

/// Due at a time on the wall clock.
class DateTimeAction final : public ScheduleAction {
public:
    DateTimeAction(engine::Action callback, engine::DateTime due, engine::TimeSpan interval);
    void Update() override;

private:
    engine::TimeSpan interval;
    engine::DateTime nextDue;
};

/// Due after a number of passes.
class FrameAction final : public ScheduleAction {
public:
    FrameAction(engine::Action callback, int delay, int interval);
    void Update() override;

private:
    int nextDue;
    int interval;
    int currentFrame = 0;
};

}  // namespace general
