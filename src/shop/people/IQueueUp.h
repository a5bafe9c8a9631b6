#pragma once

#include "engine/core/Math.h"

class GuestQueue;

/// What a component must do to wait in a `GuestQueue`.
class IQueueUp {
public:
    virtual void OnEnqueue(GuestQueue& queue) = 0;
    virtual void SetQueuePosition(engine::Vec2 pos) = 0;
    virtual bool IsInPosition(engine::Vec2 pos) const = 0;
    virtual void OnDequeue() = 0;

protected:
    virtual ~IQueueUp() = default;
};
