/*
 * Supplies the garbage side of the base class's collecting loop: which piece comes next, where it
 * will lie, whether it is gone and how it is taken away.
 */
#include "shop/staff/EmployeeCleaner.h"

#include "engine/scene/Fields.h"
#include "shop/garbage/Garbage.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/staff/EmployeeManager.h"

void EmployeeCleaner::Describe(engine::Fields& fields) {
    Collector::Describe(fields);
    fields("dasao", dasao);
}

void EmployeeCleaner::Awake() { RestPosition = EmployeeManager::Instance->cleanerRestTran->Position(); }

const engine::Component* EmployeeCleaner::FindNearest(const Accept& accept) const {
    // An empty `accept` must not get into the lambda below, where calling it would throw.
    if (!accept) return GarbageManager::Instance->FindNearbyGarbage(node());
    return GarbageManager::Instance->FindNearbyGarbage(node(), [&](const Garbage& piece) { return accept(piece); });
}

engine::Vec2 EmployeeCleaner::LiesAt(const engine::Component& thing) const {
    // The cast is unchecked: it holds because the base class passes in only what `FindNearest`
    // returned.
    return static_cast<const Garbage&>(thing).LyingPlace();
}

bool EmployeeCleaner::IsCollected(const engine::Node& thing) const { return thing.Require<Garbage>().isCollected; }

void EmployeeCleaner::Collect(engine::Node& thing) {
    GarbageManager::Instance->RecycleGarbage(thing.Require<Garbage>());
}
