/*
 * Gives a piece of litter a random picture and lets it drive queued guests away for as long as it
 * exists. `GarbageManager` calls `InitGrabage` once the piece is in place, and a tap hands the
 * piece back to it.
 */
#include "shop/garbage/Garbage.h"

#include "data/Tools.h"
#include "engine/core/Random.h"
#include "engine/floor/Sprite.h"
#include "engine/scene/Fields.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/DialogManager.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"

using namespace Varnik;

namespace {

constexpr float kComplaintInterval = 2;
constexpr float kSmellRadius = 2;
constexpr int kMostWhoNotice = 4;

Tourist* FirstQueuedGuestNear(const engine::Node& piece) {
    for (Tourist* guest : TouristsManager::Instance->FindVicinalTourist(piece, kSmellRadius, kMostWhoNotice)) {
        // Guests who stand in no queue are passed over, even if they are nearer.
        if (guest->currentQueue) return guest;
    }
    return nullptr;
}

}  // namespace

void Garbage::Describe(engine::Fields& fields) {
    fields.Require("sprites", sprites);
    fields.Require("render", render);
}

void Garbage::InitGrabage(GarbageManager& manager) {
    garbageMgr = manager;
    // Read before the change of parent and set again after it, so that the piece stays where it
    // was put.
    const engine::Vec2 place = node().Position();
    node().SetParent(manager.node());
    node().SetPosition(place);
    render->picture = currentSprite = sprites.at(engine::Random::Index(sprites.size()));
}

void Garbage::OnPointerUp() {
    if (isCollected || Tools::IsPointerOverUI()) return;
    garbageMgr->RecycleGarbage(*this);
    GuideManager::Instance->HideDialog();
}

engine::Routine Garbage::Complain() {
    while (true) {
        co_await engine::Seconds{kComplaintInterval};
        // Each piece drives off at most one guest every two seconds.
        if (Tourist* guest = FirstQueuedGuestNear(node())) {
            TouristsManager::Instance->DriveOff(*guest, GuestSpeech::NearGarbage);
        }
    }
}
