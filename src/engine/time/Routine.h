#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// Names a running routine, for `Component::StopRoutine`. The default names none.
enum class RoutineId : uint64_t {};

/// A coroutine that a component runs across frames; see `Component::StartRoutine`.
/// Write it as a member function with by-value parameters: a lambda's captures would not outlive its first wait.
class [[nodiscard]] Routine {
public:
    enum class Phase { Update, EndOfFrame, Signal };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        RoutineId id{};
        Phase phase = Phase::Update;
        int64_t dueFrame = 0;
        std::exception_ptr fault;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// `co_await Seconds{2}` goes on after that much play, and in the next frame at the earliest.
struct Seconds : std::suspend_always {
    explicit Seconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const;

    double seconds;
};

/// `co_await NextFrame{}` goes on after the next frame's updates.
struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

/// `co_await EndOfFrame{}` goes on after the coming late updates.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

}  // namespace engine
