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
#include "shop/people/GuestQueue.h"

using namespace Varnik;

namespace {

constexpr float kComplaintInterval = 2, kComplaintDuration = 4;
constexpr float kSmellRadius = 2;
constexpr int kMostWhoNotice = 4;

Tourist* FirstQueuedGuestNear(const engine::Node& piece) {
    for (Tourist* guest : TouristsManager::Instance->FindVicinalTourist(piece, kSmellRadius, kMostWhoNotice)) {
        if (guest->currentQueue) return guest;
    }
    return nullptr;
}

void SendAway(Tourist& guest) {
    try {
        guest.currentQueue->RemoveItem(guest);
        TouristsManager::Instance->GuestAccelerateLeave(guest);
        const std::string line = DialogManager::GetGuestDialog(DialogManager::kAnyone, GuestSpeech::NearGarbage);
        DialogManager::Instance->Create(guest.node(), line, kComplaintDuration);
    } catch (const engine::FatalError&) {
        throw;
    } catch (const std::exception&) {
        // With no line in the table, the customer leaves without a word.
    }
}

}  // namespace

void Garbage::Describe(engine::Fields& fields) {
    fields.Require("sprites", sprites);
    fields.Require("render", render);
}

void Garbage::InitGrabage(GarbageManager& manager) {
    garbageMgr = manager;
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
        if (Tourist* guest = FirstQueuedGuestNear(node())) SendAway(*guest);
    }
}
