/*
 * Fills a bar evenly from empty to full and then destroys its node; Init must have set the
 * duration before Start reads it, or the fill would run over 0 seconds.
 */
#include "shop/markers/HaircutProgressbar.h"

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"

void HaircutProgressbar::Describe(engine::Fields& fields) {
    FloorMarker::Describe(fields);
    fields.Require("fill", fill);
}

void HaircutProgressbar::Init(engine::Node& follow, float seconds) {
    duration = seconds;
    Follow(follow);
}

void HaircutProgressbar::Start() {
    fill->fill = 0;
    engine::tween::Value(*this, 0, 1, duration, [this](float progress) { fill->fill = progress; })
        .SetEase(engine::Ease::Linear)
        .OnComplete({&node(), &engine::Node::Destroy});
}
