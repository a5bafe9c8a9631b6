#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that is worked by presses: on its own rectangle, drawn or not, and on the graphics below it.
///
///   interactable  false: it still takes presses, but does nothing
///   pressTint, disabledTint  multiply the colours of the branch; "#FFFFFF" for no effect
class Control : public Widget {
public:
    void Describe(Fields& fields) override;
    bool TakesPress(Vec2) const override { return true; }
    Color BranchTint() const override { return !interactable ? disabledTint_ : isPressed_ ? pressTint_ : Color{}; }

    /// Every frame of a press, with the pointer in the node's space. Answering true keeps a list from scrolling.
    virtual bool OnDrag(Vec2 /*point*/) { return false; }

    bool interactable = true;

protected:
    void OnPointerDown() override { isPressed_ = true; }
    void OnPointerUp() override { isPressed_ = false; }
    void OnDisable() override { isPressed_ = false; }

private:
    Color pressTint_{0.9f, 0.9f, 0.9f}, disabledTint_{0.78f, 0.78f, 0.78f};
    bool isPressed_ = false;
};

}  // namespace engine
