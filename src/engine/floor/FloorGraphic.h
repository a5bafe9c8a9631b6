#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Pictures are measured in pixels and the floor in units.
inline constexpr float kPixelsPerUnit = 64;

/// Something drawn on the floor: by sorting order, then from the back to the front by the height of its node.
/// Attributes: order, color, alpha, visible. Overrides of the hooks below must call them.
class FloorGraphic : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// A box that holds all it draws, in pixels around its node. It is asked every frame, on screen or not.
    virtual Box Bounds() const = 0;
    /// `toCanvas` leads from pixels around its node to the canvas.
    virtual void Draw(DrawList& list, const Affine& toCanvas) const = 0;

    /// From pixels around its node to the canvas, seen through a camera's `floorToCanvas`.
    Affine ToCanvas(const Affine& floorToCanvas) const;
    /// The same for pixels around any node on the floor, whose `ToWorld()` is `toFloor`.
    static Affine ToCanvas(const Affine& floorToCanvas, const Affine& toFloor);

    Color color;
    int order = 1;
    bool visible = true;
    /// Shows only inside the `SpriteMask` that it overlaps.
    bool masked = false;
};

}  // namespace engine
