/*
 * Gives out a wishing well prize in two separate steps. Grant changes the player's holdings at
 * once, while FlyFromWell only shows the picture on its way and the amount gained, so a flight
 * that is cut short loses nothing. Both split prizes by IsMoney: money goes to a currency balance
 * and its HUD icon, products go to the bag and the bag's icon. Money in a currency that IsPayable
 * rejects is neither paid nor shown.
 */
#include "panels/yard/Prizes.h"

#include <algorithm>

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/Res.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "panels/common/Currencies.h"
#include "panels/hud/MenuPanel.h"
#include "shell/CanvasM.h"
#include "shop/yard/XuyuanchiServerComponent.h"

using namespace Varnik;
using engine::Node;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

/// The hop ends at this multiple of the well's position on the floor.
constexpr float kHopReach = 1.2f;
constexpr float kHopHeight = 0.6f * engine::kPixelsPerUnit;
constexpr int kHops = 2;
constexpr float kHopSeconds = 0.7f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kAmountRiseSeconds = 3;

/// The well has no gold to give.
bool IsPayable(const Product& prize) {
    return prize.CurrencyType == CurrencyCode::Silver || prize.CurrencyType == CurrencyCode::Prestige;
}

}  // namespace

bool Prizes::IsMoney(const Product& prize) { return prize.Group >= ProductGroups::FirstMoney; }

void Prizes::Grant(const Product& prize) {
    BeanManager& beans = *BeanManager::Instance;
    if (IsMoney(prize)) {
        if (IsPayable(prize)) beans.AddPlayerCurrency(prize.CurrencyType, prize.MakeCurrency);
    } else if (beans.AddBagBeanNum(prize.Group, prize.Level, 1, BagBean::kFromWell)) {
        // The achievement and the daily task move on only if the bag took the product, so money
        // prizes and refused products do not count.
        AchieveManager::UpdateAchieve(AchieveGroup::Prayers, 1);
        beans.AddDailyTaskFinishValue(DailyTarget::Prayer, 1);
    }
}

void Prizes::FlyFromWell(const Product& prize) {
    const bool isMoney = IsMoney(prize);
    if (isMoney && !IsPayable(prize)) return;
    MenuPanel& hud = *MenuPanel::Instance;
    // The HUD icon where the flight ends: the currency's own for money, the menu's big icon for
    // products.
    const Node& home =
        isMoney ? *CanvasM::Instance->Currency.at(prize.CurrencyType) : hud.Left->node().Require("BigIcon");

    const Node& well = engine::World::Get().Scene().Require(XuyuanchiServerComponent::kNodeName);
    const Vec2 start = engine::Canvas::PlaceOf(well);
    // The point is given in the well's own space, so just the part beyond the well is needed: 1.2
    // - 1 = 0.2 of its position. A well at (10, 5), neither turned nor scaled, gives the offset
    // (2, 1) and so the floor point (12, 6).
    Vec2 hopEnd = engine::Canvas::ToCanvas(well) * (well.Position() * (kHopReach - 1));
    // The player must get to see the prize, however high on the screen the well is.
    hopEnd.y = std::min(hopEnd.y, home.Position().y);

    auto& image = engine::Prefab("Prefabs/UI/ItemImage").Instantiate<engine::Image>(hud.node());
    image.picture = isMoney ? Currencies::Picture(prize.CurrencyType) : Res::Instance->GetProductSprite(prize);
    image.SetNativeSize();
    Node& flying = image.node();
    flying.SetPosition(start);

    // The prize is held by reference and must outlive the flight, 0.7 + 0.3 = 1 second. The start
    // is copied, since it is a local that is gone by then.
    const auto land = [&flying, &prize, start] {
        flying.Destroy();
        if (!IsMoney(prize)) return;
        // The amount rises at the well, where the picture set out, not at the icon where it
        // landed.
        CanvasM::Instance->ShowRisingText(Phrase::Literal("+" + std::to_string(prize.MakeCurrency)), start,
                                          kAmountRiseSeconds);
    };
    tween::Sequence(flying, {tween::Jump(flying, hopEnd, kHopHeight, kHops, kHopSeconds),
                             tween::Move(flying, home.Position(), kFlightSeconds)})
        .OnComplete({&flying, land});
}
