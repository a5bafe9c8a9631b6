#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Prefab.h"

class AbstractCharacter;
class CharacterBillionaire;
class CharacterEntrepreneur;
class CharacterGangster;
class CharacterHairstylistMaster;
class CharacterThief;
class HpBar;
class Tourist;
class WatchArea;
enum class GuestSpeech;

/// Brings customers and special visitors in at the door, unlocks new kinds of customers, and sees everyone out again.
class TouristsManager : public engine::Component {
public:
    static inline engine::Ref<TouristsManager> Instance;

    /// Adds to the customers that promotions still owe. They come one by one, as the barber queue has room.
    void AddBonusGuest(int amount) { bonusGuestAmount += amount; }
    /// A random unlocked customer joins the barber queue.
    void CreateGuest();
    void TutorialCreateGuest();
    Tourist& CreateGuest(const engine::Prefab& guestPrefab, engine::Vec2 spawnPosition);
    /// A random unlocked customer at a random point of `spawn`, walked to a random point of `destination` and not
    /// queued. `onArrival` runs when it is there. Throws when no customer can come.
    Tourist& CreateAutionGuest(const WatchArea& spawn, const WatchArea& destination, engine::Action onArrival);

    // None of these takes the customer out of a queue.
    void GuestLeave(Tourist& tourist);
    /// Walks the customer to a random point of `exit`, where it is gone.
    void GuestLeaveBy(Tourist& tourist, const WatchArea& exit);
    void GuestWanderThenLeave(Tourist& tourist);
    void GuestAccelerateLeave(Tourist& tourist);

    /// A queued customer gives up its place and hurries out, complaining.
    void DriveOff(Tourist& tourist, GuestSpeech complaint);

    /// Where the customers but `besides` are walking to, or stand, that lies in `box`: whoever is sent there next can
    /// keep a shoulder from them.
    std::vector<engine::Vec2> GoalsIn(const engine::Box& box, const Tourist& besides) const;
    /// The first `amount` customers, in order of arrival, that are within `r` of `center`.
    std::vector<Tourist*> FindVicinalTourist(const engine::Node& center, float r, int amount) const;
    void CheckTouristUnlockCondition();

    // A visit after `delay` seconds at `odds` in ten, or else after twice that, and so on. The defaults are those of
    // every visit but a kind's first.
    void Schedule_Zorbel(float delay = 75, int odds = 8);
    void Schedule_BadGuy(float delay = 135, int odds = 3);
    void Schedule_JianDaoShou(float delay = 315, int odds = 10);
    void Schedule_ChaoGe(float delay = 135, int odds = 3);

    void CreatThief();
    void CreateGangster();
    // These three schedule another visit instead while one of the kind is still here.
    void CreateBillionaire();
    void CreateHairMaster();
    void CreateZorbel();

    /// Walks a visitor out of the shop.
    void CharacterLeave(AbstractCharacter& character);
    // Null unless he has shown himself and is not leaving.
    CharacterThief* FindThief() const;
    CharacterGangster* FindGangster() const;
    /// Pays the investor's offer at his stand, whether or not he is still there.
    void ZorbelReward();

    auto begin() const { return tourists.begin(); }
    auto end() const { return tourists.end(); }

    engine::Ref<WatchArea> spawnArea, backyardExitArea;
    engine::Prefab hpBarPrefab, fingerprefab;
    int bonusGuestAmount = 0;

private:
    /// People come and go in plain view, so they fade instead of popping.
    static constexpr float kStreetFade = 0.25f;

    void Describe(engine::Fields& fields) override;
    /// Refuses a customer type that could come but has no template to come as.
    void Awake() override;
    void Start() override;

    engine::Routine DefaultSpawn();
    engine::Routine BonusSpawn();
    engine::Routine BuffSpawn(int offer);
    void SpawnIn(const WatchArea& area);
    /// Where the customers stand, or are going to, that lies in `area`: whoever appears there keeps a shoulder from
    /// them.
    engine::Vec2 ClearPointOf(const WatchArea& area) const;
    const engine::Prefab& PrefabOf(int group) const;

    void DescribeVisitors(engine::Fields& fields);
    engine::Routine ScheduleFirstVisits();
    template <class Kind>
    Kind& SpawnVisitor(const engine::Prefab& prefab);
    HpBar& CreateHpBar(engine::Node& visitor, std::optional<engine::Vec2> offset);

    engine::Ref<WatchArea> tutorialSpawnArea;
    std::vector<engine::Prefab> guestPrefabs;
    std::vector<engine::Ref<Tourist>> tourists;
    float defaultSpawnGuestInterval = 10;
    float bonusSpwanGuestInterval = 2;

    std::vector<engine::Ref<engine::Node>> billionaireWayPoints, gangsterWayPoints;
    engine::Ref<engine::Node> hairMasterPositionTran, zorbelPositionTran;
    engine::Prefab thiefPrefab, billionairePrefab, gangsterPrefab, hairMasterPrefab, entrepreneurPrefab;
    /// Where each bar hangs over its visitor's feet, when not where the bar's template puts it.
    std::optional<engine::Vec2> thiefBarOffset, gangsterBarOffset, hairMasterBarOffset;
    // The visitors who are here and not yet on their way out.
    engine::Ref<CharacterThief> thief;
    engine::Ref<CharacterBillionaire> chaoGe;
    engine::Ref<CharacterGangster> gangster;
    engine::Ref<CharacterHairstylistMaster> jianDaoshou;
    engine::Ref<CharacterEntrepreneur> zorbel;
};
