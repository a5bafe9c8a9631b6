/*
 * Keeps a running buff as two pieces of player state for its group: an end time, and a flag
 * reached through the member pointers in the table. SwitchOn sets the flag alone and leaves the
 * end time untouched.
 */
#include "panels/offers/OfferBuff.h"

#include <algorithm>

#include "data/BeanManager.h"

using Varnik::BeanManager;

const OfferBuff* OfferBuff::Find(int group) {
    const auto found = std::ranges::find(kOfferBuffs, group, &OfferBuff::group);
    return found == kOfferBuffs.end() ? nullptr : &*found;
}

bool OfferBuff::HasAnyFlag(int group) {
    const State& state = *BeanManager::Instance;
    return std::ranges::any_of(kOfferBuffs, [&](const OfferBuff& kind) { return (state.*kind.get)(group); });
}

void OfferBuff::End(int group) {
    State& state = *BeanManager::Instance;
    state.SetShowTime(group, {});
    // Runs each kind's setter with this group, so no flag stays on, whichever kind had set it.
    for (const OfferBuff& kind : kOfferBuffs) (state.*kind.set)(group, false);
}

bool OfferBuff::IsOn() const { return (*BeanManager::Instance.*get)(group); }

void OfferBuff::SwitchOn() const { (*BeanManager::Instance.*set)(group, true); }
