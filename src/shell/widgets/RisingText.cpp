#include "shell/widgets/RisingText.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/gfx/Screen.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "shell/widgets/Multilingual.h"

namespace Varnik {
namespace {

/// Canvas pixels between a rising text and the edge of the screen.
constexpr float kTextMargin = 12;

/// The point, moved sideways as far as a text of that width needs to be read whole.
engine::Vec2 WithinScreen(engine::Vec2 point, float width) {
    const engine::Box screen = engine::Screen::SafeArea();
    const float reach = width / 2 + kTextMargin;
    if (screen.Size().x > 2 * reach) point.x = std::clamp(point.x, screen.min.x + reach, screen.max.x - reach);
    return point;
}

}  // namespace

void ShowRisingText(const engine::Prefab& prefab, engine::Node& layer, Phrase text, engine::Vec2 at, const Rise& rise) {
    auto& label = prefab.Instantiate<Multilingual>(&layer);
    label.SetKey(std::move(text));
    engine::Node& rising = label.node();
    // The layer may lie on the screen or over the floor, under the speech bubbles; either way the text starts where
    // `at` is seen, and is as wide there as the layer's scale makes it.
    const engine::Affine layerToCanvas = engine::Canvas::ToCanvas(layer);
    const float width = rising.Require<engine::Rect>().Size().x * glm::length(layerToCanvas.x);
    rising.SetLocalPosition(layerToCanvas.Inverse() * (rise.wholeOnScreen ? WithinScreen(at, width) : at));
    engine::tween::MoveLocal(rising, rising.LocalPosition() + engine::Vec2{0, rise.height}, rise.seconds)
        .SetDelay(rise.delay)
        .OnComplete({&rising, &engine::Node::Destroy});
}

}  // namespace Varnik
