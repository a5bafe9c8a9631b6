/*
 * Shows a customer type's one-time reward and pays it out. UpdateUI takes the row from the
 * window's argument, and the claim button leads to OnGetRewardClick, which credits the currency,
 * marks the group's reward as taken and closes the window. Both ask IsRewardWaiting, which reads
 * the saved flags of the row's group.
 */
#include "panels/customers/CustomerCard.h"

#include "data/BeanManager.h"
#include "data/config/EconomyRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "panels/common/Currencies.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

namespace {

constexpr int kFlyingIcons = 15;

}  // namespace

void CustomerCard::Init() {
    RewardNum = node().Require<Multilingual>("Image/MultilingualTxt");
    RewardIcon = node().Require<engine::Image>("Image/Image");
    RewardGo = node().Require("Image");
    GetRewardEnable = node().Require<engine::Button>("GetReward/Enable");
    GetRewardEnable->onClick += {this, &CustomerCard::OnGetRewardClick};
}

void CustomerCard::UpdateUI() {
    CurrCustomer = &RowArgument<Customer>();
    RewardNum->SetKey(CurrCustomer->reward);
    if (PaysCurrency()) RewardIcon->picture = Currencies::Picture(CurrCustomer->type);

    // A reward of -1 means there is none, so neither the amount nor the button is shown, even
    // after a visit.
    const bool canClaim = IsRewardWaiting() && CurrCustomer->reward != kNoReward;
    RewardGo->SetActive(canClaim);
    GetRewardEnable->node().Parent()->SetActive(canClaim);
}

bool CustomerCard::IsRewardWaiting() const {
    const BeanManager& state = *BeanManager::Instance;
    return state.GetCustomerAttended(CurrCustomer->Group) && !state.GetCustomerGetedReward(CurrCustomer->Group);
}

bool CustomerCard::PaysCurrency() const {
    return CurrCustomer->type == CurrencyCode::Silver || CurrCustomer->type == CurrencyCode::Gold;
}

void CustomerCard::OnGetRewardClick() {
    const Customer& row = *CurrCustomer;
    // The flag set below makes IsRewardWaiting false, so a second click before the window closes
    // pays nothing more.
    if (PaysCurrency() && IsRewardWaiting()) {
        BeanManager::Instance->AddPlayerCurrency(row.type, row.reward);
        if (row.type == CurrencyCode::Silver) SDK::qx_get_coins("silver", "解锁顾客", row.reward);
        CanvasM::Instance->FlyReward(row.type, GetRewardEnable->node(), row.reward, kFlyingIcons);
    }
    BeanManager::Instance->SetCustomerGetedReward(row.Group, true);
    OnRewardTaken();
    Close();
}
