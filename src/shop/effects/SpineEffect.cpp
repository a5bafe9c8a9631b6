/*
 * Plays the chosen animation either once, destroying the node at its end, or over and over until
 * it is hidden.
 */
#include "shop/effects/SpineEffect.h"

#include "engine/scene/Fields.h"

void SpineEffect::Describe(engine::Fields& fields) {
    fields.Require("spineEffect", spineEffect);
    fields("effectName", effectName);
}

void SpineEffect::PlayOnceThenDelete() { spineEffect->Play(effectName, {&node(), &engine::Node::Destroy}); }

void SpineEffect::Loop() {
    node().SetActive(true);
    spineEffect->Loop(effectName);
}
