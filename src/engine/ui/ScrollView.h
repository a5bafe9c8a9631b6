#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A list that is dragged, flicked or wheeled behind a viewport, which it clips. The content's local position is how
/// far it has scrolled, so zero is the start.
///
///   content     a path, "Viewport/Content" by default; its parent is the viewport. Give it anchor="FillTop"
///               pivot="Top" and a layout with fit="Height" (across: anchor="FillLeft" pivot="Left", fit="Width").
///   horizontal  scrolls across instead of down
class ScrollView final : public Widget {
public:
    Node& Content() const { return *content_; }
    bool IsHorizontal() const { return horizontal_; }
    bool IsMoving() const;
    void ScrollToStart();
    void ScrollToEnd();

    void Describe(Fields& fields) override;
    bool TakesPress(Vec2) const override { return true; }

    // For the pointer; points are canvas pixels.
    /// Stops the list under a finger; true if it was flying, so that the press is not meant for an entry.
    bool Hold();
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void LetGo() { isHeld_ = false; }
    void TurnWheel(float steps);

    /// Off, the list stays where it is and drags press its entries.
    bool scrolls = true;

private:
    void LateUpdate() override;
    void OnDisable() override;

    float Along(Vec2 vector) const { return horizontal_ ? -vector.x : vector.y; }
    float PointerAlong(Vec2 canvasPoint) const;
    float Offset() const { return Along(content_->LocalPosition()); }
    void SetOffset(float offset);
    float Range() const;

    Ref<Node> content_;
    bool horizontal_ = false;
    bool isHeld_ = false;
    float grip_ = 0;      // The offset less the pointer's place, when the drag began.
    float velocity_ = 0;  // Pixels a second.
};

}  // namespace engine
