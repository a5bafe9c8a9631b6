#pragma once

#include "demos/stage/Vector3.h"
#include "demos/tasks/Workers.h"
#include "engine/scene/Component.h"
#include "engine/time/Signal.h"

/// Awaits tweens one after another while the frames go on, and offers a few tasks that run on other threads.
class AsyncAwaitTest : public engine::Component {
public:
    // Both count from where the node is.
    engine::Signal<bool> DoMoveTask(Vector3 end);
    engine::Signal<bool> DoScaleTask(float end);

    /// Blocks until its task has slept.
    void simpleTask();
    std::future<float> LongRunningCalculate();
    std::future<int> GetAnswerToLife();
    std::future<int> asyncTest();

    /// Runs `function` on a thread of its own.
    template <class F>
    auto Run(F function) {
        return workers_.Spawn(std::move(function));
    }

private:
    void Start() override { StartRoutine(MoveAndGrow()); }
    void Update() override;
    engine::Routine MoveAndGrow();

    Workers workers_;
};
