/*
 * Fills the list with one card for each customer type in the data tables.
 */
#include "panels/customers/CustomPanel.h"

#include "data/DataManager.h"
#include "panels/customers/CustomItem.h"

void CustomPanel::Init() {
    SetUpList("CustomItemsView", "Prefabs/UI/CustomItem");
    for (const Customer& row : Varnik::DataManager::Instance->GetAllCustomer()) AddEntry<CustomItem>(row);
}
