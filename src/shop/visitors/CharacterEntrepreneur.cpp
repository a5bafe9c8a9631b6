/*
 * Brings the investor to his stand and opens the offer window when he or his finger tip is tapped.
 * No timer limits his wait: he stays until Leave is called. The reward is a multiple of the
 * current tip rate.
 */
#include "shop/visitors/CharacterEntrepreneur.h"

#include "data/Notify.h"
#include "data/Tools.h"
#include "shell/bridge/SDK.h"
#include "shell/windows/UIManagers.h"
#include "shop/drops/CoinThrower.h"
#include "shop/guests/TouristsManager.h"
#include "shop/tips/XiaoFeiPanelController.h"

namespace {

constexpr int64_t kMinutesOfTips = 100;
constexpr float kLeaveDelay = 1;

}  // namespace

// At a tip rate of 12 a minute this comes to 1200 silver.
int64_t CharacterEntrepreneur::Investment() { return kMinutesOfTips * XiaoFeiPanelController::GetTipEaringRate(); }

void CharacterEntrepreneur::Reward(const engine::Node& place) {
    // Worked out once, so that the coins paid and the amount reported are the same.
    const int64_t amount = Investment();
    CoinThrower::Instance->CollectDirectFromObject(amount, place);
    Varnik::SDK::qx_get_coins("silver", "钱多宝投资", amount);
}

void CharacterEntrepreneur::GotoPosition() {
    const auto arrive = [this] {
        Announce(Notify::Invest);
        ShowFingerTip(FingerStyle::Bang, {this, &CharacterEntrepreneur::OnFingerClick});
        SetIsExposed(true);
    };
    character->SetDestination(posTran->Position(), {this, arrive});
}

void CharacterEntrepreneur::OnPointerUp() {
    if (!Tools::IsPointerOverUI()) OnFingerClick();
}

void CharacterEntrepreneur::OnFingerClick() {
    if (!AcceptsTaps()) return;
    HideFingerTip();
    Varnik::UIManagers::Instance->ShowWindow("", "ZorbelADPanel", ZorbelADContext{this, "投资,投资", Investment()});
}

void CharacterEntrepreneur::Leave() {
    // Refuses taps during the second before he goes, so the offer cannot be opened again.
    character->IsLeaving = true;
    // Has to come before ExitAfter, or it would cancel the exit just scheduled.
    CancelInvoke();
    ExitAfter(kLeaveDelay);
}

void CharacterEntrepreneur::ScheduleSuccessor() { TouristsManager::Instance->Schedule_Zorbel(); }
