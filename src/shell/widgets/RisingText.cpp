#include "shell/widgets/RisingText.h"

#include <algorithm>

#include "engine/gfx/Screen.h"
#include "engine/time/Tween.h"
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
    rising.SetPosition(rise.wholeOnScreen ? WithinScreen(at, rising.Require<engine::Rect>().Size().x) : at);
    engine::tween::MoveLocal(rising, rising.LocalPosition() + engine::Vec2{0, rise.height}, rise.seconds)
        .SetDelay(rise.delay)
        .OnComplete({&rising, &engine::Node::Destroy});
}

}  // namespace Varnik
