// The half of TouristsManager that brings in the special visitors and sees them out.

#include "data/BeanManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/WatchArea.h"
#include "shop/visitors/CharacterBillionaire.h"
#include "shop/visitors/CharacterEntrepreneur.h"
#include "shop/visitors/CharacterGangster.h"
#include "shop/visitors/CharacterHairstylistMaster.h"
#include "shop/visitors/CharacterThief.h"

namespace {

/// When a kind of visitor begins to come.
struct FirstVisit {
    // The threshold itself counts: the check is `>=`, so a prestige of exactly 25 already sets off
    // the first row.
    int prestige;
    void (TouristsManager::*schedule)(float, int);
    float delay;
    int odds;
};

// Keep the rows in rising order of prestige, since the walk through them stops at the first one
// not reached: a row of 30 put after the 75 would wait for 75. Delay and odds here differ from the
// defaults, such as 85 seconds at 8 in ten for Schedule_BadGuy against 135 at 3.
constexpr FirstVisit kFirstVisits[] = {
    {25, &TouristsManager::Schedule_Zorbel, 50, 8},
    {40, &TouristsManager::Schedule_BadGuy, 85, 8},
    {50, &TouristsManager::Schedule_JianDaoShou, 130, 10},
    {75, &TouristsManager::Schedule_ChaoGe, 165, 5},
};

constexpr float kPrestigeCheckInterval = 5;
constexpr float kBadGuyStay = 60, kBillionaireStay = 15;
constexpr int kBillionaireCoins = 20;
constexpr float kVisitorDepth = -2;

int DrawDigit() { return engine::Random::Int(0, 9); }

/// One `delay` for every draw up to the first that comes off, at `odds` in ten.
float DrawWait(float delay, int odds) {
    // A digit that is not below `odds` costs one more `delay`. With 75 and 8, the digits 9, 8, 3
    // give 75 + 75 + 75 = 225 seconds. Odds of 10 stop at the first draw, so the wait is `delay`
    // itself; odds of 0 would never stop.
    float wait = delay;
    while (DrawDigit() >= odds) wait += delay;
    return wait;
}

}  // namespace

void TouristsManager::DescribeVisitors(engine::Fields& fields) {
    fields.Require("billionaireWayPoints", billionaireWayPoints);
    fields.Require("gangsterWayPoints", gangsterWayPoints);
    fields.Require("hairMasterPositionTran", hairMasterPositionTran);
    fields.Require("zorbelPositionTran", zorbelPositionTran);
    fields.Require("thiefPrefab", thiefPrefab);
    fields.Require("billionairePrefab", billionairePrefab);
    fields.Require("gangsterPrefab", gangsterPrefab);
    fields.Require("hairMasterPrefab", hairMasterPrefab);
    fields.Require("entrepreneurPrefab", entrepreneurPrefab);
    fields("thiefBarOffset", thiefBarOffset);
    fields("gangsterBarOffset", gangsterBarOffset);
    fields("hairMasterBarOffset", hairMasterBarOffset);
}

engine::Routine TouristsManager::ScheduleFirstVisits() {
    // The thresholds rise, so the kinds fall due in this order.
    const FirstVisit* next = std::begin(kFirstVisits);
    // `next` lives across the waits and remembers how far the table has been worked, so no row is
    // scheduled twice. The routine ends after the last row.
    while (next != std::end(kFirstVisits)) {
        co_await engine::Seconds{kPrestigeCheckInterval};
        // Read once for the whole pass. If prestige goes from 20 to 60 between two checks, the
        // rows of 25, 40 and 50 are all scheduled now and `next` rests on 75.
        const int64_t prestige = Varnik::BeanManager::Instance->GetPlayerPrestige();
        for (; next != std::end(kFirstVisits) && prestige >= next->prestige; ++next) {
            (this->*next->schedule)(next->delay, next->odds);
        }
    }
}

void TouristsManager::Schedule_Zorbel(float delay, int odds) {
    Invoke("CreateZorbel", DrawWait(delay, odds), {this, &TouristsManager::CreateZorbel});
}

void TouristsManager::Schedule_BadGuy(float delay, int odds) {
    // The wait is drawn first and holds for either kind. A separate digit then picks who comes:
    // odd for the gangster, even, 0 included, for the thief.
    const float wait = DrawWait(delay, odds);
    if (DrawDigit() % 2 == 1) {
        Invoke("CreateGangster", wait, {this, &TouristsManager::CreateGangster});
    } else {
        Invoke("CreatThief", wait, {this, &TouristsManager::CreatThief});
    }
}

void TouristsManager::Schedule_JianDaoShou(float delay, int odds) {
    Invoke("CreateHairMaster", DrawWait(delay, odds), {this, &TouristsManager::CreateHairMaster});
}

void TouristsManager::Schedule_ChaoGe(float delay, int odds) {
    Invoke("CreateBillionaire", DrawWait(delay, odds), {this, &TouristsManager::CreateBillionaire});
}

// Places a new visitor at a point of the spawn area clear of the customers and starts its fade-in.
// `Kind` needs a `character` whose avatar and figure are set by the time Instantiate returns, as
// they are used at once. The caller keeps the result and runs its Init.
template <class Kind>
Kind& TouristsManager::SpawnVisitor(const engine::Prefab& prefab) {
    auto& visitor = prefab.Instantiate<Kind>(node());
    visitor.node().SetPosition(ClearPointOf(*spawnArea));
    visitor.node().SetZ(kVisitorDepth);
    engine::Rig& figure = *visitor.character->avatar->skAnim;
    // Fade is given only the end value, so the figure has to be made transparent first.
    figure.SetAlpha(0);
    engine::tween::Fade(figure, 1, kStreetFade);
    return visitor;
}

HpBar& TouristsManager::CreateHpBar(engine::Node& visitor, std::optional<engine::Vec2> offset) {
    auto& bar = hpBarPrefab.Instantiate<HpBar>();
    // The offset must be settled before InitHpBar, which places the bar at once by way of Follow.
    // Without an offset the template's own stays.
    bar.offset = offset.value_or(bar.offset);
    bar.InitHpBar(visitor);
    return bar;
}

void TouristsManager::CreatThief() {
    thief = SpawnVisitor<CharacterThief>(thiefPrefab);
    thief->Init(kBadGuyStay, CreateHpBar(thief->node(), thiefBarOffset), *zorbelPositionTran);
}

void TouristsManager::CreateGangster() {
    gangster = SpawnVisitor<CharacterGangster>(gangsterPrefab);
    gangster->Init(gangsterWayPoints, CreateHpBar(gangster->node(), gangsterBarOffset), kBadGuyStay);
}

void TouristsManager::CreateBillionaire() {
    // While the reference is set, a fresh wait is drawn with the defaults, 135 seconds at 3 in
    // ten, instead of a second visitor replacing the first in `chaoGe`. CharacterLeave clears it,
    // so one on his way out no longer holds up the next.
    if (chaoGe) return Schedule_ChaoGe();
    chaoGe = SpawnVisitor<CharacterBillionaire>(billionairePrefab);
    chaoGe->Init(billionaireWayPoints, kBillionaireStay, kBillionaireCoins);
}

void TouristsManager::CreateHairMaster() {
    // The default odds of 10 never stretch the wait, so the next try comes 315 seconds on.
    if (jianDaoshou) return Schedule_JianDaoShou();
    jianDaoshou = SpawnVisitor<CharacterHairstylistMaster>(hairMasterPrefab);
    jianDaoshou->Init(CreateHpBar(jianDaoshou->node(), hairMasterBarOffset), *hairMasterPositionTran);
}

void TouristsManager::CreateZorbel() {
    if (zorbel) return Schedule_Zorbel();
    zorbel = SpawnVisitor<CharacterEntrepreneur>(entrepreneurPrefab);
    zorbel->Init(*zorbelPositionTran);
}

void TouristsManager::CharacterLeave(AbstractCharacter& character) {
    character.IsLeaving = true;
    // Matches by identity, so only the reference that holds this very character is cleared. A
    // character that none of them holds is still walked out below.
    const auto forget = [&character](auto& visitor) {
        if (visitor && visitor->character.Get() == &character) visitor = nullptr;
    };
    forget(thief);
    forget(gangster);
    forget(zorbel);
    forget(chaoGe);
    forget(jianDaoshou);

    // Runs on arrival, long after this call has returned. It refers to the character itself and to
    // nothing local, and the node goes only once the fade is complete.
    const auto vanish = [&character] {
        engine::tween::Fade(*character.avatar->skAnim, 0, kStreetFade)
            .OnComplete({&character.node(), &engine::Node::Destroy});
    };
    // SetDestination also drops the callback of an earlier walk and calls off a pending wait to
    // set out, so neither can interrupt the way out.
    character.SetDestination(spawnArea->RandomPos(), {&character, vanish});
}

CharacterThief* TouristsManager::FindThief() const { return thief && thief->AcceptsTaps() ? thief.Get() : nullptr; }

CharacterGangster* TouristsManager::FindGangster() const {
    return gangster && gangster->AcceptsTaps() ? gangster.Get() : nullptr;
}

void TouristsManager::ZorbelReward() { CharacterEntrepreneur::Reward(*zorbelPositionTran); }
