/*
 * Lists what the player could buy next, reading the current levels and the price tables afresh on
 * each call. A decoration, style or employee ladder yields at most one step, and the back yard one
 * more while it is locked. Steps whose conditions are unmet are listed too, with `isOpen` false,
 * so callers that mean to buy must check it.
 */
#include "playtest/bot/Steps.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/core/Strings.h"
#include "panels/common/Needs.h"

namespace playtest {

std::vector<Step> NextSteps() {
    constexpr int kStyleThatUnlocksStaff = 900;
    using enum MainTaskType;
    const auto& beans = *Varnik::BeanManager::Instance;
    const auto& tables = *Varnik::DataManager::Instance;
    const bool hasYard = beans.GetUnlockTherapeuticCentre();
    std::vector<Step> steps;

    for (const auto& [group, rows] : tables.GetAllAdorns()) {
        const int next = beans.GetAdornLv(group) + 1;
        if (next >= std::ssize(rows)) continue;
        // The row at the index of the current level carries the price of the next: at level 0, row
        // 0 pays for level 1.
        const auto& row = rows.at(next - 1);
        const bool isOpen = Needs::HasPrestige(row.PrestigeClaim) && Needs::HasLetter(row.LetterClaim) &&
                            (hasYard || group < AdornGroups::FirstInYard);
        // A positive `UnlockCost` is paid in gold; otherwise the silver price applies.
        steps.push_back(row.UnlockCost > 0 ? Step{A, group, next, CurrencyCode::Gold, row.UnlockCost, isOpen}
                                           : Step{A, group, next, CurrencyCode::Silver, row.NormalUnlockCost, isOpen});
    }
    for (const auto& [group, rows] : tables.GetAllHairs()) {
        const int next = beans.GetHairLv(group) + 1;
        if (next >= std::ssize(rows)) continue;
        const auto& row = rows.at(next - 1);
        const bool isOpen = Needs::HasPrestige(row.PrestigeClaim) && Needs::HasLetter(row.LetterClaim) &&
                            Needs::HasDecoration(row.AdornClaim);
        steps.push_back({B, group, next, row.UnlockCostType, row.UnlockCost, isOpen});
    }
    for (const auto& [group, rows] : tables.GetAllEmployees()) {
        const int next = beans.GetEmployeeLv(group) + 1;
        if (next >= std::ssize(rows)) continue;
        // One style opens all hiring; beyond that, only the shop's staff and the director can do
        // without the yard.
        const bool isOpen = beans.GetHairLv(kStyleThatUnlocksStaff) > 0 &&
                            (hasYard || group <= StaffGroups::LastInShop || group == StaffGroups::Director);
        steps.push_back({D, group, next, CurrencyCode::Silver, rows.at(next - 1).UpdateCost, isOpen});
    }
    // The yard has no ladder, so group 0 and level 1 take the place of one.
    if (const auto& yard = tables.GetUnlockFunc(0); !hasYard) {
        const bool isOpen = Needs::HasPrestige(engine::ParseInt(yard.UnlockClaim));
        steps.push_back({G, 0, 1, yard.UnlockCostType, yard.UnlockCost, isOpen});
    }
    return steps;
}

}  // namespace playtest
