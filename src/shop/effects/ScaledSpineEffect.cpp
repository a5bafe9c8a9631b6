/*
 * Places a reusable effect over a target, scales it to the target's width and hides it when its
 * animation reports back.
 */
#include "shop/effects/ScaledSpineEffect.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace {

constexpr float kSmallestScale = 0.5f;

float WidthOf(const engine::FloorGraphic& graphic) {
    const auto* rig = dynamic_cast<const engine::Rig*>(&graphic);
    return (rig ? rig->PosedBounds() : graphic.Bounds()).Size().x;
}

}  // namespace

void ScaledSpineEffect::Describe(engine::Fields& fields) {
    fields.Require("effectAnim", effectAnim);
    fields.Require("effectWidth", effectWidth);
}

void ScaledSpineEffect::Play(const engine::FloorGraphic& target) {
    effectAnim->node().SetActive(true);
    // With an `effectWidth` of 200, a target 150 wide gives 0.75, one of 60 is held at 0.5, and
    // one of 300 at 1.
    node().SetScale(std::clamp(WidthOf(target) / effectWidth, kSmallestScale, 1.0f));
    node().SetPosition(target.node().Position());
    effectAnim->Loop("animation", {this, [this] { effectAnim->node().SetActive(false); }});
}

engine::Routine ScaledSpineEffect::PlayLater(engine::Ref<const engine::FloorGraphic> target, float delay) {
    co_await engine::Seconds{delay};
    Play(*target);
}
