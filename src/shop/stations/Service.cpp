/*
 * Shows a seat at its level and carries one customer's session through it. RegisterWork stores the
 * callbacks, duration and price and moves the seat to Wait; StartWork moves it to Work and starts
 * the timed routine FinishWork, which frees the seat and pays out. The stored values belong to one
 * session at a time, so a seat must be Idle before it is booked.
 */
#include "shop/stations/Service.h"

#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "shop/GameContext.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/guests/Tourist.h"
#include "shop/stations/DummyService.h"

namespace {

constexpr float kSessionEndDelay = 2;

}  // namespace

void Service::Describe(engine::Fields& fields) {
    int group = 0;
    // The same field is read twice: as a required number, whose value is dropped here, and as the
    // text that Group() parses later.
    fields.Require("serviceId", group);
    fields("serviceId", serviceId);
    fields("serviceType", serviceType);
    fields("isMoneyJumpToRight", isMoneyJumpToRight);
    fields("workerPosition", workerPosition);
    fields("guestPsotion", guestPsotion);
    fields("dummyPosition", dummyPosition);
    fields("dummyPosition2", dummyPosition2);
    fields("dummyService", dummyService);
    fields("spriteRenderers", spriteRenderers);
    fields("spriteNames", spriteNames);
    fields("movingParts", movingParts);
    fields("whileBought", whileBought);
    // SetLevel uses one index for both lists, so their lengths must match.
    if (spriteNames.size() != spriteRenderers.size()) fields.Fail("each of spriteRenderers needs one of spriteNames");
}

int Service::Group() const { return engine::ParseInt(serviceId); }

const engine::Picture* Service::GetSprite(std::string_view name, int level) {
    return engine::FindPicture(fmt::format("Textures/Scene/{}/{}", name, level));
}

void Service::SetLevel(int level) {
    currentLevel = level;
    // Old placeholders go first, so a repeated call at level 0 doesn't stack new ones on top of
    // them.
    for (const auto& placeholder : {dummy, dummy2}) {
        if (placeholder) placeholder->node().Destroy();
    }
    if (level == 0 && dummyService) {
        // Without a dummyPosition the placeholder stands on the seat's own node; the second one
        // appears only if its position is set.
        dummy = CreateDummy(dummyPosition ? *dummyPosition : node());
        if (dummyPosition2) dummy2 = CreateDummy(*dummyPosition2);
    }
    for (size_t i = 0; i < spriteRenderers.size(); ++i) {
        spriteRenderers[i]->visible = level != 0;
        // A sprite named "chair" at level 2 gets "Textures/Scene/chair/2". One with an empty name
        // keeps its picture and is only shown or hidden.
        if (level != 0 && !spriteNames[i].empty()) spriteRenderers[i]->picture = GetSprite(spriteNames[i], level);
    }
    if (whileBought) whileBought->SetActive(level != 0);
    if (movingParts) {
        movingParts->node().SetActive(level != 0);
        if (level != 0) movingParts->Loop(IdleClip(level));
    }
}

DummyService& Service::CreateDummy(const engine::Node& place) {
    auto& placeholder = dummyService.Instantiate<DummyService>(node());
    placeholder.Init(serviceId);
    placeholder.node().SetPosition(place.Position());
    return placeholder;
}

void Service::RegisterWork(Tourist& guest, float duration, engine::Action work, engine::Action Finish, int64_t price,
                           engine::Action sessionEnd) {
    workCallFunc = std::move(work);
    finishCallFunc = std::move(Finish);
    finishSessionFunc = std::move(sessionEnd);
    currentWorkPeriod = duration;
    currentOutcome = price;
    WaitGuest(&guest);
}

void Service::WaitGuest(Tourist* guest) {
    if (!guest) engine::log::Error("wait a null guest");
    currentGuest = guest;
    ServiceState = ServiceState::Wait;
}

void Service::StartWork() {
    ServiceState = ServiceState::Work;
    // Runs at once, before the timer of FinishWork starts.
    workCallFunc();
    StartRoutine(FinishWork());
}

// With a duration of 5, Finish runs after 5 seconds. If there is a sessionEnd it runs at 7 and the
// seat is freed then; otherwise the seat is freed at 5.
engine::Routine Service::FinishWork() {
    co_await engine::Seconds{currentWorkPeriod};
    finishCallFunc();
    if (finishSessionFunc) {
        co_await engine::Seconds{kSessionEndDelay};
        finishSessionFunc();
    }

    // The seat is already idle when the context hears of the completion. No wait follows, so a
    // station's Update can't book the seat before currentGuest is cleared below.
    ServiceState = ServiceState::Idle;
    GameContext::ctx->OnServiceCompleted(serviceType, currentGuest.Get());
    // The customer's node gives both the coins' starting point and their payer, so the reference
    // is cleared last. Without a customer nothing is thrown.
    if (currentGuest) {
        CoinThrower::Instance->ThrowCoin(currentOutcome, serviceId, currentGuest->node().Position(), isMoneyJumpToRight)
            .payer = engine::Ref<const engine::Node>(currentGuest->node());
    }
    currentGuest = nullptr;
}
