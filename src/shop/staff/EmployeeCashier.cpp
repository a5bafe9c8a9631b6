#include "shop/staff/EmployeeCashier.h"

#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/people/AbstractCharacter.h"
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

const engine::Component* EmployeeCashier::FindNearest() const { return CoinThrower::Instance->FindNearbyCoin(node()); }

engine::Vec2 EmployeeCashier::PlaceOf(const engine::Component& thing) const {
    return static_cast<const DropCoin&>(thing).LandingPoint();
}

bool EmployeeCashier::IsCollected(const engine::Node& thing) const { return thing.Require<DropCoin>().isCollected; }

void EmployeeCashier::Collect(engine::Node& thing) {
    CoinThrower::Instance->RecycleCoin(thing.Require<DropCoin>(), /*isStolen=*/false);
}
