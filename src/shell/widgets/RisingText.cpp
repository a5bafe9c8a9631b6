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

/// The point from which the text rises, nearest `start`, at which it keeps off `keepOff` all the way up.
engine::Vec2 OffTheBoxes(engine::Node& rising, const engine::Affine& layerToCanvas, engine::Vec2 start,
                         const Rise& rise) {
    const engine::Vec2 lift = layerToCanvas.y * rise.height;
    const auto wayUpFrom = [&](engine::Vec2 point) {
        rising.SetLocalPosition(layerToCanvas.Inverse() * point);
        const engine::Box box = rising.Require<engine::Rect>().CanvasBox();
        return engine::Box{glm::min(box.min, box.min + lift), glm::max(box.max, box.max + lift)};
    };
    // A line down, against the way it rises.
    const engine::Vec2 down = -glm::normalize(lift) * rising.Require<engine::Rect>().CanvasBox().Size().y;
    const engine::Box screen = engine::Screen::SafeArea();
    for (int step = 0; step <= 2 * kFurthestLines; ++step) {
        // Where it is, a line down, a line up, two lines down ...
        const float lines = static_cast<float>((step + 1) / 2) * (step % 2 ? 1.f : -1.f);
        const engine::Vec2 point = start + down * lines;
        const engine::Box way = wayUpFrom(point);
        if (!screen.Contains(way.min) || !screen.Contains(way.max)) continue;
        if (std::ranges::none_of(rise.keepOff, [&](const engine::Box& box) { return box.Overlaps(way); })) return point;
    }
    return start;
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
    if (!rise.keepOff.empty()) start = OffTheBoxes(rising, layerToCanvas, start, rise);
    rising.SetLocalPosition(layerToCanvas.Inverse() * start);
    engine::tween::MoveLocal(rising, rising.LocalPosition() + engine::Vec2{0, rise.height}, rise.seconds)
        .SetDelay(rise.delay)
        .OnComplete({&rising, &engine::Node::Destroy});
    return label;
}

}  // namespace Varnik
