/*
 * Shows a customer type as a card and opens its page when chosen. SetData keeps the address of the
 * row and OnChosen passes it on to the window, so the row must outlive the card.
 */
#include "panels/customers/CustomItem.h"

#include "data/BeanManager.h"
#include "data/config/EconomyRecords.h"
#include "engine/ui/Image.h"
#include "panels/customers/CustomerLooks.h"
#include "shell/badges/RedDotNode.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

void CustomItem::Awake() {
    // The base finds the badge node that SetGroup and RefreshBadge need.
    ListEntry::Awake();
    Icon = node().Require<engine::Image>("Icon");
    Name = node().Require<Multilingual>("NameBg/Name");
    stranger = node().Require("Stranger");
}

void CustomItem::SetData(const Customer& row) {
    CurrCustomer = &row;
    // Comes before RefreshBadge, which reads the group back from the badge.
    SetGroup(row.Group);
    const auto looks = CustomerLooks::Of(row);
    Name->SetKey(looks.name);
    Icon->picture = looks.portrait;
    // The stranger node shows until the customer counts as having attended.
    stranger->SetActive(!BeanManager::Instance->GetCustomerAttended(row.Group));
    RefreshBadge();
}

void CustomItem::RefreshBadge() { RedDotSystem::ShowCustomer(*redDotNode, Group()); }

void CustomItem::OnChosen() { UIManagers::Instance->ShowWindow("CustomPanel", "CustomInfoPanel", CurrCustomer); }
