#pragma once

#include "panels/common/ListEntry.h"

struct Customer;

/// A customer type's card in the list, a silhouette until the type has visited.
class CustomItem : public ListEntry {
public:
    void SetData(const Customer& row);
    void Refill() override { SetData(*CurrCustomer); }
    void RefreshBadge() override;

    const Customer* CurrCustomer = nullptr;

private:
    void OnChosen() override;
};
