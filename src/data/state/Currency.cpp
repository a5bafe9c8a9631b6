/*
 * Announces each balance change as text through the data-changed event, and turns the time since
 * the last login day began into a count of login days.
 */
#include "data/state/Currency.h"

#include <algorithm>

#include "data/GameEvents.h"
#include "data/Saturate.h"
#include "engine/time/DateText.h"

namespace Varnik {

void Currency::SetPlayerGold(int64_t value) {
    playerGold = value;
    GameEvents::OnDataModify(Bean::PlayerGold, std::to_string(value));
}

void Currency::SetPlayerPrestige(int64_t value) {
    playerPrestige = value;
    GameEvents::OnDataModify(Bean::PlayerPrestige, std::to_string(value));
}

void Currency::SetPlayerSilver(int64_t value) {
    playerSilver = std::min(value, kMaxSilver);
    GameEvents::OnDataModify(Bean::PlayerSilver, std::to_string(value));
}

void Currency::LogIn(engine::DateTime now) {
    const int days = engine::WholeDays(now - PlayerLoginTime);
    PlayerNewDay = days >= 1;
    if (!PlayerNewDay) return;
    // The default time means no login yet, so the count starts at 1. Otherwise missed days count
    // too: day 4, then a gap of 3 days, gives 7.
    PlayerLoginDay = PlayerLoginTime == engine::DateTime{} ? 1 : SaturatingAdd(PlayerLoginDay, days);
    PlayerLoginTime = now;
}

}  // namespace Varnik
