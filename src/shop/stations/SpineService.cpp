/*
 * Draws a seat through a rig and turns an accepted tap into either a message to its node or the
 * sale window.
 */
#include "shop/stations/SpineService.h"

#include "data/BeanManager.h"
#include "engine/scene/Fields.h"
#include "shop/stations/SeatTap.h"

void SpineService::Describe(engine::Fields& fields) {
    Service::Describe(fields);
    fields.Require("skAnimation", skAnimation);
}

// Replaces the base version without calling it, so no sprites or placeholders are handled, and
// level 0 loops a clip too.
void SpineService::SetLevel(int level) {
    currentLevel = level;
    skAnimation->Loop(IdleClip(level));
    node().SendMessage("Init");
}

void SpineService::OnPointerUp() {
    if (!SeatTap::Accept(Group())) return;
    if (Varnik::BeanManager::Instance->GetAdornLv(Group()) > 0) {
        node().SendMessage("OnTargetClick");
    } else {
        SeatTap::OfferForSale(Group());
    }
}
