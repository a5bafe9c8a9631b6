#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

class Tourist;
class WatchArea;

/// Brings customers in at the door, unlocks new kinds of them, and sees them out again.
class TouristsManager : public engine::Component {
public:
    static inline engine::Ref<TouristsManager> Instance;

    /// Adds to the customers that promotions still owe. They come one by one, as the barber queue has room.
    void AddBonusGuest(int amount) { bonusGuestAmount += amount; }
    /// A random unlocked customer joins the barber queue.
    void CreateGuest();
    void TutorialCreateGuest();
    Tourist& CreateGuest(const engine::Prefab& guestPrefab, engine::Vec2 spawnPosition);

    // None of these takes the customer out of a queue.
    void GuestLeave(Tourist& tourist);
    void GuestWanderThenLeave(Tourist& tourist);
    void GuestAccelerateLeave(Tourist& tourist);

    /// The first `amount` customers, in order of arrival, that are within `r` of `center`.
    std::vector<Tourist*> FindVicinalTourist(const engine::Node& center, float r, int amount) const;
    void CheckTouristUnlockCondition();

    auto begin() const { return tourists.begin(); }
    auto end() const { return tourists.end(); }

    engine::Ref<WatchArea> spawnArea, backyardExitArea;
    engine::Prefab hpBarPrefab, fingerprefab;
    int bonusGuestAmount = 0;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override;

    engine::Routine DefaultSpawn();
    engine::Routine BonusSpawn();
    engine::Routine BuffSpawn(int offer);
    void SpawnIn(const WatchArea& area);
    const engine::Prefab& PrefabOf(int group) const;

    engine::Ref<WatchArea> tutorialSpawnArea;
    std::vector<engine::Prefab> guestPrefabs;
    std::vector<engine::Ref<Tourist>> tourists;
    float defaultSpawnGuestInterval = 10;
    float bonusSpwanGuestInterval = 2;
};
