/*
 * Drives the thief's round: walk to the place where he is exposed, then pick a random coin, walk
 * within reach of it, grab, and start over. His reach collider is the switch between the steps,
 * off on the way and on at the coin, and its trigger event is what begins a theft. Taps and other
 * blows both go through SetCurrentHp in BadGuy, which sends him running at 0.
 */
#include "shop/visitors/CharacterThief.h"

#include "data/Notify.h"
#include "engine/core/Log.h"
#include "engine/floor/TriggerRelay.h"
#include "engine/scene/Fields.h"
#include "shell/speech/DialogManager.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Reach.h"

namespace {

constexpr float kJobInterval = 1.2f;
constexpr float kSpottedWithin = 2;

}  // namespace

void CharacterThief::Describe(engine::Fields& fields) {
    BadGuy::Describe(fields);
    fields.Require("collider2d", collider2d);
    fields("exposeOffset", exposeOffset);
    fields("touqian", touqian);
}

void CharacterThief::Init(float time, HpBar& bar, engine::Node& exposePosition) {
    BadGuy::Init(time, bar);
    exposeTran = exposePosition;
    collider2d->node().Require<engine::TriggerRelay>().onEnter += {this, &CharacterThief::OnWithinReach};
}

void CharacterThief::DoJob() {
    const auto arrive = [this] {
        // For a known kind this already starts the first job, while at a first meeting he waits
        // here for the tap.
        GoOnOrAwaitTap("首次出现小偷，需要点击激活其行为");
        Expose(Notify::Thief);
    };
    character->SetDestination(exposeTran->Position() + exposeOffset, {this, arrive});
    // The timer of a known kind runs from now, so the walk to this spot counts towards the visit.
    BeginVisit();
    StartRoutine(StirCustomers(kSpottedWithin, GuestSpeech::NearThief));
}

engine::Node* CharacterThief::GetRandomCoinTransform() {
    const DropCoin* coin = CoinThrower::Instance->FindRandomCoin();
    return coin ? &coin->node() : nullptr;
}

void CharacterThief::StartNewJob() {
    // With the reach off he takes nothing that he merely passes on the way.
    StopTryPickingMoney();
    const engine::Node* coin = GetRandomCoinTransform();
    // An empty floor does not end his round; he looks again after 1.2 seconds.
    if (!coin) return StartNewJobSoon();
    // A coin that lies on furniture he takes from the nearest clear floor within his reach, and one that lies by
    // someone who stands there, as a stylist beside the next chair, from a spot within his reach a shoulder off.
    const engine::Vec2 reach = collider2d->Bounds().Center() - node().Position();
    const auto apart = [this](engine::Vec2 spot) { return !SomeoneStandsAt(spot, *character->navAgent); };
    const engine::Vec2 spot =
        SpotToReach(coin->Position(), reach, coin->Get<engine::Collider>(), coin->Position(), apart);
    character->SetDestination(spot, {this, &CharacterThief::OnCoinReached});
}

void CharacterThief::StartNewJobSoon() { Invoke("StartNewJob", kJobInterval, {this, &CharacterThief::StartNewJob}); }

void CharacterThief::OnCoinReached() {
    // Switching the reach on lets the trigger report the coin, which leads to OnWithinReach.
    TryPickupMoney();
    Announce(Notify::Thief);
    // Scheduled whether or not he gets the coin, since someone may have collected it while he
    // walked.
    StartNewJobSoon();
}

void CharacterThief::OnWithinReach(engine::Collider& other) {
    // One theft at a time: a second coin touched during the gesture is ignored, as is any coin
    // once he is leaving.
    if (other.node().tag != "coin" || isPicking || character->IsLeaving) return;
    if (auto& coin = other.node().Require<DropCoin>(); !coin.isCollected) Steal(coin);
}

void CharacterThief::Steal(DropCoin& coin) {
    // Off again at once, so that one grab takes one coin's group and not that of its neighbours.
    StopTryPickingMoney();
    isPicking = true;
    character->Stand();
    // The player or the cashier may still be quicker.
    const auto pocket = [this, loot = engine::Ref(coin)] {
        character->CarryOn();
        if (loot) CoinThrower::Instance->RecycleCoin(*loot, true);
        // Reset even when the coin is gone, or he would ignore every later one.
        isPicking = false;
    };
    character->avatar->Gesture(touqian, {this, pocket});
}

void CharacterThief::OnThiefClicked() {
    engine::log::Debug("点击小偷");
    if (!TakeTap()) return;
    // Unlike the gangster's, his last tap goes through SetCurrentHp, so he flees at the higher
    // speed.
    SetCurrentHp(currentHp - 1);
}

// Raised for whoever strikes the last blow, since it hangs on SetCurrentHp and not on the tap.
void CharacterThief::OnBeaten() { Announce(Notify::GetOutThief); }
