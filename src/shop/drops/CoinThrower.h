#pragma once

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

class DropCoin;
class DropPrestige;
class DropRareCoin;

namespace Varnik {
class Phrase;
}

/// Throws drops, knows the silver that lies on the floor, and pays what is collected into the player's purse.
class CoinThrower : public engine::Component {
public:
    static inline engine::Ref<CoinThrower> Instance;

    // The coin groups that belong to no seat.
    static constexpr std::string_view kBillionaireGroup = "billionaire", kWaiterGroup = "fuwuyuanxiaofei";

    DropCoin& ThrowCoin(int64_t price, std::string_view group, engine::Vec2 spawnPosition, bool toRigh);
    void ThrowPrestige(int v, engine::Vec2 spawnPosition, bool toRight);
    void ThrowRareCurrency(int v, engine::Vec2 spawnPosition, bool toRight);

    // Null when no silver lies on the floor.
    DropCoin* FindNearbyCoin(const engine::Node& origin, const std::function<bool(const DropCoin&)>& accept = {}) const;
    DropCoin* FindRandomCoin() const;
    bool IsCoinGroupExist(std::string_view groupId) const { return FirstOf(groupId) != nullptr; }

    /// Takes the coin's whole group off the floor, unless that has happened already. Stolen coins pay nothing.
    void RecycleCoin(DropCoin& dropCoin, bool isStolen);
    void CollectCoinGroup(std::string_view groupId);
    void RecylePrestige(DropPrestige& drop);
    void RecyleRareCoin(DropRareCoin& drop);
    /// Pays silver that never lay on the floor, with the same show.
    void CollectDirectFromObject(int64_t income, const engine::Node& objectTran);

    void ShowIncomeText(const engine::Node& tran, int64_t totalPrice);
    void ShowTimeText(const engine::Node& tran, const Varnik::Phrase& timeText);
    void FlyCoinToUI(const engine::Node& from);
    void FlyprestigeToUI(const engine::Node& from) { FlyIcon(*prestigeUI, from); }
    void FlyRareCoinToUI(const engine::Node& from) { FlyIcon(*rareCoinUI, from); }

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void Update() override { SetOffLeaving(); }

    DropCoin* FirstOf(std::string_view group) const;
    /// Takes the group out of `coins`, the last thrown first.
    std::vector<DropCoin*> TakeGroup(std::string_view group);
    /// Answers the sum paid.
    int64_t PayGroup(const DropCoin& shownAt);
    /// Starts the hops of the collected coins that wait in `leaving`, as many as this frame still has room for.
    void SetOffLeaving();
    engine::Routine FlyCoins(engine::Ref<const engine::Node> from, int count);
    void FlyIcon(const engine::Image& icon, const engine::Node& from);
    void ShowRisingText(const engine::Prefab& prefab, const engine::Node& tran, const Varnik::Phrase& text);

    engine::Prefab coinPrefab, prestigeprefab, rareCoinPrefab, incomeTextPrefab, timeTextPrefab;
    engine::Ref<engine::Node> incomeTextPanel, mainUIRectTransform;
    engine::Ref<engine::Image> coinUI, prestigeUI, rareCoinUI;
    /// In the order in which they were thrown.
    std::vector<engine::Ref<DropCoin>> coins;
    /// Collected coins that have yet to hop away, from `nextToLeave` on, in the order in which they set off.
    std::vector<engine::Ref<DropCoin>> leaving;
    size_t nextToLeave = 0;
    /// The frame of the last hops set off, and how many set off in it.
    int64_t leavingFrame = -1;
    size_t leftThisFrame = 0;
};
