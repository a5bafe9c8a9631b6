#pragma once

#include <vector>

#include "shop/markers/FloorMarker.h"

enum class FingerStyle { Normal, Down, Bang };

/// A finger, or an exclamation mark, that asks for a tap on what it follows. A finger gives way to the guide's.
class GameObjectFollower : public FloorMarker {
public:
    /// `Down` and `Bang` hover above a person's head, whatever the offset.
    void Init(engine::Node& follow, engine::Vec2 followOffset, FingerStyle style);
    /// Hangs a `Down` finger with its tip `height` floor units above the feet of what it follows.
    void PointDownFrom(float height);

    engine::Action PointerDownAction;

private:
    void Describe(engine::Fields& fields) override;
    void OnPointerDown() override { PointerDownAction(); }
    void LateUpdate() override;
    engine::Box ClearBox() const override;

    /// One for each style.
    std::vector<engine::Ref<engine::Node>> fingers;
    FingerStyle style_ = FingerStyle::Normal;
    /// How far, in floor units, the exclamation mark may sink over its wearer's head to stay below the HUD.
    float furthestDrop = 0;
};
