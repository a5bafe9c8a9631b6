/*
 * Registers a canvas with `Interface` while it is enabled, fits screen canvases to the screen and
 * maps nodes to canvas pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/floor/Camera.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

namespace engine {

Affine Canvas::ToCanvas(const Node& node) {
    const Canvas* canvas = node.GetInParents<Canvas>();
    if (canvas && canvas->space_ == Space::Screen) return node.ToWorld();
    // Nodes outside a screen canvas go through the main camera, or without one through a plain
    // scale.
    return (Camera::Main ? Camera::Main->FloorToCanvas() : Affine::From({}, 0, Vec2(kPixelsPerUnit))) * node.ToWorld();
}

void Canvas::Describe(Fields& fields) {
    fields("space", space_);
    fields("order", order_);
    // `space` must have been read by now, since the scale and the fitting depend on it.
    if (space_ == Space::Floor) node().SetScale(1 / kPixelsPerUnit);
    FitScreen();
}

void Canvas::OnEnable() {
    FitScreen();
    Interface::Get().Add(*this);
}

void Canvas::OnDisable() { Interface::Get().Remove(*this); }

void Canvas::FitScreen() {
    if (space_ == Space::Screen) Rect::Of(node()).SetSize(Screen::Canvas().Size());
}

}  // namespace engine
