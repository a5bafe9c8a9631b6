#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class Node;

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack };

/// The eased form of a progress `t` from 0 to 1.
float Eased(Ease ease, float t);

namespace detail {
struct TweenState;
}

/// A handle to a running tween, made by the functions in `tween`. Once the tween is over, using it does nothing.
class Tween {
public:
    Tween() = default;

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween OnComplete(Action action) const;

    /// Stops where it is, without completing.
    void Kill() const;
    bool IsRunning() const { return State() != nullptr; }

private:
    friend class Tweens;
    detail::TweenState* State() const;

    size_t slot_ = 0;
    uint64_t serial_ = 0;
};

/// Advances all tweens, in the order in which they were made, and recycles those that are over.
class Tweens : public Service<Tweens> {
public:
    /// Shows an eased progress from 0 to 1.
    using Apply = std::function<void(float)>;

    Tweens();
    ~Tweens();

    void SetCapacity(size_t tweens, size_t sequences);

    /// `begin` runs when the tween's turn and delay have come, so that it starts from the values of that moment.
    Tween Add(const Owner& target, float seconds, std::function<Apply()> begin);
    Tween AddSequence(const Owner& target, std::initializer_list<Tween> steps);
    void Kill(const Owner& target);

    void Advance();

private:
    friend class Tween;

    /// Lets the sequence's first unfinished step play; true when there is none left.
    static bool PassTurnOn(detail::TweenState& sequence);

    std::vector<std::unique_ptr<detail::TweenState>> slots_;
    std::vector<size_t> running_;
    std::vector<size_t> free_;
    uint64_t lastSerial_ = 0;
};

/// Each of these starts a tween, which ends with its target.
namespace tween {

Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// Hops to the world position `to`.
Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds);
/// Follows a cubic Bézier curve from where the node is to the world position `to`.
Tween Bezier(Node& node, Vec2 control1, Vec2 control2, Vec2 to, float seconds);
Tween Value(const Owner& target, float from, float to, float seconds, std::function<void(float)> set);
/// Only waits.
Tween Delay(const Owner& target, float seconds);
/// Plays tweens that were just made one after another.
Tween Sequence(const Owner& target, std::initializer_list<Tween> steps);
/// Kills every tween of the target.
void Kill(const Owner& target);

/// For anything with `Alpha` and `SetAlpha`.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    return Tweens::Get().Add(target, seconds, [&target, to]() -> Tweens::Apply {
        return [&target, to, from = target.Alpha()](float t) { target.SetAlpha(Lerp(from, to, t)); };
    });
}

}  // namespace tween
}  // namespace engine
