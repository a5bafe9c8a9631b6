/*
 * Sends a character along a path, at once or after a wait for others to pass. Both kinds of wait
 * share `settingOut` and one named timer, so starting either, or calling SetDestination, replaces
 * whatever was pending. SetOutOrWait looks about once a beat and runs the stored action when the
 * way is free or the beats are used up.
 */
#include "shop/people/AbstractCharacter.h"

#include <glm/geometric.hpp>

#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "shop/people/Reach.h"
#include "shop/people/Room.h"

namespace {

constexpr std::string_view kSetOut = "SetOut";
/// How far about one who sets out it looks for someone who walks its way.
constexpr engine::Vec2 kLookAbout = kShoulderRoom * 3.0f;
/// How long each waits at a time, and at most.
constexpr double kBeat = 0.25;
constexpr int kMostBeats = 6, kMostQuietBeats = 40;

}  // namespace

void AbstractCharacter::Describe(engine::Fields& fields) {
    fields.Require("navAgent", navAgent);
    fields.Require("avatar", avatar);
}

void AbstractCharacter::SetDestination(engine::Vec2 pos, engine::Action OnArrived, std::vector<engine::Box> keepOff) {
    CancelInvoke(kSetOut);
    settingOut.go = nullptr;
    navAgent->keepOff = std::move(keepOff);
    navAgent->StartNewPath(pos);
    navAgent->onReachedCallback = std::move(OnArrived);
}

void AbstractCharacter::SetWalkSpeedMultiple(float mul) {
    navAgent->speed = mul;
    avatar->SetAnimPlaySpeed(mul);
}

void AbstractCharacter::SetOutAfterPassers(engine::Vec2 pos, engine::Action setOut) {
    CancelInvoke(kSetOut);
    settingOut = {pos, std::move(setOut), 0};
    SetOutOrWait();
}

void AbstractCharacter::SetOutWhenQuiet(engine::Action setOut) {
    CancelInvoke(kSetOut);
    // Starts at 1 because the first beat is spent before the first look; 40 beats of 0.25 make the
    // ten seconds.
    settingOut = {std::nullopt, std::move(setOut), 1};
    Invoke(kSetOut, kBeat, {this, &AbstractCharacter::SetOutOrWait});
}

void AbstractCharacter::SetOutOrWait() {
    const bool wait = settingOut.towards
                          ? settingOut.beatsWaited < kMostBeats && SomeoneWalksBy(*settingOut.towards)
                          : settingOut.beatsWaited < kMostQuietBeats && SomeoneWalksAbout(node().Position(), *navAgent);
    if (wait) {
        ++settingOut.beatsWaited;
        return Invoke(kSetOut, kBeat, {this, &AbstractCharacter::SetOutOrWait});
    }
    // Emptied before it runs, since the action may itself call SetDestination or start a new wait,
    // both of which write to `settingOut`.
    std::exchange(settingOut.go, nullptr)();
}

bool AbstractCharacter::SomeoneWalksBy(engine::Vec2 pos) const {
    const engine::Vec2 at = node().Position();
    bool walks = false;
    engine::Navigation::Get().crowd.ForEachIn(
        engine::Box::Around(at, kLookAbout), *navAgent, [&](const engine::Passer& other) {
            if (walks) return;
            // One who has only now been sent that way walks it from the next frame on.
            const auto* legs = dynamic_cast<const PathAgent*>(other.walker);
            const engine::Vec2 heading = other.velocity == engine::Vec2{} && legs && legs->AwaitsAWay()
                                             ? legs->destination - other.at
                                             : other.velocity;
            // Positive when the other's heading is less than a right angle off this one's way: (1,
            // 0) against (3, 4) gives 3 and counts, while (0, 1) against (2, 0) gives 0. Someone
            // standing still with nowhere to go gives 0 too.
            walks = glm::dot(heading, pos - at) > 0;
        });
    return walks;
}
