/*
 * Tries out a rig: two loops started together, a separator switched by the O and C keys, and clips
 * played in turn by a routine. Start must run first, since it sets the `skAnim` that the other
 * methods use.
 */
#include "demos/features/MySpinetests.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Signal.h"

namespace {

using engine::Input, engine::Key;

constexpr int kSortingOrderStep = 5;
constexpr size_t kHaircutTrack = 2;
constexpr size_t kWalkTrack = 3;
constexpr std::array kClipsInTurn{"zoulu", "zuoxia", "saodi"};

}  // namespace

void MySpinetests::Describe(engine::Fields& fields) { fields.Require("renderSeparator", renderSeparator); }

void MySpinetests::Start() {
    skAnim = node().Require<engine::Rig>();
    // Each loop has its own track, so the second doesn't replace the first.
    skAnim->Loop("lifazhong", {}, kHaircutTrack);
    skAnim->Loop("zoulu", {}, kWalkTrack);
}

void MySpinetests::Update() {
    if (Input::WasKeyPressed(Key::O)) renderSeparator->SetEnabled(true);
    if (Input::WasKeyPressed(Key::C)) renderSeparator->SetEnabled(false);
}

void MySpinetests::ManualSet() {
    auto& separator = node().Add<engine::RigSplit>();
    separator.order = skAnim->order + kSortingOrderStep;
    separator.SetSlot("tou");
}

engine::Routine MySpinetests::spineYieldInstructionTest() {
    for (const char* clip : kClipsInTurn) {
        // Each clip gets a new signal, as the last one is already complete. The callback's copy
        // completes it, and only then does the next clip start.
        const engine::Signal<bool> ended;
        skAnim->Play(clip, {this, [ended] { ended.Complete(true); }});
        co_await ended;
        engine::log::Info("{}", clip);
    }
}

void MySpinetests::OnTrackCompleted() {
    skAnim->Play("zoulu");
    // Queued behind the single play above, so the loop follows it rather than cutting it off.
    skAnim->QueueLoop("zoulu");
    skAnim->onComplete += {this, [](std::string_view) { engine::log::Info("track completed"); }};
}
