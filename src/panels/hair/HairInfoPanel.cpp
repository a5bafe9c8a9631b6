/*
 * Shows a hair style and sells its next level. UpdateUI reads the row from the window's argument
 * and the saved level from BeanManager, fills in the style, then passes the outcome of ShowNeeds
 * to ShowButton, which decides between the enabled and the disabled button. OnConfirm takes the
 * payment, saves the level and closes the window; in the tutorial's research step it also moves
 * the tutorial on.
 */
#include "panels/hair/HairInfoPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "data/Res.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/common/Currencies.h"
#include "panels/common/Needs.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

namespace {

constexpr int kNoCurrency = -1;

Phrase LastNeedOf(const Hair& row) {
    // One need is named, whether or not it is met: a decoration first, then a letter, and prestige
    // if the row asks for neither.
    if (const auto need = GroupLevel::ParseCondition(row.AdornClaim)) {
        const Adorn& decoration = DataManager::Instance->GetAllAdorns().At(need->group).at(need->level);
        return {"key_xyjanzhu", decoration.Name, need->level};
    }
    return row.LetterClaim >= 1 ? Needs::LetterText(row.LetterClaim) : Phrase("key_xyshengw", row.PrestigeClaim);
}

}  // namespace

void HairInfoPanel::Init() {
    GoButton = node().Require<engine::Button>("Button/Enable");
    DisableBtn = node().Require<engine::Button>("Button/Disable");
    ButtonGroup = node().Require("Button");
    topLevel = node().Require("TopLevel");
    buttonTxt = node().Require<Multilingual>("Button/MultilingualTxt");
    UnlockCostNum = node().Require<ImageText>("Button/ImgTxt");
    buttonTxtFull = node().Require<Multilingual>("Button/MultilingualTxtFull");
    Icon = node().Require<engine::Image>("ItemIcon/Icon");
    Name = node().Require<Multilingual>("ItemName");
    Desc = node().Require<Multilingual>("DescribeBg/ItemDescribe");
    TimeInfo = node().Require<Multilingual>("Infotmation/Time/TimeBg/TimeTxt");
    CostInfo = node().Require<Multilingual>("Infotmation/Cost/CostBg/CostTxt");
    NextInfo = node().Require<Multilingual>("Infotmation/Next/NextBg/NextTxt");
    FacaiInfo = node().Require<Multilingual>("Infotmation/Facai/FacaiBg/FacaiTxt");
    Cost = node().Require("Infotmation/Cost");
    Next = node().Require("Infotmation/Next");
    Facai = node().Require("Infotmation/Facai");
    GoButton->onClick += {this, &HairInfoPanel::OnConfirm};
}

void HairInfoPanel::UpdateUI() {
    Current = &RowArgument<Hair>();
    const int level = BeanManager::Instance->GetHairLv(Current->Group);
    const Hair* next = DataManager::Instance->GetHair(Current->Group, level + 1);
    // At the last level NextLv falls back to Current, so reading its Output below still works,
    // though the part that shows it is hidden.
    NextLv = next ? next : Current;
    Next->SetActive(next != nullptr);
    Facai->SetActive(next != nullptr);
    NextInfo->SetKey(NextLv->Output);

    ShowStyle(level >= 1);
    ShowButton(level >= 1, ShowNeeds());
}

void HairInfoPanel::ShowStyle(bool isResearched) {
    const Hair& row = *Current;
    Name->SetKey(row.Name);
    Desc->SetKey(isResearched ? row.Description : "key_wtf");
    // Sprite 0 stands in for a style that is not yet researched.
    Icon->picture = Res::Instance->GetHairSprite(isResearched ? row.Group : 0);
    TimeInfo->SetKey({"key_jianfasj", row.UseTime});
    CostInfo->SetKey({"key_jffy", row.Output});
    // Before the research nobody pays for the style; the next row says what it will fetch.
    Cost->SetActive(isResearched);
}

bool HairInfoPanel::ShowNeeds() {
    const Hair& row = *Current;
    // The colour and the answer cover all three needs, not just the one that the text names.
    const bool areMet = Needs::HasPrestige(row.PrestigeClaim) && Needs::HasLetter(row.LetterClaim) &&
                        Needs::HasDecoration(row.AdornClaim);
    FacaiInfo->SetKey(LastNeedOf(row));
    FacaiInfo->GetText().color = Needs::TextColor(areMet);
    return areMet;
}

void HairInfoPanel::ShowButton(bool isResearched, bool areNeedsMet) {
    const Hair& row = *Current;
    // A row without a currency needs no balance. For silver and gold the balance decides, and any
    // other type stays unaffordable.
    bool isAffordable = row.UnlockCostType == kNoCurrency;
    if (row.UnlockCostType == CurrencyCode::Silver || row.UnlockCostType == CurrencyCode::Gold) {
        Currencies::Show(*UnlockCostNum, row.UnlockCostType, row.UnlockCost);
        isAffordable = Currencies::Balance(row.UnlockCostType) >= row.UnlockCost;
    }
    GoButton->node().SetActive(isAffordable && areNeedsMet);
    DisableBtn->node().SetActive(!GoButton->node().IsActiveSelf());

    // There are two layouts: a label with a price, or one full label. With the needs met, a cost
    // of 500 gives the first and a cost of 0 the second with key_yanjiu; with the needs unmet it
    // is the second with key_wtf.
    const bool showsPrice = areNeedsMet && row.UnlockCost != 0;
    buttonTxt->SetKey(isResearched ? "key_facai" : "key_yanjiu");
    buttonTxtFull->SetKey(areNeedsMet ? "key_yanjiu" : "key_wtf");
    buttonTxt->node().SetActive(showsPrice);
    UnlockCostNum->node().SetActive(showsPrice);
    buttonTxtFull->node().SetActive(!showsPrice);
    // A row's price pays for the step to the level after it, so without a row for that level there
    // is nothing to sell, and the whole group gives way to the top-level mark.
    ButtonGroup->SetActive(DataManager::Instance->GetHair(row.Group, row.Level + 1) != nullptr);
    topLevel->SetActive(!ButtonGroup->IsActiveSelf());
}

void HairInfoPanel::WindowShowed() {
    if (!GuideManager::Instance->IsAtStep(TutorialStep::ResearchStyle)) return;
    SDK::qx_xinshou("faxingtanchuang");
    GuideManager::Instance->DoGuide({.target = &GoButton->node().Require<engine::Image>(),
                                     .text = "点击「研究」即可获得这个头型的介绍和修剪方法",
                                     .position = DialogPos::Upper});
}

void HairInfoPanel::OnConfirm() {
    const Hair& row = *Current;
    const int currency = row.UnlockCostType == CurrencyCode::Gold ? CurrencyCode::Gold : CurrencyCode::Silver;
    // Spend comes first and its refusal ends the method, so a level is saved only once the price
    // is paid.
    if (!Currencies::Spend(currency, row.UnlockCost, row.Name)) return;
    BeanManager::Instance->SetHairLv(row.Group, row.Level + 1);
    SDK::qx_faxing(row.Name, row.Level);
    Close();

    if (!GuideManager::Instance->IsAtStep(TutorialStep::ResearchStyle)) return;
    GuideManager::Instance->SetGuideStep(TutorialStep::StyleResearched);
    SDK::qx_xinshou("chenggongfaxing");
}
