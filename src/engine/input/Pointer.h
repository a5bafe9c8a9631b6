#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace engine {

class ScrollView;

/// What a press at some point would reach.
struct PressTarget {
    /// The node whose components hear of the press; null when there is nothing, or when the press is swallowed.
    Node* node = nullptr;
    /// The node of the top-most widget there; null when the point is not over the interface.
    Node* widget = nullptr;
};

/// Hands the mouse's or the first finger's presses to the interface, top-most first, or else to the floor.
/// In the interface a press goes to the nearest `Control` at or above the widget hit, or else to that widget's node.
class Pointer : public Service<Pointer> {
public:
    /// Whether the interface lay under the mouse or first finger when that last did anything, or has its press.
    static bool IsPointerOverUI() { return Get().isOverUI_; }
    static PressTarget TargetAt(Vec2 canvasPoint);

    /// The frame loop's step.
    void Route();

private:
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(Vec2 point);
    bool IsClick(Vec2 point) const;

    Ref<Node> pressed_;
    Ref<ScrollView> list_;  // The list that the press is in.
    Vec2 pressPoint_{}, lastPoint_{};
    bool isOverUI_ = false;
    bool beganOverUI_ = false;
    bool isScrolling_ = false;
};

}  // namespace engine
