/*
 * Pays silver for a watched reward video and sends the investor away. Confirming closes the window
 * first, then hands the SDK three callbacks: one reports the showing, one pays and reports
 * success, one reports failure. Both OnConfirm and the hide hook call DismissInvestor, which copes
 * with a missing context or an investor who has already gone.
 */
#include "panels/visitors/ZorbelADPanel.h"

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "shell/bridge/SDK.h"
#include "shop/guests/TouristsManager.h"
#include "shop/visitors/CharacterEntrepreneur.h"

using namespace Varnik;

namespace {

const AdSite kSite{"现金奖励", "钱多宝投资", "钱多宝投资"};

}  // namespace

void ZorbelADPanel::Init() {
    info = node().Require<ImageText>("Image/ImgTxt");
    node().Require<engine::Button>("Confirm").onClick += {this, &ZorbelADPanel::OnConfirm};
    node().Require<engine::Button>("Cancel").onClick += {this, &ZorbelADPanel::Close};
}

void ZorbelADPanel::UpdateUI() {
    info->SetInfo(CharacterEntrepreneur::Investment(), DataManager::Instance->GetRes("Silver"));
}

void ZorbelADPanel::OnConfirm() {
    Close();
    const auto pay = [] {
        // The silver is paid in this callback, not on the click, so a failed video costs the shop
        // nothing.
        TouristsManager::Instance->ZorbelReward();
        SDK::qx_ad_show_end(kSite, "success");
    };
    SDK::Instance->OfferRewardAd(kSite, {this, [] { SDK::qx_ad_show(kSite); }}, {this, pay},
                                 {this, [] { SDK::qx_ad_show_end(kSite, "failed"); }});
    DismissInvestor();
}

void ZorbelADPanel::DismissInvestor() {
    // He may be gone: a window that opens over this one hides it too, and it comes back afterwards.
    const auto* context = TryArgument<ZorbelADContext>();
    if (context && context->zorbel) context->zorbel->Leave();
}
