/*
 * Draws one staff group's card from its table row and the saved state, and picks the window that a
 * tap opens. SetData does the whole refill: it reads level, shift, video lock, cool-down and
 * silver afresh and switches the card's nodes to match. OnChosen later reads the lock node that
 * SetData switched, so a card has to be filled before it can be tapped.
 */
#include "panels/staff/EmployeeItem.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/gfx/Picture.h"
#include "engine/ui/Image.h"
#include "panels/common/Currencies.h"
#include "panels/common/Needs.h"
#include "panels/staff/CoolDown.h"
#include "shell/badges/RedDotNode.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

namespace {

constexpr std::string_view kList = "EmployeePanel";
// The director is taken out by name, so a group number above the shop's last one is not enough.
bool WorksInBackYard(int group) { return group > StaffGroups::LastInShop && group != StaffGroups::Director; }

// Works on a copy, as the row is const and its path may hold backslashes, which become forward
// slashes before the lookup.
const engine::Picture* PortraitOf(const Employee& row) {
    std::string path = row.Icon;
    std::replace(path.begin(), path.end(), '\\', '/');
    return engine::FindPicture(path);
}

}  // namespace

void EmployeeItem::Awake() {
    ListEntry::Awake();
    Icon = node().Require<engine::Image>("Icon");
    Name = node().Require<Multilingual>("Name");
    Cost = node().Require<ImageText>("Cost");
    Unlock = node().Require<Multilingual>("Unlock");
    Lock = node().Require("Lock");
    Rest = node().Require("Rest");
    Work = node().Require("Work");
    ProgressBg = node().Require("ProgressBg");
    Progress = node().Require<engine::Image>("ProgressBg/Progress");
    UpdateTime = node().Require<Multilingual>("ProgressBg/Time");
    level = node().Require<Multilingual>("Level/LevelTxt");
    topLevel = node().Require("TopLevel");
    watchToUnlock = node().Require("WatchToUnlock");
}

void EmployeeItem::SetData(const Employee& row) {
    // Refill fills the card from this pointer again, so the row has to outlive the card.
    CurrEmployee = &row;
    SetGroup(row.Group);

    const BeanManager& beans = *BeanManager::Instance;
    const int lv = beans.GetEmployeeLv(row.Group);
    const bool isHired = lv > 0, isWorking = beans.GetEmployeeState(row.Group) != 0;
    Icon->picture = PortraitOf(row);
    level->SetKey(Phrase("LV") + lv);
    Name->SetKey(row.Name);
    // Until its video is watched, the group cannot be hired at any price.
    const bool isLocked = !isHired && beans.GetEmployeeADLock(row.Group);
    Lock->SetActive(isLocked);
    watchToUnlock->SetActive(isLocked);
    Work->SetActive(isHired && isWorking);
    Rest->SetActive(isHired && !isWorking);

    const CoolDown coolDown(row.Group);
    // A group not yet hired shows no wait, whatever its cool-down says.
    const bool isWaiting = isHired && coolDown.IsRunning();
    ProgressBg->SetActive(isWaiting);
    Progress->fill = coolDown.Progress();
    UpdateTime->SetKey(Phrase::Literal(coolDown.Text()));

    // A group at level 3 is at the top when its ladder has no row 4; an unhired one, at level 0,
    // asks for row 1.
    const bool hasNextLevel = DataManager::Instance->GetEmployee(row.Group, lv + 1) != nullptr;
    Cost->node().SetActive(!isLocked && !isWaiting && row.UpdateCost > 0);
    Currencies::Show(*Cost, CurrencyCode::Silver, row.UpdateCost);
    topLevel->SetActive(!isWaiting && !hasNextLevel);
    Unlock->SetKey(isHired ? "key_ksj" : "key_kjs");
    Unlock->node().SetActive(!isLocked && hasNextLevel && beans.GetPlayerSilver() >= row.UpdateCost);
}

void EmployeeItem::RefreshBadge() { RedDotSystem::ShowEmployee(*redDotNode, Group()); }

void EmployeeItem::OnChosen() {
    if (Lock->IsActiveSelf()) {
        UIManagers::Instance->ShowWindow(kList, "ADDialogPanel", CurrEmployee);
    } else if (WorksInBackYard(Group()) && !BeanManager::Instance->GetUnlockTherapeuticCentre()) {
        Needs::AskForBackYard(kList);
    } else {
        UIManagers::Instance->ShowWindow(kList, "EmployeeInfoPanel", CurrEmployee);
    }
}
