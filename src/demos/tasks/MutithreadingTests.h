#pragma once

#include <string>

#include "demos/tasks/Workers.h"
#include "engine/scene/Component.h"

/// Joins two pool tasks, then collects four more as they finish. It holds up its first frame for all eight seconds.
class MutithreadingTests : public engine::Component {
public:
    /// Says which thread it is on, sleeps, and answers 42 for each second.
    static int TaskMethod(const std::string& name, int seconds);

private:
    void Start() override;
    void Update() override;

    Workers workers_;
};
