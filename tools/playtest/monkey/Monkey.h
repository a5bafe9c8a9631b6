#pragma once

#include <map>
#include <random>

#include "playtest/Hand.h"

namespace playtest {

/// Plays at random and impatiently, mostly on things that react, while an `Inspector` and a `Ledger` watch the game.
/// It never confirms quitting.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void Play(double seconds);
    /// Sittings of a few minutes, with the clock jumping during them and a quit or a crash after each.
    /// Throws when the game starts with anything else than it ended with.
    void Soak(double seconds);

    /// How often each thing has been aimed at, by path.
    const std::map<std::string, int>& Taps() const { return taps_; }

private:
    // The gestures.
    void Tap();
    void TapRepeatedly();
    void TapTwoThings();
    void TapAnywhere();
    void TapFarAway();
    void HoldThroughKey();
    void Drag();
    void Fling();
    void Zoom();
    void PressKey();
    void Dawdle();

    /// Presses at `from` and lets go at `to`, `frames` later.
    void Stroke(engine::Vec2 from, engine::Vec2 to, int frames);
    void TapAt(engine::Vec2 point) { Stroke(point, point, Int(1, 4)); }
    engine::Vec2 ChooseTarget();
    engine::Vec2 AnyPoint();
    engine::Vec2 PointIn(const engine::Box& box);
    double AnyClockJump();
    void EndSitting();

    int Int(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }
    float Float(float low, float high) { return std::uniform_real_distribution(low, high)(chance_); }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[Int(0, static_cast<int>(std::size(list)) - 1)];
    }

    Driver& driver_;
    Hand hand_;
    /// Its own, because the game's begins anew at every start.
    std::mt19937_64 chance_;
    std::map<std::string, int> taps_;
};

}  // namespace playtest
