/*
 * Keeps the tip desk's balance and shows it on a floor marker. Income comes in two ways that meet
 * in RefreshTipIncome: once after Start for the time away, and then at each refresh interval while
 * the desk is unlocked. Balance and timestamp live in BeanManager and are written together, so
 * that time already credited isn't counted again. Collecting hides the marker, pays the balance
 * out and resets both.
 */
#include "shop/tips/XiaoFeiPanelController.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "data/Saturate.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "shell/bridge/SDK.h"
#include "shop/GameContext.h"
#include "shop/drops/CoinThrower.h"
#include "shop/stations/Service.h"

using namespace Varnik;
using engine::Clock;

namespace {

constexpr float kOfflineIncomeDelay = 5;

}  // namespace

// Tips per minute: the sum over all seats that have a row in force, plus the waiter's skill value
// cut to a whole number.
int64_t XiaoFeiPanelController::GetTipEaringRate() {
    int64_t rate = 0;
    for (const auto& seat : GameContext::ctx->services) {
        if (const Adorn* row = BeanManager::Instance->AdornInForce(seat->Group())) rate += row->TipAdditionAllVal;
    }
    if (const Employee* waiter = DataManager::Instance->GetEmployee(
            StaffGroups::Waiter, BeanManager::Instance->GetEmployeeLv(StaffGroups::Waiter)))
        rate += static_cast<int64_t>(waiter->SkillVal1);
    return rate;
}

// Without a desk row the cap is 0, which makes RefreshTipIncome set the balance to 0.
int64_t XiaoFeiPanelController::GetMaxTip() {
    const Adorn* desk = BeanManager::Instance->AdornInForce(AdornGroups::TipDesk);
    return desk ? desk->TipMaxAllVal : 0;
}

int64_t XiaoFeiPanelController::RefreshTipIncome(int minutes) {
    const int64_t before = BeanManager::TipBalance();
    const int64_t cap = GetMaxTip();
    // A clock that was set back earns nothing and takes nothing away.
    const int64_t earned = std::max(minutes, 0) * GetTipEaringRate();
    // With 950 before, a cap of 1000 and 5 minutes at 20, the sum 1050 is cut to 1000. The upper
    // bound is kept at 0 or more because clamp needs its bounds in order.
    const int64_t balance = std::clamp<int64_t>(SaturatingAdd(before, earned), 0, std::max<int64_t>(cap, 0));

    BeanManager::SetTipBalance(balance);
    BeanManager::SetTipTimestamp(Clock::Now());
    // Notifies only on the step that reaches the cap; a balance that was already full stays quiet.
    if (cap > 0 && before < cap && balance == cap) GameEvents::OnNotify(Notify::FullTips, {"FullTips", balance});
    return balance;
}

int64_t XiaoFeiPanelController::RefreshOfflineIncome() {
    // Only whole minutes count: 3 minutes 50 seconds away earns 3. Saturating keeps a very long
    // absence within int.
    const auto away = std::chrono::duration_cast<std::chrono::minutes>(Clock::Now() - BeanManager::TipTimestamp());
    return RefreshTipIncome(SaturateToInt(away.count()));
}

void XiaoFeiPanelController::CleanTipBalance() {
    BeanManager::SetTipBalance(0);
    BeanManager::SetTipTimestamp(Clock::Now());
}

void XiaoFeiPanelController::OnXiaofeiCollect() {
    SetVisible(false);
    // Read before CleanTipBalance zeroes it, since both the coins and the report need the amount.
    const int64_t balance = BeanManager::TipBalance();
    CoinThrower::Instance->CollectDirectFromObject(balance, *xiaofeiTaiTran);
    SDK::qx_get_coins("silver", "小费台", balance);
    CleanTipBalance();
}

void XiaoFeiPanelController::SetVisible(bool b) {
    for (const auto& part : contents) part->SetActive(b);
}

void XiaoFeiPanelController::Describe(engine::Fields& fields) {
    FloorMarker::Describe(fields);
    fields("refreshInterval", refreshInterval);
    fields("minIncome", minIncome);
    fields.Require("incomeText", incomeText);
    fields.Require("contents", contents);
    fields.Require("xiaofeiTaiTran", xiaofeiTaiTran);
}

void XiaoFeiPanelController::Start() {
    Follow(*xiaofeiTaiTran);
    Invoke("RefreshOfflineIncome", kOfflineIncomeDelay, {this, [this] { ShowBalance(RefreshOfflineIncome()); }});
    SetVisible(false);
}

void XiaoFeiPanelController::Update() {
    // While the desk is locked the timer stands still as well.
    if (!BeanManager::Instance->AdornUnLocked(AdornGroups::TipDesk)) return SetVisible(false);
    timeElapsed += engine::kFrameTime;
    if (timeElapsed < refreshInterval) return;
    timeElapsed = 0;
    // Each elapsed interval credits one minute of tips, whatever refreshInterval is set to.
    ShowBalance(RefreshTipIncome(1));
}

void XiaoFeiPanelController::OnMessage(std::string_view name, std::string_view) {
    if (name == "OnXiaofeiCollect") OnXiaofeiCollect();
}

void XiaoFeiPanelController::ShowBalance(int64_t balance) {
    // A smaller balance leaves the marker as it is, so after a collection it stays hidden until
    // minIncome is reached.
    if (balance < minIncome) return;
    SetVisible(true);
    incomeText->SetText(std::to_string(balance));
}
