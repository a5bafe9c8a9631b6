/*
 * Turns the steps of a customer's visit into poses, effects and fades of its figure. For a
 * haircut, PlayCutHair puts on the cape and starts the working effect, and SetHair takes the cape
 * off and shows the result. PlaySPA and PlayMeiRong move the figure while it is faded out; their
 * Finish counterparts undo what was set for the treatment and let ReappearAt bring the customer
 * back on its feet.
 */
#include "shop/guests/Tourist.h"

#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "shell/SoundManager.h"
#include "shell/startup/GameManager.h"
#include "shop/people/GuestQueue.h"

using engine::Vec2;

namespace {

constexpr float kInPositionDistance = 0.2f;
constexpr float kWorkEffectDelay = 0.8f, kFinishEffectDuration = 2;
constexpr float kFadeDuration = 0.7f;
constexpr float kRecliningAngle = 30, kLyingAngle = 240;
constexpr int kWalkingOrder = 1, kLyingOrder = 2;

/// The cape has a track of its own, so that it stays on however long the haircut takes.
constexpr size_t kCapeTrack = 1;
constexpr std::string_view kCape = "caped";

}  // namespace

void Tourist::Describe(engine::Fields& fields) {
    AbstractGuest::Describe(fields);
    fields.Require("character", character);
    fields.Require("hairRenderer", hairRenderer);
    fields.Require("hairEffect", hairEffect);
    fields.Require("sortingGroup", sortingGroup);
}

void Tourist::Init() {
    CurrentState = State::None;
    completedServices.clear();
}

const Customer& Tourist::Type() const { return Varnik::DataManager::Instance->GetCustomer(groupId); }

int Tourist::GetSkillType() const { return Type().SkillTpye; }

void Tourist::OnEnqueue(GuestQueue& queue) { currentQueue = queue; }

bool Tourist::IsInPosition(Vec2 pos) const { return engine::Distance(node().Position(), pos) < kInPositionDistance; }

void Tourist::PlaySitDown() {
    Avatar().SetNoHair();
    Avatar().Pose(1, SpineCharacter::sitDown, SpineCharacter::sit);
}

void Tourist::PlayCutHair() {
    character->Stand();
    SpineCharacter& avatar = Avatar();
    // Otherwise the avatar's own switching between idle and walking could replace the clips
    // started below. AutoIdlWalk turns it on again.
    avatar.autoSwitchIdleWalk = false;
    avatar.ForceFlipX(1);
    avatar.SetNoHair();
    // The cape appears only when the sitting down has ended, and then loops on its own track while
    // the clips queued below play on the main one.
    avatar.skAnim->Play(SpineCharacter::sitDown, {this, [this] { Avatar().skAnim->Loop(kCape, {}, kCapeTrack); }});
    avatar.skAnim->Queue(SpineCharacter::lifazhong);
    avatar.skAnim->QueueLoop(SpineCharacter::newSit);
    Invoke("ShowWorkEffect", kWorkEffectDelay, {this, &Tourist::ShowWorkEffect});
}

void Tourist::SetHair(const engine::Picture* sp) {
    IsHairChanged = true;
    hairRenderer->picture = sp;
    // The cape loops without an end of its own, so it stays on until it is stopped here.
    Avatar().skAnim->Stop(kCapeTrack);
    ShowFinishEffect();
    // ShowEffect loops its clip as well, so this timer puts the effect away after 2 seconds.
    Invoke("HideEffect", kFinishEffectDuration, {this, &Tourist::HideEffect});
    Varnik::SoundManager::Instance->PlaySound("Haircutcompleted");
    Varnik::GameManager::OnNotify(Notify::CutHairFinish, {"tourist", this});
}

void Tourist::ShowEffect(std::string_view clip) {
    hairEffect->node().SetActive(true);
    hairEffect->Loop(clip);
}

void Tourist::PlayNailArt() { Avatar().Pose(1, SpineCharacter::newSitDown, SpineCharacter::newSit); }

void Tourist::PlayZuliao() {
    PlayNailArt();
    character->node().SetRotation(kRecliningAngle);
}

void Tourist::PlaySPA(Vec2 InPos) {
    VanishInto(InPos, Avatar().idle, {this, [this] { Avatar().SetMaskEnable(true); }});
}

void Tourist::FinishSPA(Vec2 OutPos) {
    Avatar().SetMaskEnable(false);
    ReappearAt(OutPos);
}

void Tourist::PlayMeiRong(Vec2 InPos) {
    const auto lieDown = [this] {
        // Turned and raised in the drawing order while the figure is invisible. FinishMeiRong
        // resets the order, and AutoIdlWalk, reached through ReappearAt, resets the rotation.
        character->node().SetRotation(kLyingAngle);
        sortingGroup->order = kLyingOrder;
    };
    VanishInto(InPos, SpineCharacter::newSit, {this, lieDown});
}

void Tourist::FinishMeiRong(Vec2 OutPos) {
    sortingGroup->order = kWalkingOrder;
    ReappearAt(OutPos);
}

void Tourist::AutoIdlWalk() {
    Avatar().autoSwitchIdleWalk = true;
    character->node().SetRotation(0);
}

void Tourist::VanishInto(Vec2 InPos, std::string_view clip, engine::Action settle) {
    character->Stand();
    Avatar().autoSwitchIdleWalk = false;
    Avatar().skAnim->Loop(clip);
    Avatar().ForceFlipX(-1);
    // Runs when the fade-out is over, so that neither the jump to InPos nor the change made by
    // settle is seen. Both are captured by value, as VanishInto has long returned by then.
    const auto arrive = [this, InPos, settle = std::move(settle)] {
        node().SetPosition(InPos);
        Avatar().ForceFlipX(1);
        settle();
        FadeIn({}, kFadeDuration);
    };
    FadeOut({this, arrive}, kFadeDuration);
}

void Tourist::ReappearAt(Vec2 OutPos) {
    AutoIdlWalk();
    node().SetPosition(OutPos);
    // Made invisible after the move, so that the fade-in starts from nothing at the new spot. The
    // walk goes on only once the fade is complete.
    SetAlpha(0);
    FadeIn({character.Get(), &AbstractCharacter::CarryOn}, kFadeDuration);
}

void Tourist::SetAlpha(float alpha) {
    hairRenderer->SetAlpha(alpha);
    Avatar().skAnim->SetAlpha(alpha);
}

void Tourist::FadeTo(float alpha, engine::Action then, float duration) {
    engine::tween::Fade(*this, alpha, duration).OnComplete(std::move(then));
}
