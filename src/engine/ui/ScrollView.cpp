/*
 * Scrolls by moving the content node, whose local position is the only record of the offset. A
 * pointer calls Hold, BeginDrag, Drag and LetGo in turn; while the list is held, LateUpdate leaves
 * it alone, and afterwards it glides on with the speed that Drag measured. Along and SetOffset
 * hide the direction, so an offset grows towards the end both down and across.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float kWheelStep = 110;
// The share of the speed that a frame keeps: within the list, and beyond its ends.
constexpr float kGlide = 0.955f, kBrake = 0.5f;
/// The share of an overshoot that a frame takes back.
constexpr float kSpring = 0.2f;
/// How closely the list follows a finger that pulls it beyond an end.
constexpr float kStretch = 0.35f;
// Pixels a second.
constexpr float kRestSpeed = 10, kFlyingSpeed = 300;

}  // namespace

bool ScrollView::IsMoving() const { return velocity_ != 0 || Offset() < 0 || Offset() > Range(); }

void ScrollView::ScrollToEnd() {
    // Range compares sizes, so layouts that wait to be arranged must settle first or the end would
    // be that of the old content.
    Layout::Settle();
    velocity_ = 0;
    SetOffset(Range());
}

void ScrollView::ScrollToStart() {
    velocity_ = 0;
    SetOffset(0);
}

void ScrollView::Describe(Fields& fields) {
    content_ = node().Find("Viewport/Content");
    fields("content", content_);
    fields("horizontal", horizontal_);
    if (!content_) fields.Fail("a scroll view needs its content");
    Node& viewport = *content_->Parent();
    if (!viewport.Get<Rect>()) Rect::Of(viewport).Fill();
    if (!viewport.Get<Clip>()) viewport.Add<Clip>();
}

bool ScrollView::Hold() {
    isHeld_ = true;
    return std::abs(std::exchange(velocity_, 0)) > kFlyingSpeed;
}

// The pointer is measured in the viewport's space, which stays put while the content moves.
void ScrollView::BeginDrag(Vec2 point) { grip_ = Offset() - PointerAlong(point); }

void ScrollView::Drag(Vec2 point) {
    const float wanted = grip_ + PointerAlong(point);
    // With a range of 1000, a wanted offset of 1100 gives 1035.
    const float offset = Lerp(std::clamp(wanted, 0.0f, Range()), wanted, kStretch);
    // Reads the old offset, so it must come before SetOffset. Averaging with the last speed evens
    // out jerks.
    velocity_ = Lerp(velocity_, (offset - Offset()) * kFramesPerSecond, 0.5f);
    SetOffset(offset);
}

void ScrollView::TurnWheel(float steps) {
    velocity_ = 0;
    SetOffset(std::clamp(Offset() - steps * kWheelStep, 0.0f, Range()));
}

void ScrollView::LateUpdate() {
    if (isHeld_) return;
    if (!scrolls) velocity_ = 0;
    // Only rest at the start can skip the work; at another offset the range may have shrunk, and
    // the list must spring back.
    if (velocity_ == 0 && Offset() == 0) return;

    const float offset = Offset() + velocity_ * kFrameTime;
    const float inside = std::clamp(offset, 0.0f, Range());
    velocity_ *= offset == inside ? kGlide : kBrake;
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    // An offset of 1035 with a range of 1000 goes to 1028; within half a pixel it snaps to the
    // end, so the spring finishes.
    SetOffset(std::abs(offset - inside) < 0.5f ? inside : Lerp(offset, inside, kSpring));
}

void ScrollView::OnDisable() {
    isHeld_ = false;
    velocity_ = 0;
}

float ScrollView::PointerAlong(Vec2 canvasPoint) const {
    return Along(Canvas::ToCanvas(*content_->Parent()).Inverse() * canvasPoint);
}

void ScrollView::SetOffset(float offset) {
    content_->SetLocalPosition(horizontal_ ? Vec2{-offset, 0} : Vec2{0, offset});
}

float ScrollView::Range() const {
    const Vec2 excess = Rect::Of(*content_).Size() - Rect::Of(*content_->Parent()).Size();
    return std::max(0.0f, horizontal_ ? excess.x : excess.y);
}

}  // namespace engine
