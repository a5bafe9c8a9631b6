#pragma once

#include "engine/scene/Component.h"
#include "shell/windows/BagItemContext.h"

namespace Varnik {
struct BagBean;
}

/// One kind of product in a bag list, with its count. A tap offers it to whoever asked for a pick.
class BagItem : public engine::Component {
public:
    void SetData(const Varnik::BagBean& bean, BagPick pick);
    void OnItemClicked();
    /// With true, takes one unit out of the bag; the entry goes with the last one.
    void ItemRefresh(bool taken);

    const Product* ShownProduct() const { return product; }
    int ShownNumber() const { return shownNumber_; }

private:
    void Awake() override;
    const Varnik::BagBean& SavedEntry() const;
    void ShowNumber();

    const Product* product = nullptr;
    BagPick callBack;
    int shownNumber_ = 0;
};
