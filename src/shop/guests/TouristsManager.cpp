/*
 * Brings customers into the shop, keeps a list of them and sends them away. One routine creates
 * them at a steady interval and another uses up bonusGuestAmount, which a routine for each reward
 * offer fills; both creators wait while the barbers' queue is full. New customers enter the list
 * in CreateGuest and leave it in GuestLeaveBy, at the end of their walk to an exit. Meanwhile the
 * list serves to keep standing points apart and to find customers near a spot. A repeating check
 * unlocks further groups.
 */
#include "shop/guests/TouristsManager.h"

#include <iterator>

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "data/config/TableChecks.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/DialogManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/guests/Tourist.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Room.h"
#include "shop/people/WatchArea.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/staff/IEmpolyee.h"
#include "shop/stations/Server.h"

using namespace Varnik;

namespace {

/// The reward-video offers whose buff brings more customers.
constexpr int kCustomerOffers[] = {OfferGroup::XianShi, OfferGroup::MeiRong};
constexpr float kFirstUnlockCheck = 4, kUnlockCheckInterval = 10;
constexpr float kHurriedSpeed = 2;
constexpr float kBackYardExitChance = 0.5f;

GuestQueue& BarberQueue() { return *GameContext::ctx->barberServer->queue; }

// Reads the group from the template itself, so no customer has to be created to learn it.
int GroupOf(const engine::Prefab& guestPrefab) { return engine::ParseInt(guestPrefab.Attribute("Tourist", "groupId")); }

bool IsEarned(const Customer& type) {
    const BeanManager& beans = *BeanManager::Instance;
    // A value of -1 switches a condition off. Prestige counts only along with a hairstyle: a type
    // with UnlockHair 4 and UnlockPrestige 200 needs 200 prestige and hairstyle 4 above level 0,
    // while one with UnlockHair -1 skips both tests.
    if (type.UnlockHair != -1) {
        if (beans.GetPlayerPrestige() < type.UnlockPrestige || beans.GetHairLv(type.UnlockHair) <= 0) return false;
    }
    if (type.UnlockLetter != -1 && !beans.GetHadLetter(type.UnlockLetter)) return false;
    const std::optional<GroupLevel> adorn = GroupLevel::ParseCondition(type.UnlockAdorn);
    // A condition that yields no group and level asks for nothing, so the type passes.
    return !adorn || beans.GetAdornLv(adorn->group) >= adorn->level;
}

}  // namespace

void TouristsManager::Describe(engine::Fields& fields) {
    fields.Require("spawnArea", spawnArea);
    fields.Require("backyardExitArea", backyardExitArea);
    fields.Require("tutorialSpawnArea", tutorialSpawnArea);
    fields.Require("guestPrefabs", guestPrefabs);
    fields.Require("hpBarPrefab", hpBarPrefab);
    fields.Require("fingerprefab", fingerprefab);
    fields("defaultSpawnGuestInterval", defaultSpawnGuestInterval);
    fields("bonusSpwanGuestInterval", bonusSpwanGuestInterval);
    DescribeVisitors(fields);
}

void TouristsManager::Awake() {
    Instance = this;
    const std::vector<Customer>& types = DataManager::Instance->GetAllCustomer();
    for (size_t row = 0; row < types.size(); ++row) {
        const int group = types[row].Group;
        const bool isVisitor = types[row].UnlockHair == -1;  // Visitors come by templates of their own.
        const auto isTheirs = [&](const engine::Prefab& prefab) { return GroupOf(prefab) == group; };
        // Found at startup, a missing template points to its table row. Otherwise PrefabOf would
        // throw only when the group happened to be drawn.
        if (!isVisitor && std::ranges::none_of(guestPrefabs, isTheirs)) {
            RefuseRow(TableFile<Customer>(), row + 1, "Group",
                      fmt::format("the customer {} has no template among the guestPrefabs", group));
        }
    }
}

void TouristsManager::Start() {
    StartRoutine(DefaultSpawn());
    StartRoutine(BonusSpawn());
    // Each offer has a routine of its own, so that their waiting times do not add up.
    for (const int offer : kCustomerOffers) StartRoutine(BuffSpawn(offer));
    InvokeRepeating("CheckTouristUnlockCondition", kFirstUnlockCheck, kUnlockCheckInterval,
                    {this, &TouristsManager::CheckTouristUnlockCondition});
    StartRoutine(ScheduleFirstVisits());
}

engine::Routine TouristsManager::DefaultSpawn() {
    while (true) {
        while (GuideManager::Instance->RunGuide || BarberQueue().IsQueueFull()) co_await engine::NextFrame{};
        // Reached only when no guide is running and the queue has room, which is tested every
        // frame. If the queue is still full when the interval has passed, the next customer comes
        // as soon as a place is free.
        CreateGuest();
        co_await engine::Seconds{defaultSpawnGuestInterval};
    }
}

engine::Routine TouristsManager::BonusSpawn() {
    while (true) {
        while (bonusGuestAmount <= 0 || BarberQueue().IsQueueFull()) co_await engine::NextFrame{};
        // Counted down before the attempt, so a spawn that fails, which SpawnIn merely logs, uses
        // up a bonus customer too.
        --bonusGuestAmount;
        CreateGuest();
        co_await engine::Seconds{bonusSpwanGuestInterval};
    }
}

engine::Routine TouristsManager::BuffSpawn(int offer) {
    while (true) {
        // Read anew on each pass, so a changed level takes effect with the next wait.
        const int level = BeanManager::Instance->GetAdvertisingLV(offer);
        co_await engine::Seconds(DataManager::Instance->GetAdvertising(offer, level).AddTime);
        // The buff is looked at after the wait, so one that has ended meanwhile brings nobody.
        // Customers earned while the queue is full add up and come later.
        if (BeanManager::Instance->GetAdvertisingCustomOpne(offer)) ++bonusGuestAmount;
    }
}

void TouristsManager::CreateGuest() { SpawnIn(*spawnArea); }
void TouristsManager::TutorialCreateGuest() { SpawnIn(*tutorialSpawnArea); }

void TouristsManager::SpawnIn(const WatchArea& area) {
    try {
        const int group = CollectionExtensions::Random(BeanManager::Instance->GetUnlockedCustomers());
        GameContext::ctx->SendGustToQueue(BarberQueue(), CreateGuest(PrefabOf(group), ClearPointOf(area)));

        const bool isGuided = GuideManager::Instance->RunGuide || GuideManager::Instance->RunWeakGuide;
        // MarkAttended has to be the first operand: the meeting is then recorded even while a
        // guide runs. The other way round, the group would remain unmet and its panel would pop up
        // at a later visit.
        if (AbstractGuest::MarkAttended(group) && !isGuided) {
            UIManagers::Instance->ShowOverCurrent("CustomShowPanel", &DataManager::Instance->GetCustomer(group));
        }
    } catch (const engine::FatalError&) {
        // Stands before the general handler so that fatal errors travel on, while others, such as
        // a group without a template, cost just this one customer.
        throw;
    } catch (const std::exception& fault) {
        engine::log::Error("spawn guest failed， no unlocked guest:{0}", fault.what());
    }
}

const engine::Prefab& TouristsManager::PrefabOf(int group) const {
    for (const engine::Prefab& guestPrefab : guestPrefabs) {
        if (GroupOf(guestPrefab) == group) return guestPrefab;
    }
    throw std::out_of_range(fmt::format("there is no template for the customer group {}", group));
}

Tourist& TouristsManager::CreateGuest(const engine::Prefab& guestPrefab, engine::Vec2 spawnPosition) {
    auto& tourist = guestPrefab.Instantiate<Tourist>(node());
    tourist.node().SetPosition(spawnPosition);
    tourist.Init();
    // Set before the fade starts, so that the customer does not flash up at full strength on the
    // street.
    tourist.SetAlpha(0);
    tourist.FadeIn({}, kStreetFade);
    // From here on the customer counts when free points are sought, bidders included, although
    // they never join the barbers' queue.
    tourists.emplace_back(tourist);
    return tourist;
}

Tourist& TouristsManager::CreateAutionGuest(const WatchArea& spawn, const WatchArea& destination,
                                            engine::Action onArrival) {
    const int group = CollectionExtensions::Random(BeanManager::Instance->GetUnlockedCustomers());
    Tourist& bidder = CreateGuest(PrefabOf(group), spawn.RandomPos());
    bidder.character->SetDestination(destination.RandomPos(), std::move(onArrival));
    return bidder;
}

void TouristsManager::GuestLeave(Tourist& tourist) {
    // Without the therapeutic centre no draw is made and the way out is spawnArea; with it, about
    // half of the customers take the back yard.
    const bool takesBackGate =
        BeanManager::Instance->GetUnlockTherapeuticCentre() && engine::Random::Float(0, 1) < kBackYardExitChance;
    GuestLeaveBy(tourist, *(takesBackGate ? backyardExitArea : spawnArea));
}

void TouristsManager::GuestLeaveBy(Tourist& tourist, const WatchArea& exit) {
    const auto vanish = [this, &tourist] {
        // Taken off the list when the fade begins, so that someone who is vanishing no longer
        // blocks a goal in the exit or turns up in a search. The node itself lives on until the
        // fade is over.
        std::erase(tourists, engine::Ref(tourist));
        tourist.FadeOut({&tourist.node(), &engine::Node::Destroy}, kStreetFade);
    };
    // Those who leave by the same way end their walks a shoulder apart, rather than fade out in each other. Each heads
    // for the end of the way out on its own side of the middle, so that ways out never cross, and those who leave
    // from all over the shop go off both ways.
    engine::Box end = exit.Bounds();
    // For an exit from x 0 to 10 the middle is 5: a customer at x 2 ends its walk between 0 and 5,
    // one at x 8 between 5 and 10. Someone exactly at the middle takes the upper half.
    const float middle = exit.CenterPos().x;
    (tourist.node().Position().x < middle ? end.max.x : end.min.x) = middle;
    // The goals are gathered from the whole exit and not only from the chosen half, since one just
    // across the middle can also be too close.
    tourist.character->SetDestination(exit.RandomPosClearOf(GoalsIn(exit.Bounds(), tourist), end), {&tourist, vanish});
}

engine::Vec2 TouristsManager::ClearPointOf(const WatchArea& area) const {
    std::vector<engine::Vec2> taken;
    for (const engine::Ref<Tourist>& other : tourists) {
        if (!other) continue;
        // Both the present position and the destination count, so that nobody appears on top of a
        // customer or on a spot that one is about to reach.
        for (const engine::Vec2 spot : {other->node().Position(), other->character->navAgent->destination}) {
            if (area.Bounds().Contains(spot)) taken.push_back(spot);
        }
    }
    return area.RandomPosClearOf(taken);
}

std::vector<engine::Vec2> TouristsManager::GoalsIn(const engine::Box& box, const Tourist& besides) const {
    std::vector<engine::Vec2> goals;
    for (const engine::Ref<Tourist>& other : tourists) {
        // The customer being sent is left out, or its own former goal would keep it away from a
        // free spot.
        if (!other || other.Get() == &besides) continue;
        const engine::Vec2 goal = other->character->navAgent->destination;
        if (box.Contains(goal)) goals.push_back(goal);
    }
    return goals;
}

// It stops a shoulder from where other customers stop and where the staff stand or are going, such as the cleaner who
// sweeps there, wherever the areas leave room.
void TouristsManager::GuestWanderThenLeave(Tourist& tourist) {
    // Runs on arrival, so the way out is drawn only when the stroll has ended.
    const auto leave = [this, &tourist] { GuestLeave(tourist); };
    const auto& areas = GarbageManager::Instance->garbageAreas;
    std::vector<engine::Vec2> taken;
    for (const auto& area : areas) {
        // Widened by the shoulder room, because someone standing just outside the area can still
        // be too close to a point at its edge.
        const engine::Box near{area->Bounds().min - kShoulderRoom, area->Bounds().max + kShoulderRoom};
        std::ranges::copy(GoalsIn(near, tourist), std::back_inserter(taken));
        for (const engine::Ref<IEmpolyee>& member : EmployeeManager::Instance->employees) {
            // Staff who are gone, switched off or without a walking figure take up no room.
            const auto* walker =
                member && member->node().IsActive() ? member->node().Get<AbstractCharacter>() : nullptr;
            if (!walker) continue;
            for (const engine::Vec2 spot : {member->node().Position(), walker->navAgent->destination}) {
                if (near.Contains(spot)) taken.push_back(spot);
            }
        }
    }
    // Chosen after the loop, as the point may lie in any of the areas and so needs the taken spots
    // of all of them.
    tourist.character->SetDestination(WatchArea::RandomPosClearOf(areas, taken), {&tourist, leave});
}

void TouristsManager::GuestAccelerateLeave(Tourist& tourist) {
    tourist.character->SetWalkSpeedMultiple(kHurriedSpeed);
    GuestLeave(tourist);
}

void TouristsManager::DriveOff(Tourist& tourist, GuestSpeech complaint) {
    // The customer must be in a queue, since currentQueue is followed unchecked. Leaving the queue
    // comes first, so that the place is given up before the walk begins.
    tourist.currentQueue->RemoveItem(tourist);
    // The walk is under way before the complaint is looked up, so a missing line cannot keep the
    // customer in the shop.
    GuestAccelerateLeave(tourist);
    try {
        DialogManager::Instance->ExactDialogTrigger(tourist.node(), complaint);
    } catch (const std::out_of_range&) {
        // With no line in the table, the customer leaves without a word.
    }
}

std::vector<Tourist*> TouristsManager::FindVicinalTourist(const engine::Node& center, float r, int amount) const {
    const engine::Vec2 middle = center.Position();
    std::vector<Tourist*> nearby;
    for (const auto& tourist : tourists) {
        // Customers are taken in list order, so those who came earliest win, not the nearest.
        // Testing before adding means that an amount of 0 yields an empty list.
        if (std::ssize(nearby) >= amount) break;
        if (tourist && engine::Distance(tourist->node().Position(), middle) <= r) nearby.push_back(tourist.Get());
    }
    return nearby;
}

void TouristsManager::CheckTouristUnlockCondition() {
    BeanManager& beans = *BeanManager::Instance;
    // Goes through the templates rather than the table, so a group that has no template here is
    // not unlocked by this check.
    for (const engine::Prefab& guestPrefab : guestPrefabs) {
        const int group = GroupOf(guestPrefab);
        // Groups that are unlocked already are not tested again, so prestige lost later takes no
        // customer away.
        if (!beans.GetCustomerUnlock(group) && IsEarned(DataManager::Instance->GetCustomer(group))) {
            beans.SetCustomerUnlock(group, true);
        }
    }
}
