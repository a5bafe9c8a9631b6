// The player state's balances, login day and tips.

#include "data/AchieveManager.h"
#include "data/BeanBaseManager.h"
#include "data/Saturate.h"
#include "data/state/Saved.h"
#include "engine/time/DateText.h"

namespace Varnik {
namespace {

// Holds the stored balance between 0 and `most`, so that play never starts from a negative
// balance. `fallback` is the balance of a save that has none yet.
int64_t ReadBalance(Bean key, int64_t fallback = 0, int64_t most = std::numeric_limits<int64_t>::max()) {
    return saved::Within(key, "the balance", saved::ReadLong(key, fallback), 0, most);
}

// A gain is never refused. A cost may use up the balance but not exceed it: with 50, an amount of
// -50 passes and leaves 0, while -51 is refused.
bool CanAfford(int64_t balance, int64_t amount) { return amount >= 0 || amount >= -balance; }

}  // namespace

void BeanBaseManager::LoadPlayerCurrency() {
    Currency.SetPlayerGold(ReadBalance(Bean::PlayerGold));
    Currency.SetPlayerPrestige(ReadBalance(Bean::PlayerPrestige));
    Currency.SetPlayerSilver(ReadBalance(Bean::PlayerSilver, Currency::kStartingSilver, Currency::kMaxSilver));
    Currency.PlayerLoginDay = saved::Within(Bean::PlayerLoginDay, "the day", saved::ReadInt(Bean::PlayerLoginDay), 0);
    Currency.PlayerLoginTime = saved::ReadTime(Bean::PlayerLoginTime);
    // Needs the stored day and time in place, because it compares that time with now and adds to
    // that day.
    Currency.LogIn(engine::Clock::Now());
    // Stores the new login day at once, together with any value mended above; otherwise the next
    // start would work from the old login time and begin the same day again.
    SavePlayerCurrency();
}

void BeanBaseManager::SavePlayerCurrency() {
    saved::WriteLong(Bean::PlayerGold, GetPlayerGold());
    saved::WriteLong(Bean::PlayerPrestige, GetPlayerPrestige());
    saved::WriteLong(Bean::PlayerSilver, GetPlayerSilver());
    saved::WriteTime(Bean::PlayerLoginTime, Currency.PlayerLoginTime);
    saved::WriteInt(Bean::PlayerLoginDay, Currency.PlayerLoginDay);
}

bool BeanBaseManager::AddPlayerSilver(int64_t amount) {
    if (!CanAfford(GetPlayerSilver(), amount)) return false;
    Currency.SetPlayerSilver(SaturatingAdd(GetPlayerSilver(), amount));
    // Spending must not lower the progress of the achievement or the daily task, so just gains are
    // reported. Both take an int, hence the narrowing that stops at its limit.
    if (amount > 0) {
        AchieveManager::UpdateAchieve(AchieveGroup::Silver, SaturateToInt(amount));
        AddDailyTaskFinishValue(DailyTarget::Silver, SaturateToInt(amount));
    }
    SavePlayerCurrency();
    return true;
}

bool BeanBaseManager::AddPlayerGold(int64_t amount) {
    if (!CanAfford(GetPlayerGold(), amount)) return false;
    Currency.SetPlayerGold(SaturatingAdd(GetPlayerGold(), amount));
    SavePlayerCurrency();
    return true;
}

bool BeanBaseManager::AddPlayerPrestige(int64_t amount) {
    if (!CanAfford(GetPlayerPrestige(), amount)) return false;
    Currency.SetPlayerPrestige(SaturatingAdd(GetPlayerPrestige(), amount));
    if (amount > 0) AchieveManager::UpdateAchieve(AchieveGroup::Prestige, SaturateToInt(amount));
    SavePlayerCurrency();
    return true;
}

// False stands for an unknown code as well as for a balance that is too small; in both cases
// nothing has changed.
bool BeanBaseManager::AddPlayerCurrency(int currencyCode, int64_t amount) {
    switch (currencyCode) {
        case CurrencyCode::Silver:
            return AddPlayerSilver(amount);
        case CurrencyCode::Gold:
            return AddPlayerGold(amount);
        case CurrencyCode::Prestige:
            return AddPlayerPrestige(amount);
        default:
            return false;
    }
}

int64_t BeanBaseManager::TipBalance() {
    const int64_t stored = saved::ReadLong(Bean::TipBalance);
    const int64_t usable = saved::Within(Bean::TipBalance, "the balance", stored, 0, Currency::kMaxSilver);
    // Writes the mended balance back, so that the next read finds a value in range.
    if (usable != stored) SetTipBalance(usable);
    return usable;
}

void BeanBaseManager::SetTipBalance(int64_t balance) { saved::WriteLong(Bean::TipBalance, balance); }

engine::DateTime BeanBaseManager::TipTimestamp() {
    // Until a time has been stored, the start of the current day stands in.
    return saved::ReadTime(Bean::TipTimestamp, engine::StartOfDay(engine::Clock::Now()));
}

void BeanBaseManager::SetTipTimestamp(DateTime time) { saved::WriteTime(Bean::TipTimestamp, time); }

}  // namespace Varnik
