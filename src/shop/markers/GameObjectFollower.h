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
    /// The mark asks for a tap itself; a finger only points.
    bool KeepsClear() const override { return style_ == FingerStyle::Bang && FloorMarker::KeepsClear(); }

    /// One for each style.
    std::vector<engine::Ref<engine::Node>> fingers;
    FingerStyle style_ = FingerStyle::Normal;
};
