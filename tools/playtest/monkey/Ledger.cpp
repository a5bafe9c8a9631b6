/*
 * Compares each frame's holdings with those of the frame before and logs an error for money or
 * products that cannot be accounted for. OnDataModify adds up what is spent as the balances
 * change. LateUpdate then takes a snapshot and runs the checks against before_, and only
 * afterwards makes the snapshot the new before_ and clears spent_.
 */
#include "playtest/monkey/Ledger.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace playtest {

using namespace Varnik;

void Ledger::Awake() {
    before_ = Holdings::Now();
    balance_ = before_.purse;
    GameEvents::Get().DataModifyHandle += {this, &Ledger::OnDataModify};
}

void Ledger::OnDataModify(Bean code, const std::string&) {
    if (code != Bean::PlayerSilver && code != Bean::PlayerGold) return;
    const Purse now{BeanManager::Instance->GetPlayerSilver(), BeanManager::Instance->GetPlayerGold()};
    // Only falls are added up: silver going from 100 to 150 and then to 120 counts as 30 spent,
    // though the balance ends higher than it began.
    spent_.silver += std::max<int64_t>(balance_.silver - now.silver, 0);
    spent_.gold += std::max<int64_t>(balance_.gold - now.gold, 0);
    balance_ = now;
}

void Ledger::LateUpdate() {
    Holdings now = Holdings::Now();
    CheckSpending(now);
    CheckBag(now);
    if (now.prestige < before_.prestige) engine::log::Error("prestige fell to {}", now.prestige);
    before_ = std::move(now);
    spent_ = {};
}

void Ledger::CheckSpending(const Holdings& now) const {
    const Purse price = now.PriceSince(before_);
    if (price == spent_) return;
    engine::log::Error("{} silver and {} gold were spent on what costs {} and {}; changed:{}", spent_.silver,
                       spent_.gold, price.silver, price.gold, now.ChangesSince(before_));
}

void Ledger::CheckBag(const Holdings& now) const {
    // Whatever has a known origin or destination is taken off; the rest must be prizes and speed-ups.
    std::map<int, int> unexplained = now.UnitsSince(before_);
    bool wasSpedUp = now.postmanReturn < before_.postmanReturn;
    size_t index = 0;
    for (const auto& [group, rows] : DataManager::Instance->GetAllAdorns()) {
        // An end time that drops to zero means the product was collected, so its unit is taken
        // off; one that only moves earlier means a speed-up.
        if (now.productions[index] < before_.productions[index]) {
            const bool wasEmptied = now.productions[index] == engine::DateTime{};
            if (wasEmptied) --unexplained[rows.back().ItemGroup];
            wasSpedUp = wasSpedUp || !wasEmptied;
        }
        ++index;
    }
    for (size_t place = 0; place < now.shelf.size(); ++place) {
        // A product put on the shelf has left the bag, so adding it back brings -1 to 0.
        if (now.shelf[place] != 0 && now.shelf[place] != before_.shelf[place]) ++unexplained[now.shelf[place]];
    }
    if (now.postmanReturn > before_.postmanReturn || now.pocket != before_.pocket) {
        for (const std::string& group : engine::Split(now.pocket)) {
            if (!group.empty() && group != BeanManager::kEmptyPocket) ++unexplained[engine::ParseInt(group)];
        }
    }
    // What he can bring no letter for comes back with him.
    if (now.pocket == BeanManager::kEmptyPocket) {
        // Only gains are cancelled, so a carried unit that did not return to the bag does not push
        // the count below zero.
        for (const int group : before_.load) unexplained[group] -= unexplained[group] > 0;
    }

    bool hasPrayed = now.prayersLeft < before_.prayersLeft;
    for (const auto& [group, units] : unexplained) {
        // Each excuse is used up by the exchange: in one frame a prayer covers one gained unit and
        // a speed-up one lost unit. A second product that gained a unit is reported.
        if (units == 0 || (units == 1 && std::exchange(hasPrayed, false))) continue;
        if (units == -1 && std::exchange(wasSpedUp, false)) continue;
        engine::log::Error("the bag's count of product {} is off by {}; changed:{}", group, units,
                           now.ChangesSince(before_));
    }
}

}  // namespace playtest
