/*
 * Places the bubble over a node and pops it up with the ingredient's picture, which SetProduct can
 * later swap.
 */
#include "shop/yard/ManuFactoryBuildBubble.h"

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"

namespace {

constexpr float kPopDelay = 0.3f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void ManuFactoryBuildBubble::Describe(engine::Fields& fields) {
    FloorMarker::Describe(fields);
    fields.Require("image", image);
    fields.Require("ingredientSp", ingredientSp);
}

void ManuFactoryBuildBubble::Init(engine::Node& follow, float x, float y) {
    offset = {x, y};
    Follow(follow);
    SetProduct(ingredientSp);

    // Init may run again in mid-pop, and a tween still running would work against the scale set
    // below.
    engine::tween::Kill(node());
    node().SetScale(0);
    engine::tween::Scale(node(), 1, kPopSeconds).SetDelay(kPopDelay).SetEase(engine::Ease::OutBack);
}

void ManuFactoryBuildBubble::SetProduct(const engine::Picture* sprite) {
    image->picture = sprite;
    image->SetNativeSize();
}
