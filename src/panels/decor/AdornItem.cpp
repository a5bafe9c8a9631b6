/*
 * Draws a decoration's card from its saved level and opens the purchase window when it is chosen.
 * SetData turns any row of a group into the row at the saved level and keeps it in Adorn, which
 * Refill and OnChosen then use, so after a purchase a refill is enough to bring the card up to
 * date.
 */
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

void AdornItem::Awake() {
    ListEntry::Awake();
    NameLV = node().Require<Multilingual>("Lv_Name");
    CostInfo = node().Require<ImageText>("AttributeBg_0/Attribute_0");
    Attri_1 = node().Require<Multilingual>("AttributeBg_1/Attribute_1");
    AdornIcon = node().Require<engine::Image>("AdornIcon/Icon");
    description = node().Require<Multilingual>("Description");
    unbought = node().Require("Unbought");
    yardLock = node().Require("AdornIcon/Lock");
    topLevel = node().Require("TopLevel");
}

void AdornItem::SetData(const ::Adorn& row) {
    const auto& ladder = DataManager::Instance->GetAllAdorns().At(row.Group);
    // The ladder is indexed by level, with level 0 for a decoration not yet bought. The pointer
    // must go into the ladder itself, since the test for the top level below compares addresses.
    Adorn = &ladder.at(BeanManager::Instance->GetAdornLv(row.Group));
    SetGroup(row.Group);
    NameLV->SetKey(AdornLooks::NameAndLevel(*Adorn));
    description->SetKey(Adorn->Description);
    Attri_1->SetKey(AdornLooks::Effects(*Adorn));
    AdornIcon->picture = AdornLooks::Picture(*Adorn);
    unbought->SetActive(Adorn->Level == 0);
    yardLock->SetActive(WaitsForBackYard());

    // The card shows one price: gold where it is set, and silver otherwise.
    if (Adorn->UnlockCost != 0) {
        Currencies::Show(*CostInfo, CurrencyCode::Gold, Adorn->UnlockCost);
    } else {
        Currencies::Show(*CostInfo, CurrencyCode::Silver, Adorn->NormalUnlockCost);
    }
    // The last row has no step to pay for, and its price of 0 would read as an offer.
    const bool isAtTop = Adorn == &ladder.back();
    CostInfo->node().Parent()->SetActive(!isAtTop);
    topLevel->SetActive(isAtTop);
}

void AdornItem::RefreshBadge() { RedDotSystem::ShowAdron(*redDotNode, Group()); }

bool AdornItem::WaitsForBackYard() const {
    return Group() >= AdornGroups::FirstInYard && Group() <= AdornGroups::LastInYard &&
           !BeanManager::Instance->GetUnlockTherapeuticCentre();
}

void AdornItem::OnChosen() {
    if (GuideManager::Instance->IsAtStep(TutorialStep::PickChair)) SDK::qx_xinshou("dianjiyihao");
    // Until the back yard is open, its decorations lead to this request instead of the purchase
    // window.
    if (WaitsForBackYard()) return Needs::AskForBackYard("AdornPanel");
    UIManagers::Instance->ShowWindow("AdornPanel", "AdornInfoPanel", Adorn);
}
