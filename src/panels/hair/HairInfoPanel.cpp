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
    if (const auto need = GroupLevel::ParseCondition(row.AdornClaim)) {
        const Adorn& decoration = DataManager::Instance->GetAllAdorns().At(need->group).at(need->level);
        return {"key_xyjanzhu", decoration.Name, need->level};
    }
    return row.LetterClaim >= 1 ? Needs::LetterText(row.LetterClaim) : Phrase("key_xyshengw", row.PrestigeClaim);
}

}  // namespace

void HairInfoPanel::Init() {
    GoButton = node().Require<engine::Button>("Button/Enable");
    GoButton->onClick += {this, &HairInfoPanel::OnConfirm};
}

void HairInfoPanel::UpdateUI() {
    Current = &RowArgument<Hair>();
    const int level = BeanManager::Instance->GetHairLv(Current->Group);
    const Hair* next = DataManager::Instance->GetHair(Current->Group, level + 1);
    node().Require("Infotmation/Next").SetActive(next != nullptr);
    node().Require("Infotmation/Facai").SetActive(next != nullptr);
    node().Require<Multilingual>("Infotmation/Next/NextBg/NextTxt").SetKey((next ? next : Current)->Output);

    ShowStyle(level >= 1);
    ShowButton(level >= 1, ShowNeeds());
}

void HairInfoPanel::ShowStyle(bool isResearched) {
    const Hair& row = *Current;
    node().Require<Multilingual>("ItemName").SetKey(row.Name);
    node().Require<Multilingual>("DescribeBg/ItemDescribe").SetKey(isResearched ? row.Description : "key_wtf");
    node().Require<engine::Image>("ItemIcon/Icon").picture = Res::Instance->GetHairSprite(isResearched ? row.Group : 0);
    node().Require<Multilingual>("Infotmation/Time/TimeBg/TimeTxt").SetKey({"key_jianfasj", row.UseTime});
    node().Require<Multilingual>("Infotmation/Cost/CostBg/CostTxt").SetKey({"key_jffy", row.Output});
}

bool HairInfoPanel::ShowNeeds() {
    const Hair& row = *Current;
    const bool areMet = Needs::HasPrestige(row.PrestigeClaim) && Needs::HasLetter(row.LetterClaim) &&
                        Needs::HasDecoration(row.AdornClaim);
    auto& text = node().Require<Multilingual>("Infotmation/Facai/FacaiBg/FacaiTxt");
    text.SetKey(LastNeedOf(row));
    text.GetText().color = Needs::TextColor(areMet);
    return areMet;
}

void HairInfoPanel::ShowButton(bool isResearched, bool areNeedsMet) {
    const Hair& row = *Current;
    engine::Node& group = node().Require("Button");
    auto& price = group.Require<ImageText>("ImgTxt");
    bool isAffordable = row.UnlockCostType == kNoCurrency;
    if (row.UnlockCostType == CurrencyCode::Silver || row.UnlockCostType == CurrencyCode::Gold) {
        Currencies::Show(price, row.UnlockCostType, row.UnlockCost);
        isAffordable = Currencies::Balance(row.UnlockCostType) >= row.UnlockCost;
    }
    GoButton->node().SetActive(isAffordable && areNeedsMet);
    group.Require("Disable").SetActive(!GoButton->node().IsActiveSelf());

    const bool showsPrice = areNeedsMet && row.UnlockCost != 0;
    auto& verb = group.Require<Multilingual>("MultilingualTxt");
    auto& verbAlone = group.Require<Multilingual>("MultilingualTxtFull");
    verb.SetKey(isResearched ? "key_facai" : "key_yanjiu");
    verbAlone.SetKey(areNeedsMet ? "key_yanjiu" : "key_wtf");
    verb.node().SetActive(showsPrice);
    price.node().SetActive(showsPrice);
    verbAlone.node().SetActive(!showsPrice);
    group.SetActive(DataManager::Instance->GetHair(row.Group, row.Level + 1) != nullptr);
}

void HairInfoPanel::WindowShowed() {
    if (!GuideManager::Instance->IsAtStep(12)) return;
    SDK::qx_xinshou("faxingtanchuang");
    GuideManager::Instance->DoGuide({.target = &GoButton->node().Require<engine::Image>(),
                                     .text = "点击「研究」即可获得这个头型的介绍和修剪方法",
                                     .position = DialogPos::Upper});
}

void HairInfoPanel::OnConfirm() {
    const Hair& row = *Current;
    const int currency = row.UnlockCostType == CurrencyCode::Gold ? CurrencyCode::Gold : CurrencyCode::Silver;
    if (!Currencies::Spend(currency, row.UnlockCost, row.Name)) return;
    BeanManager::Instance->SetHairLv(row.Group, row.Level + 1);
    SDK::qx_faxing(row.Name, row.Level);
    Close();

    if (!GuideManager::Instance->IsAtStep(12)) return;
    GuideManager::Instance->SetGuideStep(13);
    SDK::qx_xinshou("chenggongfaxing");
}
