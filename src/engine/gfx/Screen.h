#pragma once

#include "engine/core/Math.h"

/// How the canvas lies in the window. Canvas points have their origin in the middle and y up; window pixels have
/// theirs at the top left and y down. All of it follows from `Device`.
namespace engine::Screen {

inline constexpr Vec2 kDesignSize{720, 1280};

/// Window pixels to one canvas pixel.
float Scale();
/// At least the design size: taller in a tall window, wider up to 3:4, beyond which the window gets side bars.
Box Canvas();
/// The canvas without what notches and gesture bars take.
Box SafeArea();

Affine CanvasToWindow();
inline Vec2 ToWindow(Vec2 canvasPoint) { return CanvasToWindow() * canvasPoint; }
inline Vec2 ToCanvas(Vec2 windowPixel) { return CanvasToWindow().Inverse() * windowPixel; }

}  // namespace engine::Screen
