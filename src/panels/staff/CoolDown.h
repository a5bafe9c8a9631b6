#pragma once

#include <string>

#include "engine/time/Clock.h"

struct Employee;

/// How far the wait after a staff group's last hiring or upgrade has got, at one moment.
class CoolDown {
public:
    explicit CoolDown(int group);

    bool IsRunning() const { return left > engine::TimeSpan::zero(); }
    /// From 0 at its start to 1 at its end.
    float Progress() const;
    std::string Text() const;

    /// When the wait ends, as saved; the default date when there is none.
    engine::DateTime UnLockTime;
    /// The row of the step that led to the saved level, whose `UpdateTime` is the wait's length; null before the
    /// first hiring.
    const Employee* LastEmployee = nullptr;

private:
    engine::TimeSpan left;
};
