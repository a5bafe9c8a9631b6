#include "shell/widgets/RisingText.h"

#include <algorithm>
#include <glm/common.hpp>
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

/// How many lines it may be moved either way to keep off what it should.
constexpr int kFurthestLines = 3;

/// How far a text that lies at the canvas box `box`, and will rise by `lift`, is to be moved to keep off `keepOff` all
/// the way up: not at all, a line down, a line up, two lines down ..., as long as it stays whole on the screen and
/// between the top and the bottom of `within`.
engine::Vec2 ShiftOffTheBoxes(const engine::Box& box, engine::Vec2 lift, std::span<const engine::Box> keepOff,
                              std::optional<engine::Box> within) {
    // A line down, against the way it rises.
    const engine::Vec2 down = -glm::normalize(lift) * box.Size().y;
    const engine::Box screen = engine::Screen::SafeArea();
    for (int step = 0; step <= 2 * kFurthestLines; ++step) {
        const engine::Vec2 shift = down * (static_cast<float>((step + 1) / 2) * (step % 2 ? 1.f : -1.f));
        const engine::Box way{glm::min(box.min, box.min + lift) + shift, glm::max(box.max, box.max + lift) + shift};
        if (!screen.Contains(way.min) || !screen.Contains(way.max)) continue;
        if (within && (way.min.y < within->min.y || way.max.y > within->max.y)) continue;
        if (std::ranges::none_of(keepOff, [&](const engine::Box& other) { return other.Overlaps(way); })) return shift;
    }
    return {};
}

}  // namespace

Multilingual& ShowRisingText(const engine::Prefab& prefab, engine::Node& layer, Phrase text, engine::Vec2 at,
                             const Rise& rise) {
    auto& label = prefab.Instantiate<Multilingual>(&layer);
    label.SetKey(std::move(text));
    engine::Node& rising = label.node();
    // The layer may lie on the screen or over the floor, under the speech bubbles; either way the text starts where
    // `at` is seen, and is as wide there as the layer's scale makes it.
    const engine::Affine layerToCanvas = engine::Canvas::ToCanvas(layer);
    const float width = rising.Require<engine::Rect>().Size().x * glm::length(layerToCanvas.x);
    engine::Vec2 start = rise.wholeOnScreen ? WithinScreen(at, width) : at;
    rising.SetLocalPosition(layerToCanvas.Inverse() * start);
    if (!rise.keepOff.empty() || rise.within) {
        start += ShiftOffTheBoxes(rising.Require<engine::Rect>().CanvasBox(), layerToCanvas.y * rise.height,
                                  rise.keepOff, rise.within);
        rising.SetLocalPosition(layerToCanvas.Inverse() * start);
    }
    engine::tween::MoveLocal(rising, rising.LocalPosition() + engine::Vec2{0, rise.height}, rise.seconds)
        .SetDelay(rise.delay)
        .OnComplete({&rising, &engine::Node::Destroy});
    return label;
}

}  // namespace Varnik
