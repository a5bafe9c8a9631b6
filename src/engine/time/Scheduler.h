#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

/// Runs what was put off until later: posted work, timed calls and routines. Components reach the last two through
/// their own `Invoke` and `StartRoutine`.
class Scheduler : public Service<Scheduler>, public Owner {
public:
    /// Runs `action` at the start of the next frame, in the order asked. Safe from any thread.
    void Post(Action action);

    void Invoke(const Component& owner, std::string_view name, double delay, std::optional<double> interval,
                Action call);
    /// Cancels the owner's timed calls of that name, or all of them.
    void CancelInvoke(const Component& owner, std::optional<std::string_view> name);

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    /// Lets a routine that waits for a signal go on with the next posted work.
    void Wake(RoutineId id);

    // The frame loop's steps.
    void RunPosted();
    void RunTimedCalls();
    void RunRoutines(Routine::Phase phase);

private:
    struct TimedCall {
        Ref<const Component> owner;
        int64_t dueFrame;
        int64_t intervalFrames;  // 0 for a call that is made once.
        Action call;
        std::string name;
    };

    struct Running {
        RoutineId id;
        Ref<Component> owner;
        uint32_t spell;  // Which of the owner's spells of being active the routine belongs to.
        Routine::Phase phase;
        int64_t dueFrame;
        Routine routine;

        bool IsOver() const;
    };

    std::optional<size_t> IndexOf(RoutineId id) const;
    void Resume(size_t index);

    std::mutex postedMutex_;
    std::vector<Action> posted_;
    std::vector<TimedCall> timedCalls_;
    std::vector<Running> routines_;
    uint64_t lastRoutineId_ = 0;
};

}  // namespace engine
