/*
 * Decides when badges show and keeps the registry of those on list entries. The Show functions are
 * stateless: they read the player's progress and the data tables and set the badge they are given.
 * The registry removes lazily: Forget only marks a badge, AddRedDot can take the mark back, and
 * Settle clears the marked ones out before the lists are read.
 */
#include "shell/badges/RedDotSystem.h"

#include <algorithm>
#include <utility>

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "engine/core/Log.h"
#include "shell/badges/RedDotNode.h"

using namespace Varnik;

namespace {

// A negative id means that no letter is required.
bool HasLetter(int id) { return id < 0 || BeanManager::Instance->GetHadLetter(id); }

bool CanBuyFrom(const Hair& row) {
    const BeanManager& state = *BeanManager::Instance;
    // Any other currency counts as a balance of 0, so a row priced in it passes only if it costs
    // nothing.
    const int64_t balance = row.UnlockCostType == CurrencyCode::Gold     ? state.GetPlayerGold()
                            : row.UnlockCostType == CurrencyCode::Silver ? state.GetPlayerSilver()
                                                                         : 0;
    if (balance < row.UnlockCost || state.GetPlayerPrestige() < row.PrestigeClaim || !HasLetter(row.LetterClaim))
        return false;
    const auto need = GroupLevel::ParseCondition(row.AdornClaim);
    return !need || state.GetAdornLv(need->group) >= need->level;
}

bool CanBuyFrom(const Adorn& row) {
    const BeanManager& state = *BeanManager::Instance;
    // Both prices must be covered, unlike for hair, where the row names a single currency.
    return state.GetPlayerSilver() >= row.NormalUnlockCost && state.GetPlayerGold() >= row.UnlockCost &&
           state.GetPlayerPrestige() >= row.PrestigeClaim && HasLetter(row.LetterClaim);
}

bool CanBuyFrom(const Employee& row) {
    const BeanManager& state = *BeanManager::Instance;
    return state.GetPlayerSilver() >= row.UpdateCost && state.GetEmployeeUnlockCD(row.Group) <= engine::Clock::Now();
}

/// The rule that the three level ladders share.
template <class Row>
void ShowPurchase(RedDotNode& badge, int group, const std::vector<Row>* ladder, int level, bool waitsForYard) {
    if (!ladder) throw std::out_of_range(fmt::format("there is no group {}", group));
    badge.node().SetActive(true);
    // The row at index `level` holds the price of the next step. With 5 rows, level 3 is checked
    // against row 3, while level 4 is the top and has nothing left to buy.
    const bool isAtTop = level + 1 >= std::ssize(*ladder);
    if (isAtTop || (waitsForYard && !BeanManager::Instance->GetUnlockTherapeuticCentre())) {
        badge.HideRedDot();
    } else if (group == badge.Group) {
        // At level 0 the badge is a dot for something new, above that an arrow for an upgrade. A
        // badge that belongs to another group keeps what it shows.
        badge.SetShown(CanBuyFrom(ladder->at(level)), level > 0);
    }
}

}  // namespace

void RedDotSystem::AddRedDot(RedDotNode& badge) {
    if (badge.listedIn_.Get() == this) {
        // Given again before the lists dropped it: it keeps its place.
        if (std::exchange(badge.isForgotten_, false)) --forgotten_;
        return;
    }
    badge.listedIn_ = this;
    redDots.emplace_back(badge);
    // The kind is read once, here; changing RedDotType afterwards does not move the badge to
    // another list.
    ofKind_.at(static_cast<size_t>(badge.RedDotType)).emplace_back(badge);
}

void RedDotSystem::Forget(RedDotNode& badge) {
    // The exchange makes a second call harmless, so that `forgotten_` counts each badge once.
    if (badge.listedIn_.Get() != this || std::exchange(badge.isForgotten_, true)) return;
    ++forgotten_;
}

void RedDotSystem::Settle() {
    if (forgotten_ == 0) return;
    // A destroyed badge's handle is dead by now, and what it pointed at is never read.
    for (auto& kind : ofKind_) std::erase_if(kind, [](const auto& known) { return !known || known->isForgotten_; });
    std::erase_if(redDots, [](const auto& known) {
        if (known && !known->isForgotten_) return false;
        if (known) {
            known->listedIn_ = nullptr;
            known->isForgotten_ = false;
        }
        return true;
    });
    forgotten_ = 0;
}

void RedDotSystem::ShowHair(RedDotNode& badge, int hairGroup) {
    const int level = BeanManager::Instance->GetHairLv(hairGroup);
    ShowPurchase(badge, hairGroup, DataManager::Instance->GetHairs(hairGroup), level, false);
}

void RedDotSystem::ShowAdron(RedDotNode& badge, int adornGroup) {
    const int level = BeanManager::Instance->GetAdornLv(adornGroup);
    ShowPurchase(badge, adornGroup, DataManager::Instance->GetAdorns(adornGroup), level,
                 adornGroup >= AdornGroups::FirstInYard);
}

void RedDotSystem::ShowEmployee(RedDotNode& badge, int employeeGroup) {
    const int level = BeanManager::Instance->GetEmployeeLv(employeeGroup);
    // Without a row for this level the badge is left as it was, and the ladder is not consulted.
    if (!DataManager::Instance->GetEmployee(employeeGroup, level))
        return engine::log::Info("group {} lv {}", employeeGroup, level);
    ShowPurchase(badge, employeeGroup, DataManager::Instance->GetEmployees(employeeGroup), level,
                 employeeGroup > StaffGroups::LastInShop);
}

void RedDotSystem::ShowCustomer(RedDotNode& badge, int group) {
    const BeanManager& state = *BeanManager::Instance;
    badge.SetShown(state.GetCustomerAttended(group) && !state.GetCustomerGetedReward(group));
}

void RedDotSystem::ShowTask(RedDotNode& badge, int witch) {
    // Any other `witch` hides the badge.
    badge.SetShown((witch == 1 && CanClaimAchievement()) || (witch == 0 && CanClaimDailyTask()));
}

bool RedDotSystem::CanClaimDailyTask() {
    for (const auto& [id, task] : BeanManager::Instance->GetTodayTaskBean()) {
        if (task.Finished && !task.Geted) return true;
    }
    return false;
}

bool RedDotSystem::CanClaimAchievement() { return AchieveManager::Instance->HasRewardWaiting(); }
