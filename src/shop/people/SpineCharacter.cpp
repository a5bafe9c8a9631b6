/*
 * Turns a walker's direction into a standing or walking loop and a delayed left or right flip,
 * unless a gesture or pose has cleared autoSwitchIdleWalk.
 */
#include "shop/people/SpineCharacter.h"

#include "engine/scene/Fields.h"

namespace {

/// A facing must be held for longer than this to show, so that a zigzag path does not make the figure flicker.
constexpr int kFramesToTurn = 5;

}  // namespace

void SpineCharacter::Describe(engine::Fields& fields) {
    fields.Require("skAnim", skAnim);
    fields("idle", idle);
    fields("walk", walk);
}

void SpineCharacter::SetCurDirection(engine::Vec2 direction) {
    curDirection = direction;
    if (!autoSwitchIdleWalk) return;
    // Standing leaves flipx and flipBuffer alone, so a count towards a turn carries on after a
    // stop.
    if (direction == engine::Vec2{}) return PlayLoopAnimIfNotPlaying(idle);

    // Straight up or down, with x at 0, counts as facing right.
    const int facing = direction.x < 0 ? -1 : 1;
    if (facing != flipx) {
        flipx = facing;
        flipBuffer = 1;
    } else if (++flipBuffer > kFramesToTurn) {
        // A new facing starts the count at 1, so the sixth call in a row with it flips the figure.
        // Counting on from 0 then applies the flip again every six calls, which also undoes a flip
        // forced by Pose.
        flipBuffer = 0;
        ForceFlipX(facing);
    }
    PlayLoopAnimIfNotPlaying(walk);
}

void SpineCharacter::PlayLoopAnimIfNotPlaying(std::string_view name) {
    if (skAnim->CurrentClip() != name) skAnim->Loop(name);
}

void SpineCharacter::SetNoHair() {
    // Only the names change here; the next SetCurDirection under automatic switching starts the
    // new clip.
    idle = newStand;
    walk = newMove;
}

void SpineCharacter::Gesture(std::string_view clip, engine::Action onEnd) {
    const auto handBack = [this, onEnd = std::move(onEnd)] {
        autoSwitchIdleWalk = true;
        onEnd();
    };
    skAnim->Play(clip, {this, handBack});
    autoSwitchIdleWalk = false;
}

void SpineCharacter::Pose(int flip, std::string_view first, std::string_view then) {
    // Nothing here hands the figure back: that takes a later Gesture running to its end, or a
    // caller setting the flag.
    autoSwitchIdleWalk = false;
    ForceFlipX(flip);
    skAnim->Play(first);
    skAnim->QueueLoop(then);
}
