#include "shop/markers/FloorMarker.h"

#include "engine/scene/Fields.h"
#include "shop/GameContext.h"

void FloorMarker::Describe(engine::Fields& fields) {
    fields("offset", offset);
    fields("followTran", followTran);
}

void FloorMarker::Follow(engine::Node& target) {
    node().SetParent(*GameContext::ctx->sceneUIPanel);
    node().SetScale(1);
    followTran = target;
    LateUpdate();
}

void FloorMarker::LateUpdate() {
    if (followTran) node().SetPosition(followTran->Position() + offset);
}
