#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

/// Something valuable that jumps on to the floor and lies there until it is collected.
class Drop : public engine::Component {
public:
    void Init(int64_t price, engine::Vec2 spawnPosition, engine::Vec2 direction);
    /// Marks it collected and makes it hop once more; then calls `onLanded` and destroys it.
    void PickUp(engine::Action onLanded) {
        MarkCollected();
        Leave(std::move(onLanded));
    }
    /// It no longer lies there nor takes taps, but stays where it is until it `Leave`s.
    void MarkCollected();
    /// Its last hop, at whose end it calls `onLanded` and is destroyed.
    void Leave(engine::Action onLanded);
    /// It lies on the floor, and is not on its way there or away.
    bool IsLying() const { return isLying_; }
    /// Where it comes to lie: the end of its jump once it has set off, and until then where it is.
    engine::Vec2 LandingPoint() const { return landing_.value_or(node().Position()); }
    /// The way it jumps from where it was thrown.
    engine::Vec2 JumpDirection() const { return jumpDirection; }

    int64_t Price = 0;
    bool isCollected = false;

protected:
    /// How far it jumps, in floor units.
    Drop(float nearest, float furthest) : nearestLanding(nearest), furthestLanding(furthest) {}

    virtual void OnLanded() {}
    virtual void OnTapped() = 0;

private:
    void Start() override;
    void OnPointerUp() override;
    engine::Tween JumpBy(engine::Vec2 distance);
    /// Where it lands instead of `landing` if it would lie partly under the HUD, across the window's edge or in
    /// furniture.
    engine::Vec2 InSight(engine::Vec2 landing) const;
    void Land();

    float nearestLanding, furthestLanding;
    engine::Vec2 jumpDirection{};
    std::optional<engine::Vec2> landing_;
    engine::Tween jump_;
    bool isLying_ = false;
};
