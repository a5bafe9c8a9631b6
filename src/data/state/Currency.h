#pragma once

#include <cstdint>

#include "engine/time/Clock.h"

namespace Varnik {

/// The three balances and the count of login days. Setting a balance raises the data-changed event.
class Currency {
public:
    static constexpr int64_t kStartingSilver = 200;
    static constexpr int64_t kMaxSilver = 999'999'999'999;

    int64_t PlayerGold() const { return playerGold; }
    int64_t PlayerPrestige() const { return playerPrestige; }
    int64_t PlayerSilver() const { return playerSilver; }
    void SetPlayerGold(int64_t value);
    void SetPlayerPrestige(int64_t value);
    /// Caps the balance; the event carries the value as given.
    void SetPlayerSilver(int64_t value);

    /// Begins a new login day if 24 hours have passed since the start that began the last.
    void LogIn(engine::DateTime now);

    int PlayerLoginDay = 0;
    engine::DateTime PlayerLoginTime;
    bool PlayerNewDay = false;

private:
    int64_t playerGold = 0;
    int64_t playerPrestige = 0;
    int64_t playerSilver = 0;
};

}  // namespace Varnik
