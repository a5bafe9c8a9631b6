/*
 * Sends served customers from station to station, and does the shop's work at launch. Awake
 * publishes the object as ctx; Start then gathers the seats and counts the launch. After a
 * service, OnServiceCompleted notes the station's type on the customer and asks FindNewServer for
 * another, then queues the customer, turns the station down or lets the customer leave. The choice
 * rests on the customer's completedServices, which must be brought up to date before each search.
 */
#include "shop/GameContext.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/Saturate.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "shell/bridge/SDK.h"
#include "shop/effects/ScaledSpineEffect.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/stations/Server.h"

using namespace Varnik;

namespace {

constexpr float kAppLogDelay = 20;
constexpr int kLaunchesWithoutSplash = 2;
constexpr float kEffectDelay = 0.5f;

bool FiveInNine() { return engine::Random::Int(0, 8) < 5; }

}  // namespace

void GameContext::Describe(engine::Fields& fields) {
    fields.Require("sceneUIPanel", sceneUIPanel);
    fields.Require("unlockEffect", unlockEffect);
    fields.Require("upgradeEffect", upgradeEffect);
    fields.Require("barberServer", barberServer);
    fields.Require("guestManger", guestManger);
    fields("allServers", allServers);
}

void GameContext::Awake() {
    // The first context to wake keeps the place; a later one only logs the error.
    if (ctx) return engine::log::Error("More than 1 GameContext exist!!");
    ctx = this;
}

void GameContext::Start() {
    if (SDK::StartAttribution("_default_")) engine::log::Debug("The install-attribution service was started");

    for (Service* seat : engine::World::Get().Scene().GetAll<Service>()) services.emplace_back(seat);
    Invoke("RegisterToAppLog", kAppLogDelay, {this, &GameContext::RegisterToAppLog});

    BeanManager::SetLoginTimes(SaturatingAdd(BeanManager::LoginTimes(), 1));
    // The count already includes this launch: from a stored 0, the first two read 1 and 2, and the
    // third is the first to load an ad.
    if (BeanManager::LoginTimes() > kLaunchesWithoutSplash) SDK::LoadSplashAd();
}

void GameContext::RegisterToAppLog() {
    const BeanManager& beans = *BeanManager::Instance;
    SDK::qx_init_info(beans.GetPlayerSilver(), beans.GetPlayerPrestige(), beans.GetPlayerGold());
    engine::log::Debug("The analytics start record was sent");
}

void GameContext::SendGustToQueue(GuestQueue& queue, Tourist& guest) { queue.Enqueue(guest); }

void GameContext::OnServiceCompleted(ServiceType t, Tourist* g) {
    if (!g) return engine::log::Debug("GameContext.OnServiceCompleted：tourist is null");
    g->completedServices.push_back(t);

    const Server* candidate = FindNewServer(*g);
    // A chosen station without a queue also ends the visit; no other candidate is tried.
    if (!candidate || !candidate->queue) {
        FiveInNine() ? guestManger->GuestLeave(*g) : guestManger->GuestWanderThenLeave(*g);
    } else if (FiveInNine()) {
        SendGustToQueue(*candidate->queue, *g);
    } else {
        // Turning a station down counts as having been there.
        OnServiceCompleted(candidate->serviceType, g);
    }
}

Server* GameContext::FindNewServer(const Tourist& g) const {
    std::vector<Server*> candidates;
    for (const auto& server : allServers) {
        // Compared by type, so two stations of one type count as the same visit. A station that is
        // merely full now is not noted, and can come up in a later search.
        const bool isNew = std::ranges::find(g.completedServices, server->serviceType) == g.completedServices.end();
        if (isNew && server->CanAcceptGuest()) candidates.push_back(server.Get());
    }
    return CollectionExtensions::Random(candidates);
}

Service* GameContext::GetService(std::string_view groupId) const {
    const auto found =
        std::ranges::find_if(services, [groupId](const auto& seat) { return seat->serviceId == groupId; });
    return found == services.end() ? nullptr : found->Get();
}

Service* GameContext::GetLockedHaircutService() const {
    for (const auto& chair : barberServer->services) {
        // Level 0 marks a locked chair. The first in the station's order is returned, and null
        // once each has a level.
        if (BeanManager::Instance->GetAdornLv(chair->Group()) == 0) return chair.Get();
    }
    return nullptr;
}

void GameContext::PlayServiceUnlockEffect(const Service& service) {
    unlockEffect->DelayPlay(service.MainGraphic(), kEffectDelay);
}

void GameContext::PlayServiceUpgradeEffect(const Service& service) {
    upgradeEffect->DelayPlay(service.MainGraphic(), kEffectDelay);
}
