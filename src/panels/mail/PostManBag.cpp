/*
 * Holds one product for the postman, with the area it came from and the picture for it. SetProduct
 * fills the slot, and every way of emptying it ends in Reset, which brings the plug picture back.
 */
#include "panels/mail/PostManBag.h"

#include "data/BeanManager.h"
#include "data/Res.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/SoundManager.h"

using namespace Varnik;

void PostManBag::Init(engine::Image& icon, const engine::Picture* plugIcon, engine::Action onReturned) {
    Icon = icon;
    PlugIcon = plugIcon;
    refresh = std::move(onReturned);
    itemBtn = icon.node().Require<engine::Button>();
    itemBtn->onClick += {this, &PostManBag::OnClick};
    Reset();
}

void PostManBag::SetProduct(const Product& product, int area) {
    item = &product;
    producingArea = area;
    Show(Res::Instance->GetProductSprite(product));
}

void PostManBag::OnClick() {
    if (!item) return;
    SoundManager::Instance->PlaySound("BtnClick");
    ReturnItem();
    // Runs last, so the callback already finds the slot empty.
    refresh();
}

void PostManBag::ReturnItem() {
    if (!item) return;
    BeanManager::Instance->GiveBackToBag(item->Group, item->Level, producingArea);
    // Must follow the return, which still reads the product. The area is left as it was and counts
    // only while a product is set.
    Reset();
}

void PostManBag::Reset() {
    item = nullptr;
    Show(PlugIcon);
}

void PostManBag::Show(const engine::Picture* picture) {
    if (!Icon) return;  // The scene is being left.
    Icon->picture = picture;
    Icon->SetNativeSize();
}
