#pragma once

#include <string>

#include "engine/time/Clock.h"

/// How far the wait after a staff group's last hiring or upgrade has got, at one moment.
class CoolDown {
public:
    explicit CoolDown(int group);

    bool IsRunning() const { return left > engine::TimeSpan::zero(); }
    /// From 0 at its start to 1 at its end.
    float Progress() const;
    std::string Text() const;

private:
    engine::TimeSpan left;
    std::chrono::minutes length{};
};
