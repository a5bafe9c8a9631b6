/*
 * Enrols a graphic with the Floor while it is enabled, and builds the transform from its pixels to
 * the canvas.
 */
#include "engine/floor/FloorGraphic.h"

#include "engine/floor/Floor.h"
#include "engine/scene/Fields.h"

namespace engine {

void FloorGraphic::Describe(Fields& fields) {
    fields("order", order);
    fields("color", color);
    fields("alpha", color.a);
    fields("visible", visible);
}

Affine FloorGraphic::ToCanvas(const Affine& floorToCanvas) const { return ToCanvas(floorToCanvas, node().ToWorld()); }

Affine FloorGraphic::ToCanvas(const Affine& floorToCanvas, const Affine& toFloor) {
    Affine toCanvas = floorToCanvas * toFloor;
    // Only the axes shrink, as the origin is already a place on the canvas: 128 pixels span 2
    // units.
    toCanvas.x /= kPixelsPerUnit;
    toCanvas.y /= kPixelsPerUnit;
    return toCanvas;
}

void FloorGraphic::OnEnable() { Floor::Get().graphics.Add(*this); }

void FloorGraphic::OnDisable() { Floor::Get().graphics.Remove(*this); }

}  // namespace engine
