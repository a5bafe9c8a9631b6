/*
 * Carries out the debug rows' actions on the player state and opens windows for some of them. The
 * level cheats share one path: WithTable picks table and setter for a ladder, and SetLevel checks
 * the level against the table before it calls the setter. UnlockAll goes through SetLevel as well,
 * so its levels get the same check.
 */
#include "demos/debug/DebugCheats.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "panels/yard/Prizes.h"
#include "shell/windows/UIManagers.h"
#include "shop/yard/ParyResult.h"
#include "shop/yard/ProduceContext.h"

using namespace Varnik;

namespace cheats {
namespace {

/// Calls `visit` with the ladder's table and the operation that sets one of its levels.
template <class Visit>
void WithTable(Ladder ladder, Visit visit) {
    // Tables and setters differ in type from ladder to ladder, so `visit` has to be generic and is
    // compiled once for each case.
    const DataManager& tables = *DataManager::Instance;
    switch (ladder) {
        case Ladder::Decorations:
            return visit(tables.GetAllAdorns(), &BeanManager::SetAdornLv);
        case Ladder::HairStyles:
            return visit(tables.GetAllHairs(), &BeanManager::SetHairLv);
        case Ladder::Staff:
            return visit(tables.GetAllEmployees(), &BeanManager::SetEmployeeLv);
    }
}

}  // namespace

void SetLevel(Ladder ladder, int group, int level) {
    WithTable(ladder, [=](const auto& table, auto setLevel) {
        const auto* rows = table.Find(group);
        // A row's position is its level: three rows allow levels 0 to 2. The missing group is
        // tested first, as `rows` is null then.
        if (!rows || level < 0 || level >= std::ssize(*rows))
            return engine::log::Warning("group {} has no level {}", group, level);
        std::invoke(setLevel, *BeanManager::Instance, group, level);
    });
}

void UnlockAll(Ladder ladder) {
    WithTable(ladder, [=](const auto& table, auto) {
        for (const auto& [group, rows] : table) {
            // A group with a single row has no level 1, so it is logged and left unchanged.
            for (const auto& row : rows) SetLevel(ladder, row.Group, 1);
        }
    });
}

void AddEveryItem(int count) {
    for (const Product& row : DataManager::Instance->GetAllProducts()) {
        if (!Prizes::IsMoney(row)) BeanManager::Instance->AddBagBeanNumByProduct(row.Group, row.Level, count);
    }
}

void ReceiveEveryLetter() {
    for (const Letter& letter : DataManager::Instance->GetAllLetter()) {
        // Letters of type 0 are left out.
        if (letter.Type != 0) BeanManager::Instance->SetHadLetter(letter.ID);
    }
}

void Pray(const engine::Owner& owner) {
    // Raises the group only from below level 1, so a higher level isn't lowered.
    if (BeanManager::Instance->GetAdornLv(BeanManager::PARYGROUP) < 1)
        SetLevel(Ladder::Decorations, BeanManager::PARYGROUP, 1);
    const auto report = [](const Product& prize) { engine::log::Info("{} {}", prize.Level, prize.Group); };
    UIManagers::Instance->ShowOverCurrent("ParyPanel", ParyResult{{&owner, report}});
}

void PickAndUseUp(const engine::Owner& owner) {
    const auto useUp = [](const BagItemContext& pick) {
        engine::log::Info("{}:{} -- {}", pick.Product->Name, pick.Product->Group, pick.Product->Level);
        pick.Used(true);
    };
    UIManagers::Instance->ShowMiniBig({&owner, useUp});
}

void Produce() {
    const BeanManager& state = *BeanManager::Instance;
    // A time later than the default one means that a production time is set; the pick window then
    // opens without a callback instead of the production panel.
    if (state.GetAdornProductTime(AdornGroups::WigLoom) > engine::DateTime{})
        return UIManagers::Instance->ShowMiniBig(nullptr);
    const Adorn* machine = state.AdornInForce(AdornGroups::WigLoom);
    UIManagers::Instance->ShowOverCurrent("ProducePanel", ProduceContext{machine, nullptr});
}

}  // namespace cheats
