#include "shop/staff/EmployeeCashier.h"

#include "data/DataManager.h"
#include "engine/floor/Collider.h"
#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Reach.h"
#include "shop/staff/EmployeeManager.h"

void EmployeeCashier::Describe(engine::Fields& fields) {
    Collector::Describe(fields);
    fields("shouqian", shouqian);
}

void EmployeeCashier::Awake() { RestPosition = EmployeeManager::Instance->chashierRestTran->Position(); }

void EmployeeCashier::StartWork() {
    Collector::StartWork();
    character->SetWalkSpeedMultiple(1 + CurrentRow().SkillVal1 / 100);
}

// A seat's coin is thrown as its customer gets up, who then leaves it, with the stylist, by the way she would come
// to it, while those of the next chairs come and go: she lets it lie until they have gone on, and while anyone walks
// about it for a while after, rather than stand in their way or make a knot with them.
const engine::Component* EmployeeCashier::FindNearest(const Accept& accept) const {
    constexpr float kPayerGoneBy = 2.5f;
    constexpr double kPayerGoneWithin = 6, kPassersGoneWithin = 10;
    return CoinThrower::Instance->FindNearbyCoin(node(), [&](const DropCoin& coin) {
        if (coin.IsPayerBy(kPayerGoneBy, kPayerGoneWithin)) return false;
        if (coin.SecondsSinceThrown() < kPassersGoneWithin &&
            SomeoneWalksAbout(coin.LandingPoint(), *character->navAgent))
            return false;
        return !accept || accept(coin);
    });
}

engine::Vec2 EmployeeCashier::LiesAt(const engine::Component& thing) const {
    return static_cast<const DropCoin&>(thing).LandingPoint();
}

// She stops a little short of where the coin jumped to, on the side it came from, unless furniture stands there: a
// chair's coins land by the next chair's stylist, and her reach still covers a coin that far aside.
engine::Vec2 EmployeeCashier::PlaceOf(const engine::Component& thing) const {
    constexpr float kShortOfCoin = 0.3f;
    const auto& coin = static_cast<const DropCoin&>(thing);
    const engine::Vec2 landing = coin.LandingPoint();
    const engine::Vec2 shortOf = landing - engine::Normalized(coin.JumpDirection()) * kShortOfCoin;
    const engine::Vec2 reach = collider2d->offset;
    return engine::Navigation::Get().Grid().IsClear(shortOf - reach) ? shortOf : landing;
}

bool EmployeeCashier::IsCollected(const engine::Node& thing) const { return thing.Require<DropCoin>().isCollected; }

void EmployeeCashier::Collect(engine::Node& thing) {
    CoinThrower::Instance->RecycleCoin(thing.Require<DropCoin>(), /*isStolen=*/false);
}
