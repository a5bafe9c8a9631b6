/*
 * Shows one of several pointer figures on a followed node. Init picks the figure, settles presses
 * and offset, and lets Follow place it; from then on LateUpdate moves the marker and asks the
 * guide whether a finger may show.
 */
#include "shop/markers/GameObjectFollower.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/guide/GuideManager.h"

namespace {

constexpr engine::Vec2 kBangOffset{0, 2};
constexpr engine::Vec2 kDownOffset{0, 1.8f};

}  // namespace

void GameObjectFollower::Describe(engine::Fields& fields) {
    fields.Require("fingers", fingers);
    fields("furthestDrop", furthestDrop);
}

void GameObjectFollower::Init(engine::Node& follow, engine::Vec2 followOffset, FingerStyle style) {
    style_ = style;
    for (const auto& finger : fingers) finger->SetActive(false);
    // The style is the index, so `fingers` must be in the order Normal, Down, Bang; `at` throws if
    // the list is too short.
    fingers.at(static_cast<size_t>(style))->SetActive(true);
    if (style != FingerStyle::Bang) GuideManager::Instance->LendHand(node());
    // A finger must not cover what it asks to be tapped.
    using Presses = engine::WidgetGroup::Presses;
    SetPresses(style == FingerStyle::Bang ? Presses::Act : Presses::Ignore);

    offset = followOffset;
    if (style == FingerStyle::Bang) offset = kBangOffset;
    if (style == FingerStyle::Down) offset = kDownOffset;
    // Comes last, because it runs LateUpdate at once, which reads the style, the offset and the
    // fingers.
    Follow(follow);
}

void GameObjectFollower::PointDownFrom(float height) {
    // The hand hangs in the marker's pixels above the marker's own point, which lies on the floor.
    const engine::Node& hand = *fingers.at(static_cast<size_t>(FingerStyle::Down));
    // Call it after Init, which sets the offset anew. With a height of 2 and a hand 0.5 above the
    // marker's point, the offset is 1.5.
    offset = {0, height - (hand.ToWorld().origin.y - node().ToWorld().origin.y)};
}

engine::Box GameObjectFollower::ClearBox() const {
    return fingers.at(static_cast<size_t>(style_))->Require<engine::Rect>().CanvasBox();
}

void GameObjectFollower::LateUpdate() {
    FloorMarker::LateUpdate();
    if (style_ != FingerStyle::Bang)
        fingers.at(static_cast<size_t>(style_))->SetActive(GuideManager::Instance->MayShowHand(node()));
}
