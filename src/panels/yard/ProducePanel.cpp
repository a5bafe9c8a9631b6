/*
 * Sells a production run of the machine named in the window's argument. UpdateUI shows the
 * machine, its product and the price, and turns the button off when the silver does not suffice.
 * OnConfirm charges the price, stores the time at which the run ends, and passes the product to
 * the caller's callback before it closes. Apart from that, OnDataModify listens for changes to the
 * bag and feeds the achievement and the daily task.
 */
#include "panels/yard/ProducePanel.h"

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "panels/decor/AdornLooks.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"
#include "shell/widgets/Multilingual.h"
#include "shop/yard/ProduceContext.h"

using namespace Varnik;

namespace {

int LevelOf(const Adorn& machine) { return BeanManager::Instance->GetAdornLv(machine.Group); }

// The product follows the level that the player's machine has in the store, looked up at each
// call, not the level written in the row passed in.
const Product& ProductOf(const Adorn& machine) {
    return DataManager::Instance->GetProduct(machine.ItemGroup, LevelOf(machine));
}

}  // namespace

void ProducePanel::Init() {
    // Subscribed once here rather than on each showing, so the counting does not depend on the
    // window being open.
    GameManager::Instance->DataModifyHandle += {this, &ProducePanel::OnDataModify};
    title = node().Require<Multilingual>("Title");
    level = node().Require<Multilingual>("SubTitle/SubTitleTxt");
    infoText = node().Require<Multilingual>("InfoTxt");
    cost = node().Require<Multilingual>("Confirm/ConfirmInfo/Cost");
    costIcon = node().Require<engine::Image>("Confirm/ConfirmInfo/CostIcon");
    icon = node().Require<engine::Image>("IconBg/Icon");
    productIcon_ = node().Require<engine::Image>("ProductBg/Icon");
    confirmDisable = node().Require("Confirm/Disable");
    confirm = node().Require<engine::Button>("Confirm");
    confirm->onClick += {this, &ProducePanel::OnConfirm};
}

void ProducePanel::UpdateUI() {
    // Unlike an optional argument, this one is dereferenced without a check: whoever opens the
    // window must pass a context with a machine.
    const Adorn& machine = *Argument<ProduceContext>().adorn;
    const Product& product = ProductOf(machine);
    title->SetKey(machine.Name);
    level->SetKey(Phrase("LV.{0}", machine.Level));
    icon->picture = AdornLooks::Picture(machine);
    icon->SetNativeSize();
    productIcon_->picture = Res::Instance->GetProductSprite(product);
    infoText->SetKey(Phrase("key_productedinfo", product.Level, product.Name, machine.MakeTime));
    cost->SetKey(machine.MakeCost);
    costIcon->picture = DataManager::Instance->GetRes("Silver");

    confirm->interactable = BeanManager::Instance->GetPlayerSilver() >= machine.MakeCost;
    confirmDisable->SetActive(!confirm->interactable);
    GuideManager::Instance->HideDialog();
}

void ProducePanel::OnConfirm() {
    const auto& produceContext = Argument<ProduceContext>();
    const Adorn& machine = *produceContext.adorn;
    // The charge has the last word, whatever the button showed. If it is refused, no time is set,
    // the callback is not called and the window stays open.
    if (!BeanManager::Instance->AddPlayerSilver(-machine.MakeCost)) return;
    // A MakeTime of 30 stores a moment 30 minutes from now. It is stored before the callback runs,
    // so the caller already finds the new end time.
    BeanManager::Instance->SetAdornProductTime(machine.Group,
                                               engine::Clock::Now() + std::chrono::minutes{machine.MakeTime});
    produceContext.produced(ProductOf(machine));
    Close();
    SDK::qx_jialiao_shebei(machine.Name);
}

void ProducePanel::OnDataModify(Bean code, const std::string&) {
    if (code != Bean::Bag) return;
    // One bag event counts as one product; the text that comes with the event is not read.
    AchieveManager::UpdateAchieve(AchieveGroup::Products, 1);
    BeanManager::Instance->AddDailyTaskFinishValue(DailyTarget::Production, 1);
}
