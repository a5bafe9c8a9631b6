/*
 * Works out scale, canvas and safe area afresh from the device on each call, so nothing here goes
 * stale after a resize.
 */
#include "engine/gfx/Screen.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/gfx/Boxes.h"

namespace engine::Screen {
namespace {

constexpr float kWidestShape = 3.0f / 4;

}  // namespace

float Scale() {
    const Vec2 ratio = Device::Get().windowSize / kDesignSize;
    return std::min(ratio.x, ratio.y);
}

Box Canvas() {
    const Vec2 size = Device::Get().windowSize / Scale();
    // A 1920x1280 window has scale 1 and is cut to 960 wide, leaving 480 at each side.
    return Box::Around({}, {std::min(size.x, size.y * kWidestShape), size.y});
}

Box SafeArea() {
    const Device& device = Device::Get();
    const Vec4 insets = device.unsafeInsets;
    // Window y runs down, so the bottom inset gives the lower corner.
    const Box safe{ToCanvas({insets[0], device.windowSize.y - insets[3]}),
                   ToCanvas({device.windowSize.x - insets[2], insets[1]})};
    return Intersection(safe, Canvas());
}

Affine CanvasToWindow() {
    const float scale = Scale();
    return {{scale, 0}, {0, -scale}, Device::Get().windowSize * 0.5f};
}

}  // namespace engine::Screen
