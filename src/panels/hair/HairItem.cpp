/*
 * Draws a hair style's card and opens HairInfoPanel for it. SetData stores the row and chooses
 * between the researched and the unknown look by the saved level; ShowPrice then fills the price
 * tag. The row kept in CurrHair is also the argument that the window gets.
 */
#include "panels/hair/HairItem.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "data/Utils.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "panels/common/Currencies.h"
#include "panels/common/Needs.h"
#include "shell/badges/RedDotNode.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

void HairItem::Describe(engine::Fields& fields) {
    // In both picture lists entry 0 is the researched look and entry 1 the other, so each needs at
    // least two entries.
    fields.Require("ItemBgImg", ItemBgImg);
    fields.Require("priceBgImg", priceBgImg);
    fields.Require("discColors", discColors);
    fields.Require("unknownDiscColor", unknownDiscColor);
}

void HairItem::Awake() {
    ListEntry::Awake();
    Background = node().Require<engine::Image>();
    Name = node().Require<Multilingual>("Name");
    Icon = node().Require<engine::Image>("Icon");
    Lock = node().Require("Lock");
    CostNum = node().Require<ImageText>("ConstNum");
    disc = node().Require<engine::Image>("Disc");
    topLevel = node().Require("TopLevel");
}

void HairItem::SetData(const Hair& row) {
    // IsLocked and ShowPrice read CurrHair, so it is set before either is called.
    CurrHair = &row;
    SetGroup(row.Group);
    Name->SetKey(row.Name);
    Lock->SetActive(IsLocked());

    const bool isResearched = BeanManager::Instance->GetHairLv(row.Group) >= 1;
    Background->picture = ItemBgImg.at(isResearched ? 0 : 1);
    Icon->picture = Res::Instance->GetHairSprite(isResearched ? row.Group : 0);
    // Colours repeat down the list: with three of them, the card at sibling index 4 gets colour 1.
    // The list must not be empty, or the remainder divides by zero.
    disc->color = isResearched ? discColors.at(node().SiblingIndex() % discColors.size()) : unknownDiscColor;
    ShowPrice(isResearched);
}

void HairItem::ShowPrice(bool isResearched) {
    const Hair& row = *CurrHair;
    if (isResearched || (Needs::HasPrestige(row.PrestigeClaim) && Needs::HasDecoration(row.AdornClaim))) {
        const bool isSilver = row.UnlockCostType == CurrencyCode::Silver;
        Currencies::Show(*CostNum, isSilver ? CurrencyCode::Silver : CurrencyCode::Gold, row.UnlockCost);
    } else {
        CostNum->SetInfo("key_wtf", nullptr);
    }
    CostNum->SetColor(Utils::HexToColor(isResearched ? "#FFFFFF" : "#7c5245"));
    CostNum->node().Require<engine::Image>().picture = priceBgImg.at(isResearched ? 0 : 1);
    // A cost of 0 hides the whole tag, whichever text was set above.
    CostNum->node().SetActive(row.UnlockCost != 0);
    topLevel->SetActive(!DataManager::Instance->GetHair(row.Group, row.Level + 1));
}

void HairItem::RefreshBadge() { RedDotSystem::ShowHair(*redDotNode, Group()); }

bool HairItem::IsLocked() const { return CurrHair->Story > 0; }

void HairItem::OnChosen() {
    if (GuideManager::Instance->IsAtStep(TutorialStep::ResearchStyle)) SDK::qx_xinshou("dianjifaxing");
    UIManagers::Instance->ShowWindow("HairPanel", "HairInfoPanel", CurrHair);
}
