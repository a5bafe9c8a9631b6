/*
 * Shows the time left until a given moment over a node. The text is set once per call, so the
 * owner must keep calling ShowTimeUntil for it to count down.
 */
#include "shop/yard/ManuFactoryCountDown.h"

#include "data/Utils.h"
#include "engine/scene/Fields.h"

void ManuFactoryCountDown::Describe(engine::Fields& fields) {
    FloorMarker::Describe(fields);
    fields.Require("timeText", timeText);
}

void ManuFactoryCountDown::Init(engine::Node& follow, float x, float y) {
    offset = {x, y};
    Follow(follow);
}

void ManuFactoryCountDown::ShowTimeUntil(engine::DateTime end) {
    timeText->SetText(Varnik::Utils::CountdownToString(end - engine::Clock::Now()));
}
