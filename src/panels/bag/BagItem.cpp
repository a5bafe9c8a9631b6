/*
 * Shows one product with its count and offers it through a callback when tapped. The callback
 * receives the product together with ItemRefresh, and a unit leaves the bag only when ItemRefresh
 * is called with true. SetData has to come before a tap or a refresh, since both look up the bag
 * entry through the product.
 */
#include "panels/bag/BagItem.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

void BagItem::Awake() {
    icon = node().Require<engine::Image>("Icon");
    number = node().Require<engine::Text>("Number");
    itemName = node().Require<Multilingual>("Name");
    level = node().Require<Multilingual>("Level");
    selfBtn = node().Require<engine::Button>();
    selfBtn->onClick += {this, &BagItem::OnItemClicked};
}

void BagItem::SetData(const BagBean& bean, BagPick pick) {
    product = &DataManager::Instance->GetProduct(bean.ItemGroup, bean.ItemLv);
    callBack = std::move(pick);

    icon->picture = Res::Instance->GetProductSprite(*product);
    icon->SetNativeSize();
    level->SetKey({"Lv.{0}", bean.ItemLv});
    level->node().SetActive(bean.ItemLv > 0);
    itemName->SetKey(product->Name);
    ShowNumber();
}

void BagItem::OnItemClicked() {
    const BagBean& entry = bagBean();
    // Tests the saved count, not shownNumber_, as the bag may have changed since the number was
    // drawn.
    if (entry.Number < 1 || !callBack) return;
    SoundManager::Instance->PlaySound("BtnClick");
    callBack({product, {this, &BagItem::ItemRefresh}, entry.ProducingArea});
}

void BagItem::ItemRefresh(bool taken) {
    if (!taken) return;
    // If the bag refuses the change, the entry stays as it was.
    if (!BeanManager::Instance->AddBagBeanNum(product->Group, product->Level, -1, BagBean::kFromProduction)) return;
    ShowNumber();
    // Taking one from a count of 1 shows 0, and the entry then removes its own node.
    if (shownNumber_ <= 0) node().Destroy();
}

const BagBean& BagItem::bagBean() const { return BeanManager::Instance->GetBagBean(product->Group, product->Level); }

void BagItem::ShowNumber() {
    shownNumber_ = bagBean().Number;
    number->SetText(std::to_string(shownNumber_));
}
