#include "shop/markers/HpBar.h"

#include <algorithm>

#include "engine/scene/Fields.h"

void HpBar::Describe(engine::Fields& fields) {
    FloorMarker::Describe(fields);
    fields.Require("fill", fill);
}

void HpBar::InitHpBar(engine::Node& follow) {
    SetFill(1);
    Follow(follow);
}

void HpBar::SetFill(float v) { fill->fill = std::clamp(v, 0.0f, 1.0f); }
