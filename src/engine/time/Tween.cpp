/*
 * Plays timed changes of values, one step per frame. `Add` puts a `TweenState` into a recycled
 * slot and returns a handle holding the slot and a serial. `Advance` walks `running_` in the order
 * of making: a plain tween computes its eased progress and applies it, while a sequence only hands
 * the turn to its next step. A tween without a target counts as over, and its slot is freed at the
 * end of `Advance`, so callbacks can kill or add tweens during the walk.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <glm/ext/scalar_constants.hpp>

#include "engine/core/Fault.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {

// `serial` tells the slot's present tween from earlier ones. A sequence has `steps` and no
// `begin`; `apply` stays empty until the first frame played.
struct detail::TweenState {
    uint64_t serial = 0;
    Ref<const Owner> target;  // Cleared when the tween is over.
    int64_t frames = 0;
    int64_t delayFrames = 0;
    int64_t elapsedFrames = 0;
    Ease ease = Ease::OutQuad;
    bool awaitsTurn = false;  // A step of a sequence that has not come to it yet.
    std::function<Tweens::Apply()> begin;
    Tweens::Apply apply;
    std::vector<Tween> steps;
    Action onComplete;

    // Clearing the target is what ends a tween; the slot stays in `running_` until `Advance`
    // sweeps it. Steps already over are unaffected, as their handles no longer resolve.
    void Kill() {
        target = nullptr;
        for (const Tween step : steps) step.Kill();
    }

    /// Plays one frame; true when it was the last.
    bool Play() {
        if (!apply) apply = begin();
        // With 4 frames the progress is 0.25, 0.5, 0.75 and then exactly 1, whatever the ease.
        // With 0 frames the first call is already the last, so the division by zero is never
        // reached.
        const bool isLast = ++elapsedFrames >= frames;
        apply(isLast ? 1 : Eased(ease, static_cast<float>(elapsedFrames) / static_cast<float>(frames)));
        return isLast;
    }
};

// The two `Back` eases leave the range from 0 to 1: at 0.5, `InBack` gives about -0.09 and
// `OutBack`, its mirror image, about 1.09. Setters must cope with such values.
float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutSine:
            return (1 - std::cos(glm::pi<float>() * t)) / 2;
        case Ease::InBack:
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack:
            return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

detail::TweenState* Tween::State() const {
    if (serial_ == 0) return nullptr;
    detail::TweenState& state = *Tweens::Get().slots_.at(slot_);
    // A handle outlives its tween: if slot 3 was made with serial 7 and now holds serial 12, the
    // old handle gets null instead of the newcomer.
    return state.serial == serial_ && state.target ? &state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    // On a sequence this changes nothing you can see, because only `Play` reads the ease.
    if (auto* state = State()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A sequence gave its first step the turn when it was made, so a delay on the sequence itself
    // would not hold that step back. The delay goes to the innermost first step instead, on top of
    // any it has.
    detail::TweenState* state = State();
    while (state && !state->steps.empty()) state = state->steps.front().State();
    if (state) state->delayFrames += FramesIn(seconds);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (auto* state = State()) state->onComplete = std::move(action);
    return *this;
}

void Tween::Kill() const {
    if (auto* state = State()) state->Kill();
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::SetCapacity(size_t tweens, size_t sequences) {
    // A sequence takes a slot just as a tween does, hence the sum. The states themselves are still
    // allocated one by one in `Add`.
    slots_.reserve(tweens + sequences);
    running_.reserve(tweens + sequences);
    free_.reserve(tweens + sequences);
}

Tween Tweens::Add(const Owner& target, float seconds, std::function<Apply()> begin) {
    if (free_.empty()) {
        free_.push_back(slots_.size());
        slots_.push_back(std::make_unique<detail::TweenState>());
    }
    Tween tween;
    tween.slot_ = free_.back();
    // Serials start at 1, which leaves 0 for handles that were default-made.
    tween.serial_ = ++lastSerial_;
    free_.pop_back();
    running_.push_back(tween.slot_);

    // A recycled state still holds the functions, steps and counters of its last tween, so all of
    // it is reset first.
    detail::TweenState& state = *slots_[tween.slot_] = {};
    state.serial = tween.serial_;
    state.target = target;
    state.frames = FramesIn(seconds);
    state.begin = std::move(begin);
    return tween;
}

Tween Tweens::AddSequence(const Owner& target, std::initializer_list<Tween> steps) {
    const Tween sequence = Add(target, 0, nullptr);
    slots_[sequence.slot_]->steps = steps;
    // The steps of a sequence within this one wait too.
    for (std::vector<Tween> waiting(steps); !waiting.empty();) {
        detail::TweenState* state = waiting.back().State();
        waiting.pop_back();
        if (!state) continue;
        // Every step is held, at any depth; `PassTurnOn` below then releases just the first one.
        state->awaitsTurn = true;
        waiting.insert(waiting.end(), state->steps.begin(), state->steps.end());
    }
    PassTurnOn(*slots_[sequence.slot_]);
    return sequence;
}

void Tweens::Kill(const Owner& target) {
    for (const size_t slot : running_) {
        // Killing leaves `running_` as it is, so this loop, or an `Advance` that called it, can go
        // on.
        if (slots_[slot]->target.Get() == &target) slots_[slot]->Kill();
    }
}

bool Tweens::PassTurnOn(detail::TweenState& sequence) {
    const auto current = std::ranges::find_if(sequence.steps, &Tween::IsRunning);
    if (current == sequence.steps.end()) return true;
    detail::TweenState& step = *current->State();
    // The flag is cleared once, when the turn arrives. If the step is itself a sequence, its own
    // first step is released with it.
    if (std::exchange(step.awaitsTurn, false)) PassTurnOn(step);
    return false;
}

void Tweens::Advance() {
    // The count is taken up front, so tweens made by callbacks first play in the next frame. The
    // index stays valid when `running_` grows, and `state` does too, since slots hold pointers.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        detail::TweenState& state = *slots_[running_[i]];
        // The turn is tested before the delay, so a waiting step does not use its delay up. A
        // delay of 2 skips two frames and plays in the third.
        if (!state.target || state.awaitsTurn || state.delayFrames-- > 0) continue;
        Guard(state.target.Get(), [&] {
            try {
                // Steps are made before their sequence and so come earlier in this walk: when one
                // ends, the sequence releases the next in the same frame, and that plays in the
                // following one. If the callback killed the tween or its target, it must not
                // complete.
                if (!(state.begin ? state.Play() : PassTurnOn(state)) || !state.target) return;
            } catch (...) {
                state.Kill();
                throw;
            }
            // Over before the callback runs, so that the handle already reads as not running
            // there.
            state.Kill();
            state.onComplete();
        });
    }
    std::erase_if(running_, [this](size_t slot) {
        if (slots_[slot]->target) return false;
        // A sequence whose target has gone was never killed itself, and its steps may have other
        // targets, so they are ended here.
        slots_[slot]->Kill();
        free_.push_back(slot);
        return true;
    });
}

namespace tween {
namespace {

/// Moves the node to `path(start, t)`, given the world position at which it starts.
template <class Path>
Tween Follow(Node& node, float seconds, Path path) {
    return Tweens::Get().Add(node, seconds, [&node, path]() -> Tweens::Apply {
        // The start is read when `begin` runs, not when the tween is made, so a later step sets
        // out from where the earlier one left the node.
        return [&node, path, start = node.Position()](float t) { node.SetPosition(path(start, t)); };
    });
}

}  // namespace

Tween Move(Node& node, Vec2 to, float seconds) {
    return Follow(node, seconds, [to](Vec2 start, float t) { return Lerp(start, to, t); });
}

Tween MoveLocal(Node& node, Vec2 to, float seconds) {
    return Tweens::Get().Add(node, seconds, [&node, to]() -> Tweens::Apply {
        return [&node, to, from = node.LocalPosition()](float t) { node.SetLocalPosition(Lerp(from, to, t)); };
    });
}

Tween Scale(Node& node, float to, float seconds) {
    return Tweens::Get().Add(node, seconds, [&node, to]() -> Tweens::Apply {
        return [&node, to, from = node.Scale()](float t) { node.SetScale(Lerp(from, Vec2(to), t)); };
    });
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    const auto path = [=](Vec2 start, float t) {
        // With 2 jumps, t = 0.25 gives hop 0.5 and the full height, as 4 * 0.5 * 0.5 is 1. At t =
        // 1 hop is 0 and the node lands on `to`.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        return Lerp(start, to, Eased(Ease::OutQuad, t)) + Vec2{0, 4 * height * hop * (1 - hop)};
    };
    // Linear keeps all hops equally long; the way along the ground is eased within `path`.
    return Follow(node, seconds, path).SetEase(Ease::Linear);
}

Tween Bezier(Node& node, Vec2 control1, Vec2 control2, Vec2 to, float seconds) {
    return Follow(node, seconds, [=](Vec2 start, float t) {
        const float u = 1 - t;
        return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * to;
    });
}

Tween Value(const Owner& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Tweens::Get().Add(target, seconds, [from, to, set = std::move(set)]() -> Tweens::Apply {
        return [from, to, set](float t) { set(std::lerp(from, to, t)); };
    });
}

Tween Delay(const Owner& target, float seconds) {
    return Value(target, 0, 0, seconds, [](float) {});
}

Tween Sequence(const Owner& target, std::initializer_list<Tween> steps) {
    return Tweens::Get().AddSequence(target, steps);
}

void Kill(const Owner& target) { Tweens::Get().Kill(target); }

}  // namespace tween
}  // namespace engine
