/*
 * Draws the saved shelf and lets guests use up what is on it. BeanManager holds the saved
 * products, and RefreshProducts brings the drawn nodes into line with them, so it has to run after
 * each change. Update sends a queued guest to a clear spot by the shelf; on arrival Browse waits,
 * uses a random product once, refreshes the shelf and reports the service as completed. A tap
 * opens the bag, and ShowMiniBig finds a place for what is picked there.
 */
#include "shop/yard/ZhanJiaServer.h"

#include <algorithm>
#include <iterator>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Sprite.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/windows/BagItemContext.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/drops/CoinThrower.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/WatchArea.h"
#include "shop/yard/BagPicks.h"

using namespace Varnik;

namespace {

constexpr float kBrowseSeconds = 2;
constexpr engine::Vec2 kHintOffset{0, 0.5f};
/// Canvas pixels between the hint and a button that it slides out from under.
constexpr float kHudGap = 6;

}  // namespace

void ZhanJiaServer::Describe(engine::Fields& fields) {
    Server::Describe(fields);
    fields.Require("guestAreas", guestAreas);
    fields.Require("productPositions", productPositions);
    fields.Require("zhanjiaEmptyTips", zhanjiaEmptyTips);
    // A bean's posIdx indexes this list, and PlaceEmptyHint takes entry 1 as the middle, so the
    // count has to match.
    if (std::ssize(productPositions) != ProductBean::kShelfPlaces) fields.Fail("a shelf has three productPositions");
}

void ZhanJiaServer::Start() {
    InitServices();
    RefreshProducts();
}

void ZhanJiaServer::Update() {
    const bool isBare = IsBought() && BeanManager::Instance->GetAllProductBeans().empty();
    zhanjiaEmptyTips->SetActive(isBare);
    if (isBare) PlaceEmptyHint();

    // Takes at most one guest a frame. The cast gives null for a null result as well as for
    // someone who is not a Tourist.
    if (auto* guest = queue ? dynamic_cast<Tourist*>(queue->Dequeue()) : nullptr) {
        const auto browse = [this, guest] { StartRoutine(Browse(*guest)); };
        // Those who come through the gate together browse a shoulder apart, rather than in each other.
        std::vector<engine::Vec2> taken;
        for (const auto& area : guestAreas)
            std::ranges::copy(TouristsManager::Instance->GoalsIn(area->Bounds(), *guest), std::back_inserter(taken));
        guest->character->SetDestination(WatchArea::RandomPosClearOf(guestAreas, taken), {this, browse});
    }
}

void ZhanJiaServer::PlaceEmptyHint() {
    engine::Node& hint = *zhanjiaEmptyTips;
    // Starts from the shelf again each frame, or the shifts added below would pile up.
    hint.SetPosition(productPositions[1]->Position() + kHintOffset);
    if (!engine::Camera::Main || !CanvasM::Instance) return;
    // Along the shelf: in from the edge of the window, as a speech bubble slides, then out from under the buttons down
    // its left.
    engine::Box box = hint.Require<engine::Rect>().CanvasBox();
    const float inward = box.InwardX(engine::Screen::Canvas());
    box.min.x += inward;
    box.max.x += inward;
    float clear = 0;
    // Keeps the largest shift that an overlapping button on the left asks for. With the box
    // starting at 100 and a button ending at 130, that is 130 + 6 - 100 = 36.
    for (const engine::Box& button : CanvasM::Instance->HudBoxes()) {
        if (button.Overlaps(box) && button.Center().x < box.Center().x)
            clear = std::max(clear, button.max.x + kHudGap - box.min.x);
    }
    // The shifts are in canvas pixels but the node moves in world units: 50 pixels at 100 per unit
    // move it by 0.5.
    hint.SetPosition(hint.Position() + engine::Vec2{(inward + clear) / engine::Camera::Main->PixelsPerUnit(), 0});
    // Its words are not read under a bar of the HUD or above the top of the screen, so there it waits unseen until the
    // view moves on.
    box.min.x += clear;
    box.max.x += clear;
    engine::WidgetGroup::Of(hint).SetAlpha(CanvasM::Instance->HidesWords(box) ? 0.f : 1.f);
}

engine::Routine ZhanJiaServer::Browse(engine::Ref<Tourist> guest) {
    guest->character->avatar->ForceFlipX(-1);
    co_await engine::Seconds{kBrowseSeconds};
    // The guest may have gone during the wait, and then nothing is used or reported.
    if (!guest) co_return;
    Consume(*guest);
    RefreshProducts();
    GameContext::ctx->OnServiceCompleted(serviceType, guest.Get());
}

void ZhanJiaServer::Consume(const Tourist& guest) {
    // A bare shelf still takes guests, who complete their visit without using anything.
    if (sceneProductList.empty()) return;
    // The list shares ownership of the bean, so the reference holds even if AddProductUsedNum
    // takes it off the saved shelf. Its node stays until Browse calls RefreshProducts.
    const ProductBean& bean = *sceneProductList[engine::Random::Index(sceneProductList.size())].bean;
    const Product& row = DataManager::Instance->GetProduct(bean.product.Group, bean.product.Level);
    BeanManager::Instance->AddProductUsedNum(bean.posIdx, 1, row.UseNum);
    if (engine::Random::Int(0, 99) <= row.PrestigeOdd) {
        CoinThrower::Instance->ThrowPrestige(row.MakePrestige, guest.node().Position(), true);
    }
}

void ZhanJiaServer::RefreshProducts() {
    const BeanManager::Shelf& saved = BeanManager::Instance->GetAllProductBeans();
    for (const auto& bean : saved) {
        // Beans are matched by identity, not by content, so one already drawn keeps its node,
        // while a new bean gets its own even for the same product.
        if (std::ranges::find(sceneProductList, bean, &SceneProduct::bean) != sceneProductList.end()) continue;
        engine::Node& shown = productPositions.at(bean->posIdx)->AddChild("Product");
        shown.Add<engine::Sprite>().picture = Res::Instance->GetProductSprite(bean->product);
        sceneProductList.push_back({shown, bean});
    }
    for (SceneProduct& shown : sceneProductList) {
        // Only marked and destroyed here; erasing entries inside the loop would upset its
        // iteration.
        shown.isFinished = std::find(saved.begin(), saved.end(), shown.bean) == saved.end();
        if (shown.isFinished) shown.product->Destroy();
    }
    std::erase_if(sceneProductList, [](const SceneProduct& shown) { return shown.isFinished; });
}

void ZhanJiaServer::OnMessage(std::string_view name, std::string_view) {
    if (name == "OnTargetClick") OnTargetClick();
}

void ZhanJiaServer::OnTargetClick() { UIManagers::Instance->ShowMiniBig({this, &ZhanJiaServer::ShowMiniBig}, &node()); }

void ZhanJiaServer::ShowMiniBig(const BagItemContext& pick) {
    if (!BagPicks::IsMerchandise(*pick.Product)) return BagPicks::Refuse(*pick.Product);
    for (int place = 0; place < ProductBean::kShelfPlaces; ++place) {
        // A place that will not take the product is passed over. Used is called only once a place
        // has been found, so a full shelf leads to the message below instead.
        if (!BeanManager::Instance->AddProductToPlatform(place, *pick.Product)) continue;
        pick.Used(true);
        engine::log::Debug("添加产品到展柜");
        SDK::qx_zhanjia(pick.ProducingArea);
        return RefreshProducts();
    }
    UIManagers::Instance->ShowOverCurrent("DialogPanel", DialogPanel::Texts::Keys("信息,已经放满了"));
}
