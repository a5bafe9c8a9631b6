#pragma once

#include "panels/common/ListEntry.h"

struct Customer;

namespace engine {
class Image;
}

namespace Varnik {
class Multilingual;
}

/// A customer type's card in the list, a silhouette until the type has visited.
class CustomItem : public ListEntry {
public:
    void SetData(const Customer& row);
    void Refill() override { SetData(*CurrCustomer); }
    void RefreshBadge() override;

    const Customer* CurrCustomer = nullptr;

private:
    void Awake() override;
    void OnChosen() override;

    engine::Ref<engine::Image> Icon;
    engine::Ref<Varnik::Multilingual> Name;
    engine::Ref<engine::Node> stranger;
};
