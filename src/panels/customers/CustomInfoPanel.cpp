/*
 * Fills a customer type's page from its table row. Init looks up the labels, and UpdateUI turns
 * the row's columns into phrases for ShowFact, which hides a line whose phrase is empty. An empty
 * phrase is thus the one sign for "nothing to say", and the helpers here return it for columns
 * that hold no value. CurrCustomer must point to a row before UpdateUI runs.
 */
#include "panels/customers/CustomInfoPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "panels/common/NameList.h"
#include "panels/customers/CustomerLooks.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

namespace {

constexpr int kNoNeed = -1;

// The first row of a group lends its name to the whole group, so the group must have at least one
// row.
Phrase HairName(int group) { return DataManager::Instance->GetAllHairs().At(group).front().Name; }

Phrase SkillOf(const Customer& row) {
    // Tested before the split, because "-1" holds a single value and at(1) below would throw.
    if (row.SkillVal == "-1") return {};
    const auto values = engine::Split(row.SkillVal);
    // The description takes two values: "5,10" passes 5 and 10.
    return {row.SkillDesc, Phrase::Literal(values.at(0)), Phrase::Literal(values.at(1))};
}

Phrase FavouritesOf(const Customer& row) {
    if (row.HairChose == "-1") return {};
    return NameList(row.HairChose, HairName);
}

Phrase DecorationNeedOf(const Customer& row) {
    const auto need = GroupLevel::ParseCondition(row.UnlockAdorn);
    // Only the decoration's name is shown; the level in the condition is left out.
    return need ? DataManager::Instance->GetAllAdorns().At(need->group).front().Name : Phrase();
}

Phrase PromotionNeedOf(const Customer& row) {
    // Without this test the lookup below would ask for promotion -1.
    if (row.UnlockAdvertise == kNoNeed) return {};
    return {"key_xyxc", DataManager::Instance->GetAdvertise(row.UnlockAdvertise).Name};
}

/// Hides the line when there is nothing to say.
void ShowFact(engine::Node& line, Multilingual& label, const Phrase& text) {
    label.SetKey(text);
    // For the skill and the promotion the line is the label's own node. For the other four it is a
    // separate node above the label, so whatever else stands on that line goes with it.
    line.SetActive(!text.IsEmpty());
}

}  // namespace

void CustomInfoPanel::Init() {
    // The base class sets itself up first, here and in UpdateUI, before this page adds its own
    // part.
    CustomerCard::Init();
    Name = node().Require<Multilingual>("ItemName");
    Info = node().Require<Multilingual>("DescribeBg/ItemDescribe");
    CustomerIcon = node().Require<engine::Image>("ItemIcon/Icon");
    Desc = node().Require<Multilingual>("Infotmation/Desc");
    Need = node().Require<Multilingual>("Infotmation/Need");
    LikeHairGo = node().Require("Infotmation/A");
    LikeHair = node().Require<Multilingual>("Infotmation/A/MultilingualTxt");
    NeedPrestigeGo = node().Require("Infotmation/B");
    NeedPrestige = node().Require<Multilingual>("Infotmation/B/MultilingualTxt");
    NeedHairGo = node().Require("Infotmation/C");
    NeedHair = node().Require<Multilingual>("Infotmation/C/MultilingualTxt");
    NeedAdornGo = node().Require("Infotmation/D");
    NeedAdorn = node().Require<Multilingual>("Infotmation/D/MultilingualTxt");
    GetRewardDisable = node().Require<engine::Button>("GetReward/Disable");
    Store = node().Require<engine::Button>("Sotre");
}

void CustomInfoPanel::UpdateUI() {
    CustomerCard::UpdateUI();
    const Customer& row = *CurrCustomer;
    const auto looks = CustomerLooks::Of(row);
    Name->SetKey(looks.name);
    Info->SetKey(looks.description);
    CustomerIcon->picture = looks.portrait;
    // A reward that cannot be claimed has no button at all, and the card sells nothing.
    GetRewardDisable->node().SetActive(false);
    Store->node().SetActive(false);

    ShowFact(Desc->node(), *Desc, SkillOf(row));
    ShowFact(*LikeHairGo, *LikeHair, FavouritesOf(row));
    // The number itself is the text, so the -1 has to become an empty phrase or it would be shown.
    ShowFact(*NeedPrestigeGo, *NeedPrestige, row.UnlockPrestige == kNoNeed ? Phrase() : row.UnlockPrestige);
    // Only the chosen branch runs, so HairName is never asked for group -1.
    ShowFact(*NeedHairGo, *NeedHair, row.UnlockHair == kNoNeed ? Phrase() : HairName(row.UnlockHair));
    ShowFact(*NeedAdornGo, *NeedAdorn, DecorationNeedOf(row));
    ShowFact(Need->node(), *Need, PromotionNeedOf(row));

    // With nothing to claim, a look at the page is what puts its badge away.
    if (row.reward == kNoReward && IsRewardWaiting()) BeanManager::Instance->SetCustomerGetedReward(row.Group, true);
}

void CustomInfoPanel::OnRewardTaken() { BeanManager::Instance->SaveBean(); }
