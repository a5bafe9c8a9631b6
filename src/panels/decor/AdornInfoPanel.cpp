/*
 * Sells one step of a decoration's ladder. UpdateUI sets CurrAdorn, the row that holds the price
 * and the needs, and NextAdorn, the row that the step leads to; the display methods and the
 * purchase work from these two. A click goes through OnConfirmClick to Buy, which charges the
 * prices, adds prestige, saves the new level, closes the windows and starts the celebration. The
 * tutorial moves from PickChair to BuyChair when the window shows, and to AwaitCustomer after the
 * purchase.
 */
#include "panels/decor/AdornInfoPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "panels/common/Currencies.h"
#include "panels/common/Needs.h"
#include "panels/decor/AdornLooks.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/ButtonClick.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/camera/ZoomInZoomOut.h"
#include "shop/guests/TouristsManager.h"
#include "shop/stations/Service.h"

using namespace Varnik;

namespace {

struct Price {
    int currency;
    int64_t amount;
};

/// The prices that are set on a step, gold first.
std::vector<Price> PricesOf(const Adorn& row) {
    std::vector<Price> prices{{CurrencyCode::Gold, row.UnlockCost}, {CurrencyCode::Silver, row.NormalUnlockCost}};
    // A price of 0 or less counts as not set. With UnlockCost 0 and NormalUnlockCost 500, one
    // entry is left, 500 silver, and it moves to the front.
    std::erase_if(prices, [](const Price& price) { return price.amount < 1; });
    return prices;
}

}  // namespace

void AdornInfoPanel::Init() {
    ConfirmEnable = node().Require<engine::Button>("Button/Enable");
    ConfirmDisable = node().Require("Button/Disable");
    buttonGroup = node().Require("Button");
    topLevel = node().Require("TopLevel");
    ConfirmTxt = node().Require<Multilingual>("Button/Text");
    ConfirmInfo = node().Require<ImageText>("Button/ImgTxt");
    secondPrice = node().Require<ImageText>("Button/SecondPrice");
    NameLv = node().Require<Multilingual>("ItemName");
    description = node().Require<Multilingual>("DescribeBg/ItemDescribe");
    Icon = node().Require<engine::Image>("ItemIcon/Icon");
    level = node().Require<Multilingual>("ItemIcon/Level/LevelTxt");
    UnlockTxt = node().Require<ImageText>("Infotmation/Image/UnlockInfo");
    Unlock = node().Require("Infotmation/Unlock");
    UnlockInfo = node().Require("Infotmation/Image");
    for (engine::Node* slot : node().Require("Infotmation/AdditionPanel").Children())
        Addtion.emplace_back(slot->Require<ImageText>());
    ConfirmEnable->onClick += {this, &AdornInfoPanel::OnConfirmClick};
}

void AdornInfoPanel::UpdateUI() {
    if (GuideManager::Instance->IsAtStep(TutorialStep::BuyChair)) SDK::qx_xinshou("goumaiyihao");
    CurrAdorn = &RowArgument<Adorn>();
    NextAdorn = DataManager::Instance->GetAdorn(CurrAdorn->Group, CurrAdorn->Level + 1);
    // At the top level there is no next row, so both pointers become equal. From here on NextAdorn
    // is not null, and NextAdorn != CurrAdorn is the test for whether a step is left.
    if (!NextAdorn) NextAdorn = CurrAdorn;

    // The name and the picture show the level that the step leads to; the chip says where it starts.
    const bool hasStep = NextAdorn != CurrAdorn;
    level->SetKey(hasStep ? Phrase("LV") + CurrAdorn->Level + Phrase::Literal(" → ") + NextAdorn->Level
                          : Phrase("LV") + CurrAdorn->Level);
    NameLv->SetKey(AdornLooks::NameAndLevel(*NextAdorn));
    description->SetKey(NextAdorn->Description);
    Icon->picture = AdornLooks::Picture(*NextAdorn);
    ShowGains();
    ShowButton(ShowNeeds());
}

void AdornInfoPanel::ShowGains() {
    std::vector<Phrase> lines;
    if (NextAdorn != CurrAdorn) {
        lines = AdornLooks::Gains(*NextAdorn);
    } else {
        // With no step left, the lines say what the facility does at its top level, as its card in the list does.
        lines = AdornLooks::EffectLines(*CurrAdorn);
        lines.insert(lines.begin(), Phrase());  // The slot with the prestige sprite stays empty.
    }
    // Pads with empty lines or cuts the surplus so that lines and slots match in number. With nine
    // slots and two effect lines at the top level, there are three lines after the insert, and six
    // empty ones are added, whose slots get hidden.
    lines.resize(Addtion.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        ImageText& slot = *Addtion[i];
        slot.node().SetActive(!lines[i].IsEmpty());
        slot.SetInfo(lines[i], i == 0 ? Currencies::Picture(CurrencyCode::Prestige) : nullptr);
    }
}

bool AdornInfoPanel::ShowNeeds() {
    const Adorn& row = *CurrAdorn;
    // Only one need is named, and a letter goes before prestige, but the result and the colour
    // depend on both.
    if (row.LetterClaim >= 1) {
        UnlockTxt->SetInfo(Needs::LetterText(row.LetterClaim), nullptr);
    } else {
        UnlockTxt->SetInfo(Phrase("需要声望值达到：") + row.PrestigeClaim, Currencies::Picture(CurrencyCode::Prestige));
    }
    const bool areMet = Needs::HasLetter(row.LetterClaim) && Needs::HasPrestige(row.PrestigeClaim);
    UnlockTxt->SetColor(Needs::TextColor(areMet));
    return areMet;
}

void AdornInfoPanel::ShowButton(bool areNeedsMet) {
    const bool isBought = BeanManager::Instance->GetAdornLv(CurrAdorn->Group) >= 1;
    ConfirmTxt->SetKey(isBought ? "key_upgrade" : "key_unlock");
    // Every price that the step charges is shown.
    const auto prices = PricesOf(*CurrAdorn);
    if (!prices.empty()) Currencies::Show(*ConfirmInfo, prices.front().currency, prices.front().amount);
    secondPrice->node().SetActive(prices.size() > 1);
    if (prices.size() > 1) Currencies::Show(*secondPrice, prices[1].currency, prices[1].amount);

    const bool hasStep = NextAdorn != CurrAdorn;
    const bool isEnabled = areNeedsMet && IsAffordable();
    buttonGroup->SetActive(hasStep);
    topLevel->SetActive(!hasStep);
    ConfirmEnable->node().SetActive(hasStep && isEnabled);
    for (const auto& refusal : {ConfirmDisable, Unlock, UnlockInfo}) refusal->SetActive(hasStep && !isEnabled);
}

bool AdornInfoPanel::IsAffordable() const {
    const auto prices = PricesOf(*CurrAdorn);
    for (const Price& price : prices) {
        // Each price has to be covered. Gold and silver have separate balances and appear at most
        // once, so checking them one by one is enough.
        if (Currencies::Balance(price.currency) < price.amount) return false;
    }
    // With no price set the loop has nothing to refuse, so the empty list is turned down here and
    // the step cannot be bought.
    return !prices.empty();
}

void AdornInfoPanel::WindowShowed() {
    ConfirmEnable->interactable = true;
    GuideManager& guide = *GuideManager::Instance;
    if (!guide.IsAtStep(TutorialStep::PickChair)) return;
    guide.DoGuide({.target = &ConfirmEnable->node().Require<engine::Image>(), .text = "点击解锁"});
    guide.SetGuideStep(TutorialStep::BuyChair);
    SDK::qx_xinshou("yihao");
}

void AdornInfoPanel::WindowHided() {
    if (GuideManager::Instance->IsAtStep(TutorialStep::AwaitCustomer)) SDK::qx_xinshou("zhujiemian");
}

void AdornInfoPanel::OnConfirmClick() { Utils::ButtonClick(ConfirmEnable->node(), {this, &AdornInfoPanel::Buy}); }

void AdornInfoPanel::Buy() {
    // Buy arrives as a callback from ButtonClick, so the window and the balances are checked again
    // here. Both prices are checked before the first is spent, which keeps a step from being
    // charged in part.
    if (!IsShow || !IsAffordable()) return;
    const std::string& name = CurrAdorn->Name;
    for (const Price& price : PricesOf(*CurrAdorn)) Currencies::Spend(price.currency, price.amount, name);
    Currencies::Earn(CurrencyCode::Prestige, NextAdorn->PrestigeAllVal, name);
    BeanManager::Instance->SetAdornLv(NextAdorn->Group, NextAdorn->Level);
    SDK::qx_zhuangshi(name, NextAdorn->Level);

    UIManagers::Instance->HideAllWindow();
    // Celebrate still reads NextAdorn and the confirm button's node after this, so closing must
    // leave both in place.
    Close();
    Celebrate();

    GuideManager& guide = *GuideManager::Instance;
    guide.HideFigner();
    if (!guide.IsAtStep(TutorialStep::BuyChair)) return;
    guide.SetGuideStep(TutorialStep::AwaitCustomer);
    TouristsManager::Instance->TutorialCreateGuest();
    SDK::qx_xinshou("yihaoup");
}

void AdornInfoPanel::Celebrate() {
    // Services are looked up by the group number as text, such as "12" for group 12. A decoration
    // without one gets no camera move, only the flying prestige.
    const Service* seat = GameContext::ctx->GetService(std::to_string(NextAdorn->Group));
    if (seat && !GuideManager::Instance->RunWeakGuide) ZoomInZoomOut::Instance->FocuseTransform(seat->node());
    CanvasM::Instance->FlyReward(CurrencyCode::Prestige, ConfirmEnable->node(), NextAdorn->PrestigeAddition);
}
