/*
 * Sells the back yard for the price and the prestige that its table row asks. UpdateUI reads the
 * row afresh, shows need and price, and decides whether the button can be pressed. Unlock charges
 * the player, then sets the saved flag, then opens the lock if one was given. That flag is what
 * IsSold reads, so it also keeps a second purchase from being charged.
 */
#include "panels/yard/NewFuncPanel.h"

#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "data/Utils.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/common/Currencies.h"
#include "panels/common/Needs.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/Multilingual.h"
#include "shop/yard/BackYardLock.h"

using namespace Varnik;

namespace {

constexpr std::string_view kPrestigeClaimType = "0";

/// Only the first of a row's needs counts.
std::string FirstOf(const std::string& list) { return list.substr(0, list.find(',')); }

/// The currency that the price is shown and checked in: its own, or gold for a code that names none, which the
/// store then refuses to charge.
int PriceCurrency(const UnlockFunc& row) {
    const int code = row.UnlockCostType;
    return code == CurrencyCode::Silver || code == CurrencyCode::Prestige ? code : CurrencyCode::Gold;
}

bool IsSold() { return BeanManager::Instance->GetUnlockTherapeuticCentre(); }

}  // namespace

void NewFuncPanel::Init() {
    confirm = node().Require<engine::Button>("Confirm");
    confirmTxt = node().Require<Multilingual>("Confirm/AdTxt");
    confirmImg = node().Require<engine::Image>("Confirm/AdTxt/Image");
    confirmDisable = node().Require("Confirm/Image");
    unlockNeed = node().Require("UnlockNeed");
    unlockNeedNum = node().Require<Multilingual>("UnlockNeed/NeedOther");
    confirm->onClick += {this, &NewFuncPanel::Unlock};
}

void NewFuncPanel::UpdateUI() {
    const auto* lock = TryArgument<engine::Ref<BackYardLock>>();
    // Set on each update, to null if need be, so that a lock from an earlier opening is not opened
    // by a later purchase.
    backYardLock = lock ? *lock : nullptr;
    const UnlockFunc& row = DataManager::Instance->GetUnlockFunc(BALDNESS);

    // A claim of "300,20" yields "300"; one without a comma is taken whole.
    const std::string claim = FirstOf(row.UnlockClaim);
    const bool isNeedMet =
        FirstOf(row.UnlockClaimType) == kPrestigeClaimType && Needs::HasPrestige(engine::ParseInt(claim));
    unlockNeedNum->SetKey(Phrase::Literal(claim));
    unlockNeedNum->GetText().color = Needs::TextColor(isNeedMet);

    const int currency = PriceCurrency(row);
    confirmTxt->SetKey(Phrase::Literal(Utils::BigNumberToString(row.UnlockCost)));
    confirmImg->picture = Currencies::Picture(currency);
    confirmImg->SetNativeSize();

    // The debug panel opens the window without a lock, also once the yard is open.
    confirm->interactable = !IsSold() && isNeedMet && Currencies::Balance(currency) >= row.UnlockCost;
    confirmDisable->SetActive(!confirm->interactable);
    // The line shows whenever the button is off before the sale, also when the prestige suffices
    // and just the money is short. With a price of 500 and a balance of 300 it appears in the
    // colour of a need that is met.
    unlockNeed->SetActive(!IsSold() && !confirm->interactable);
    GuideManager::Instance->HideFigner();
}

void NewFuncPanel::Unlock() {
    const UnlockFunc& row = DataManager::Instance->GetUnlockFunc(BALDNESS);
    if (IsSold()) return;
    // The charge uses the row's own currency code, not the one PriceCurrency falls back to.
    // Payment comes before the flag and the lock, so a refused charge leaves the yard shut and the
    // window open.
    if (!BeanManager::Instance->AddPlayerCurrency(row.UnlockCostType, -row.UnlockCost)) return;
    BeanManager::Instance->SetUnlockTherapeuticCentre(true);
    if (backYardLock) backYardLock->CanUnlock(true);
    Close();
    SDK::qx_houyuan();
    GuideManager& guide = *GuideManager::Instance;
    guide.ShowDialog(
        {.text = "脱发治疗中心扩建完成，去购买新的设备装饰吧！", .action = {&guide, &GuideManager::HideDialog}});
}
