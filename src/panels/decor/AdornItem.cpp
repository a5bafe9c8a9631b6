#include "panels/decor/AdornItem.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "panels/common/Currencies.h"
#include "panels/common/Needs.h"
#include "panels/decor/AdornLooks.h"
#include "shell/badges/RedDotNode.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

namespace {

constexpr int kLastYardGroup = 3400;

}  // namespace

void AdornItem::SetData(const ::Adorn& row) {
    const auto& ladder = DataManager::Instance->GetAllAdorns().At(row.Group);
    Adorn = &ladder.at(BeanManager::Instance->GetAdornLv(row.Group));
    SetGroup(row.Group);
    node().Require<Multilingual>("Lv_Name").SetKey(AdornLooks::NameAndLevel(*Adorn));
    node().Require<Multilingual>("Description").SetKey(Adorn->Description);
    node().Require<Multilingual>("AttributeBg_1/Attribute_1").SetKey(AdornLooks::Effects(*Adorn));
    node().Require<engine::Image>("AdornIcon/Icon").picture = AdornLooks::Picture(*Adorn);
    node().Require("Unbought").SetActive(Adorn->Level == 0);
    node().Require("AdornIcon/Lock").SetActive(WaitsForBackYard());

    auto& price = node().Require<ImageText>("AttributeBg_0/Attribute_0");
    if (Adorn->UnlockCost != 0) {
        Currencies::Show(price, CurrencyCode::Gold, Adorn->UnlockCost);
    } else {
        Currencies::Show(price, CurrencyCode::Silver, Adorn->NormalUnlockCost);
    }
    // The last row has no step to pay for, and its price of 0 would read as an offer.
    const bool isAtTop = Adorn == &ladder.back();
    node().Require("AttributeBg_0").SetActive(!isAtTop);
    node().Require("TopLevel").SetActive(isAtTop);
}

void AdornItem::RefreshBadge() { RedDotSystem::ShowAdron(*redDotNode, Group()); }

bool AdornItem::WaitsForBackYard() const {
    return Group() >= AdornGroups::FirstInYard && Group() <= kLastYardGroup &&
           !BeanManager::Instance->GetUnlockTherapeuticCentre();
}

void AdornItem::OnChosen() {
    if (GuideManager::Instance->IsAtStep(2)) SDK::qx_xinshou("dianjiyihao");
    if (WaitsForBackYard()) return Needs::AskForBackYard("AdornPanel");
    UIManagers::Instance->ShowWindow("AdornPanel", "AdornInfoPanel", Adorn);
}
