#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class DrawList;

/// A component that the canvas draws or offers presses to. Widgets are drawn in tree order.
class Widget : public Component {
public:
    Rect& rect() const { return *(rect_ ? rect_ : rect_ = &Rect::Of(node())); }

    /// `toCanvas` leads from the node's space to canvas pixels; `tint` comes from the groups and controls above.
    virtual void Draw(DrawList& /*list*/, const Affine& /*toCanvas*/, Color /*tint*/) const {}
    /// Asked about a point inside the rectangle.
    virtual bool TakesPress(Vec2 /*canvasPoint*/) const { return false; }
    /// Multiplies the colours of this node and of all below it.
    virtual Color BranchTint() const { return {}; }
    /// The rectangle has a new size.
    virtual void OnResized() {}

protected:
    /// Overrides call this.
    void Awake() override { rect(); }

private:
    mutable Rect* rect_ = nullptr;  // On the same node, and so it lives as long.
};

}  // namespace engine
