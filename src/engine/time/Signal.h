#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Scheduler.h"

namespace engine {

/// A result that comes once, later. Copies share it. A routine that `co_await`s it goes on at the start of the frame
/// after `Complete`, never inside that call; if the result is there already it does not wait at all.
template <class T>
class Signal {
public:
    /// Only the first call counts.
    void Complete(T result) const {
        if (state_->result) return;
        state_->result = std::move(result);
        for (const RoutineId routine : state_->waiting) Scheduler::Get().Wake(routine);
    }

    bool IsComplete() const { return state_->result.has_value(); }

    bool await_ready() const { return IsComplete(); }
    void await_suspend(Routine::Handle routine) const {
        routine.promise().phase = Routine::Phase::Signal;
        state_->waiting.push_back(routine.promise().id);
    }
    T await_resume() const { return *state_->result; }

private:
    struct State {
        std::optional<T> result;
        std::vector<RoutineId> waiting;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
