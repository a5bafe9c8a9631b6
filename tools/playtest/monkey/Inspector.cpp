/*
 * Looks over the people, the stations and the screen, and logs an error for a state that lasts too
 * long. Inspect first sets the last look's counts aside; the three checks then report what they
 * see through Tolerate, which carries a count on only if the same component was in the same state
 * at the last look. A state missed at one look therefore starts again from one. Visitors are
 * counted along the way, when a look first finds them.
 */
#include "playtest/monkey/Inspector.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "playtest/Targets.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/GameContext.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/guests/Tourist.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/GuestQueue.h"
#include "shop/staff/Patroller.h"
#include "shop/stations/Server.h"
#include "shop/stations/Service.h"
#include "shop/visitors/BadGuy.h"
#include "shop/visitors/CharacterBillionaire.h"

namespace playtest {

using namespace engine;
using namespace Varnik;

namespace {

// Seconds, each well beyond the longest that a sound game takes.
constexpr int kMoment = 3, kLongestPause = 30, kLongestWalk = 90, kLongestTimedVisit = 240;
constexpr int kLooksPerScreenCheck = 20;

template <class Marker>
bool IsMarkedWith(const Node& subject) {
    // A marker is tied to its subject by place alone: one at (2, 3.5) with an offset of (0, 1.5)
    // belongs to whoever stands within 0.1 of (2, 2).
    return std::ranges::any_of(GameContext::ctx->sceneUIPanel->GetAll<Marker>(), [&](const FloorMarker* marker) {
        return Distance(marker->node().Position() - marker->offset, subject.Position()) < 0.1f;
    });
}

bool AwaitsTap(const Node& person) {
    return IsMarkedWith<ChoosehairBubble>(person) || IsMarkedWith<GameObjectFollower>(person);
}

bool IsQueuedOrSeated(const Tourist& guest) {
    // Having a currentQueue is not enough; the guest must also be among its members, or else hold
    // a seat.
    if (guest.currentQueue && std::ranges::count(guest.currentQueue->GetInnerQueue(), &guest) > 0) return true;
    return std::ranges::any_of(GameContext::ctx->services,
                               [&](const auto& seat) { return seat->currentGuest.Get() == &guest; });
}

}  // namespace

Inspector& Inspector::OnDuty() {
    if (!instance) instance = World::Get().Scene().AddChild("Inspector").Add<Inspector>();
    return *instance;
}

void Inspector::Inspect() {
    if (!GameContext::ctx) return;
    const BeanManager& beans = *BeanManager::Instance;
    if (std::min({beans.GetPlayerSilver(), beans.GetPlayerGold(), beans.GetPlayerPrestige(), beans.TipBalance()}) < 0)
        log::Error("a balance is negative");

    lastDurations_ = std::exchange(durations_, {});
    InspectPeople();
    InspectStations();
    // Trying presses is slow, so the screen is watched closely only once something has been found on it.
    if (isScreenSuspect_ || ++looks_ % kLooksPerScreenCheck == 0) {
        // A new entry means that InspectScreen has tolerated something. It is then run at every
        // look, as a look without it would drop the count and kLongestPause could not be reached.
        const size_t findings = durations_.size();
        InspectScreen();
        isScreenSuspect_ = durations_.size() > findings;
    }
}

void Inspector::InspectPeople() {
    // The places are gathered afresh at each look, so whoever has gone drops out. A serial without
    // a last place is a newcomer, who is counted if a visitor and first judged at the next look.
    const std::map<uint64_t, Vec2> lastPlaces = std::exchange(places_, {});
    for (const AbstractCharacter* person : World::Get().Scene().GetAll<AbstractCharacter>()) {
        const Vec2 place = places_[person->Serial()] = person->node().Position();
        const auto last = lastPlaces.find(person->Serial());
        if (last != lastPlaces.end()) {
            InspectPerson(*person, place != last->second);
        } else if (const auto* visitor = person->node().Get<Visitor>()) {
            ++visits_[TypeName(typeid(*visitor))];
            // The thief and the gangster come by one chain, and a coin decides which of them it brings.
            if (person->node().Get<BadGuy>()) ++visits_["BadGuy"];
            // Asked only at first sight and remembered by serial, so the exemption lasts for the
            // whole visit even if the answer changes.
            if (!BeanManager::Instance->GetCustomerAttended(visitor->groupId)) firstMeetings_.insert(person->Serial());
        }
    }
}

void Inspector::InspectPerson(const AbstractCharacter& person, bool hasMoved) {
    const Node& node = person.node();
    if (person.IsLeaving) Tolerate(person, "on the way out", kLongestWalk);
    if ((node.Get<BadGuy>() || node.Get<CharacterBillionaire>()) && !firstMeetings_.contains(person.Serial()))
        Tolerate(person, "visiting", kLongestTimedVisit);
    // The limits above hold for walkers too; those below are for standing still, and a single move
    // between two looks ends their counts.
    if (hasMoved) return;

    // A guest is judged by his queue or seat alone and does not reach the walking check; a
    // patroller who is not working, or is held up by a visitor, does.
    if (const auto* guest = node.Get<Tourist>()) {
        if (!IsQueuedOrSeated(*guest)) Tolerate(person, "standing about", kLongestPause);
    } else if (const auto* patroller = node.Get<Patroller>();
               patroller && patroller->IsWorking() && !patroller->HoldsForAVisitor()) {
        Tolerate(person, "off its round", kLongestPause);
    } else if (const Vec2 goal = person.navAgent->destination; goal != Vec2{} && Distance(node.Position(), goal) > 1) {
        // A zero destination counts as no goal, and anywhere within a distance of 1 counts as
        // arrived.
        Tolerate(person, "frozen on its way", kLongestPause);
    }
}

void Inspector::InspectStations() {
    for (const Server* station : World::Get().Scene().GetAll<Server>()) {
        for (const auto& seat : station->services) {
            // A seat can go from one customer to the next between two looks, so the time is counted for the customer.
            const Tourist* guest = seat->currentGuest.Get();
            // An idle or locked seat needs no guest, so these two states come before the null
            // check; the branches after it can use the guest.
            if (seat->ServiceState == ServiceState::Idle) {
                if (station->queue && station->queue->QueueCount() > 0) Tolerate(*seat, "idle before a queue", kMoment);
            } else if (seat->ServiceState == ServiceState::Locked) {
                if (seat->currentLevel > 0) Tolerate(*seat, "bought but locked", kMoment);
            } else if (!guest) {
                Tolerate(*seat, "booked for nobody", kMoment);
            } else if (seat->ServiceState == ServiceState::Work) {
                Tolerate(*guest, "being served", kLongestPause);
            } else if (!AwaitsTap(guest->node())) {
                Tolerate(*guest, "keeping a seat waiting", kLongestWalk);
            }
        }
    }
}

void Inspector::InspectScreen() {
    const UIManagers& windows = *UIManagers::Instance;
    const GuideManager& guide = *GuideManager::Instance;
    const bool isGuided = guide.GuidePanel->node().IsActive();
    const bool hasWindow = windows.GetShowedWindow() != nullptr;
    if (!hasWindow && !isGuided) return;

    // What is in front comes last.
    const std::vector<Node*> nodes = ReactingNodes();
    if (std::none_of(nodes.rbegin(), nodes.rend(), [](const Node* node) { return PressPointOf(*node).has_value(); }))
        return Tolerate(*this, "finding nothing to tap", kLongestPause);

    // Nothing but a tap on its subject ends a prompt that points at one.
    const Ref<Node> subject = isGuided ? guide.GuidePanel->Subject() : nullptr;
    if (subject && subject->IsActive() && !hasWindow && !PressPointOf(ReceiverOf(*subject)))
        Tolerate(*subject->Components().front(), "pointed at but out of reach", kLongestPause);
}

void Inspector::Tolerate(const Component& subject, std::string_view state, int seconds) {
    // The key keeps only a view of the state's text and outlives the call, so callers must pass a
    // string literal.
    const std::pair key{subject.Serial(), state};
    const int duration = durations_[key] = lastDurations_[key] + 1;
    // Testing for equality logs once for each unbroken stretch: with a limit of 3 the third look
    // in a row complains and the fourth is silent.
    if (duration == seconds) log::Error("{} has been {} for {} s", subject.node().Path(), state, seconds);
}

}  // namespace playtest
