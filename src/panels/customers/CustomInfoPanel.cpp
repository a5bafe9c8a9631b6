#include "panels/customers/CustomInfoPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "engine/ui/Image.h"
#include "panels/customers/CustomerLooks.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

namespace {

constexpr int kNoNeed = -1;

Phrase HairName(int group) { return DataManager::Instance->GetAllHairs().At(group).front().Name; }

Phrase SkillOf(const Customer& row) {
    if (row.SkillVal == "-1") return {};
    const auto values = engine::Split(row.SkillVal);
    return {row.SkillDesc, Phrase::Literal(values.at(0)), Phrase::Literal(values.at(1))};
}

Phrase FavouritesOf(const Customer& row) {
    if (row.HairChose == "-1") return {};
    Phrase list;
    for (const std::string& group : engine::Split(row.HairChose)) {
        const Phrase name = HairName(engine::ParseInt(group));
        list = list.IsEmpty() ? name : Phrase("{0},{1}", list, name);
    }
    return list;
}

Phrase DecorationNeedOf(const Customer& row) {
    const auto need = GroupLevel::ParseCondition(row.UnlockAdorn);
    return need ? DataManager::Instance->GetAllAdorns().At(need->group).front().Name : Phrase();
}

Phrase PromotionNeedOf(const Customer& row) {
    if (row.UnlockAdvertise == kNoNeed) return {};
    return {"key_xyxc", DataManager::Instance->GetAdvertise(row.UnlockAdvertise).Name};
}

}  // namespace

void CustomInfoPanel::UpdateUI() {
    CustomerCard::UpdateUI();
    const Customer& row = *CurrCustomer;
    const auto looks = CustomerLooks::Of(row);
    node().Require<Multilingual>("ItemName").SetKey(looks.name);
    node().Require<Multilingual>("DescribeBg/ItemDescribe").SetKey(looks.description);
    node().Require<engine::Image>("ItemIcon/Icon").picture = looks.portrait;

    ShowFact("Desc", ".", SkillOf(row));
    ShowFact("A", "MultilingualTxt", FavouritesOf(row));
    ShowFact("B", "MultilingualTxt", row.UnlockPrestige == kNoNeed ? Phrase() : row.UnlockPrestige);
    ShowFact("C", "MultilingualTxt", row.UnlockHair == kNoNeed ? Phrase() : HairName(row.UnlockHair));
    ShowFact("D", "MultilingualTxt", DecorationNeedOf(row));
    ShowFact("Need", ".", PromotionNeedOf(row));

    // With nothing to claim, a look at the page is what puts its badge away.
    if (row.reward == kNoReward && IsRewardWaiting()) BeanManager::Instance->SetCustomerGetedReward(row.Group, true);
}

void CustomInfoPanel::ShowFact(std::string_view row, std::string_view label, const Phrase& text) {
    engine::Node& line = node().Require("Infotmation").Require(row);
    line.Require<Multilingual>(label).SetKey(text);
    line.SetActive(!text.IsEmpty());
}

void CustomInfoPanel::OnRewardTaken() { BeanManager::Instance->SaveBean(); }
