#pragma once

#include "engine/scene/Component.h"
#include "shell/windows/BagItemContext.h"

namespace Varnik {
class Multilingual;
struct BagBean;
}  // namespace Varnik

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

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
    /// The saved entry shown, looked up again each time rather than held.
    const Varnik::BagBean& bagBean() const;
    void ShowNumber();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> number;
    engine::Ref<Varnik::Multilingual> itemName, level;
    engine::Ref<engine::Button> selfBtn;
    const Product* product = nullptr;
    BagPick callBack;
    int shownNumber_ = 0;
};
