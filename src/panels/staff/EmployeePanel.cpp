/*
 * Lists a card for each staff group in the table and keeps the cards in step with the saved data.
 * Init subscribes to data changes and builds the cards; after that, the beat refills them all,
 * while a change of one group passes its saved row to ShowRow and then updates the staff
 * achievements.
 */
#include "panels/staff/EmployeePanel.h"

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "panels/staff/EmployeeItem.h"
#include "shell/startup/GameManager.h"

using namespace Varnik;

namespace {

// Level 0 is a group not yet hired, so a ladder needs a row at 0 as well.
const Employee& SavedRowOf(int group) {
    return DataManager::Instance->GetAllEmployees().At(group).at(BeanManager::Instance->GetEmployeeLv(group));
}

}  // namespace

void EmployeePanel::Init() {
    GameManager::Instance->DataModifyHandle += {this, &EmployeePanel::EmployeeDataChange};
    SetUpList("EmployeeItemsView", "Prefabs/UI/EmployeeItem");
    for (const auto& [group, ladder] : DataManager::Instance->GetAllEmployees()) {
        AddEntry<EmployeeItem>(SavedRowOf(group));
    }
}

void EmployeePanel::Update() {
    if (Delta.Tick()) RefillAll();
}

void EmployeePanel::EmployeeDataChange(Bean code, const std::string& value) {
    if (code == Bean::EmployeeADLock) {
        RefillAll();
    } else if (code == Bean::Employee) {
        const Employee& row = SavedRowOf(GroupLevel::Parse(value).group);
        ShowRow<EmployeeItem>(row);
        AchieveManager::UpdateAchieveEmployee(row.Group, row.Level);
    }
}
