/*
 * Keeps three lists of deferred work: posted actions, timed calls and coroutines, each run by its
 * own step of the frame loop. A coroutine that waits writes its phase and due frame into its
 * promise, and `Resume` copies them to the list, where `RunRoutines` looks for what is due. Timed
 * calls and routines that end or are cancelled just lose their owner; they are erased after a
 * pass, so indices hold while one runs.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Zero seconds still gives 1, so nothing falls due in the frame that asked for it, and a repeating
// interval is never the 0 that marks a single call.
int64_t AtLeastOneFrame(double seconds) { return std::max<int64_t>(1, FramesIn(seconds)); }

}  // namespace

void Seconds::await_suspend(Routine::Handle routine) const {
    routine.promise().phase = Routine::Phase::Update;
    routine.promise().dueFrame = Clock::Frame() + AtLeastOneFrame(seconds);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    routine.promise().phase = Routine::Phase::EndOfFrame;
    // Due at once, so a routine that asks during the updates goes on at the end of that same
    // frame.
    routine.promise().dueFrame = Clock::Frame();
}

void Scheduler::Post(Action action) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(action));
}

void Scheduler::RunPosted() {
    // The list is swapped out and run without the lock, so an action may itself post; what it adds
    // waits for the next run.
    std::vector<Action> due;
    {
        const std::scoped_lock lock(postedMutex_);
        due.swap(posted_);
    }
    for (const Action& action : due) Guard(action.GetOwner(), action);
}

void Scheduler::Invoke(const Component& owner, std::string_view name, double delay, std::optional<double> interval,
                       Action call) {
    timedCalls_.push_back({owner, Clock::Frame() + AtLeastOneFrame(delay), interval ? AtLeastOneFrame(*interval) : 0,
                           std::move(call), std::string(name)});
}

void Scheduler::CancelInvoke(const Component& owner, std::optional<std::string_view> name) {
    for (TimedCall& timed : timedCalls_) {
        if (timed.owner.Get() == &owner && (!name || timed.name == *name)) timed.owner = nullptr;
    }
}

void Scheduler::RunTimedCalls() {
    const int64_t frame = Clock::Frame();
    // The count is taken beforehand, so calls added during the pass are left for a later one.
    for (size_t i = 0, count = timedCalls_.size(); i < count; ++i) {
        TimedCall& timed = timedCalls_[i];
        const Component* owner = timed.owner.Get();
        if (timed.dueFrame > frame || !owner) continue;
        // Counted from the frame it was due, not the current one, so a late call does not delay
        // those after it.
        timed.dueFrame += timed.intervalFrames;
        if (timed.intervalFrames == 0) timed.owner = nullptr;
        Guard(owner, timed.call);
    }
    std::erase_if(timedCalls_, [](const TimedCall& timed) { return !timed.owner; });
}

bool Scheduler::Running::IsOver() const { return !owner || owner->spell_ != spell; }

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.node().IsActive()) return {};
    // Ids only grow and entries are appended, which keeps the list sorted for the binary search in
    // `IndexOf`. The first is 1, as 0 names no routine.
    const RoutineId id{++lastRoutineId_};
    routine.handle_.promise().id = id;
    routines_.push_back({id, owner, owner.spell_, Routine::Phase::Signal, 0, std::move(routine)});
    // Runs the routine up to its first wait before `Start` returns.
    Resume(routines_.size() - 1);
    return id;
}

void Scheduler::Stop(RoutineId id) {
    // The coroutine itself is kept for now, because a routine may stop itself while it is running.
    if (const auto index = IndexOf(id)) routines_[*index].owner = nullptr;
}

void Scheduler::Wake(RoutineId id) {
    Post({this, [this, id] {
              if (const auto index = IndexOf(id)) Resume(*index);
          }});
}

std::optional<size_t> Scheduler::IndexOf(RoutineId id) const {
    const auto found = std::ranges::lower_bound(routines_, id, {}, &Running::id);
    if (found == routines_.end() || found->id != id) return std::nullopt;
    return static_cast<size_t>(found - routines_.begin());
}

void Scheduler::Resume(size_t index) {
    if (routines_[index].IsOver()) return;
    const Routine::Handle handle = routines_[index].routine.handle_;
    const Component* owner = routines_[index].owner.Get();
    handle.resume();

    Running& running = routines_[index];  // The routine may have started others and so moved the list.
    running.phase = handle.promise().phase;
    running.dueFrame = handle.promise().dueFrame;
    if (handle.done()) running.owner = nullptr;
    // The promise caught the exception, and the final suspension keeps it readable; it is rethrown
    // here so that `Guard` meets it together with the owner.
    if (const auto fault = handle.promise().fault) Guard(owner, [&] { std::rethrow_exception(fault); });
}

void Scheduler::RunRoutines(Routine::Phase phase) {
    const int64_t frame = Clock::Frame();
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i].phase == phase && routines_[i].dueFrame <= frame) Resume(i);
    }
    // Ended routines are only freed here, where none of them can be running.
    if (phase == Routine::Phase::EndOfFrame) std::erase_if(routines_, std::mem_fn(&Running::IsOver));
}

}  // namespace engine
