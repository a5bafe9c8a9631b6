/*
 * Turns the mouse state that `Input` holds for this frame into hooks on the components under it,
 * or into scrolling of the list around it. `Route` runs once a frame and calls `Press`, `Drag` and
 * `Release` in that order. `Press` settles the target, the list and the side, interface or floor,
 * and the later steps work from those. Once a drag becomes a scroll, the target is dropped and no
 * click can follow.
 */
#include "engine/input/Pointer.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Collider.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {
namespace {

/// How far a press may wander, in canvas pixels, and still be a tap.
constexpr float kDragThreshold = 14;

// Climbs to the root, so one swallowing group anywhere above a node blocks it too.
bool IsSwallowed(const Node& node) {
    const auto* group = node.Get<WidgetGroup>();
    if (group && group->presses == WidgetGroup::Presses::Swallow) return true;
    return node.Parent() && IsSwallowed(*node.Parent());
}

// If the list found has `scrolls` off the answer is null; no list further out is tried.
ScrollView* ListAround(const Node* widget) {
    ScrollView* list = widget && !IsSwallowed(*widget) ? widget->GetInParents<ScrollView>() : nullptr;
    return list && list->scrolls ? list : nullptr;
}

bool IsTouchCanceled() {
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.phase == TouchPhase::Canceled; });
}

// A hook may switch its node off or change its components, so the node and the count are tested
// again before each call.
void Tell(const Ref<Node>& node, void (Component::*hook)()) {
    for (size_t i = 0; node && node->IsActive() && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        Guard(&component, [&] { (component.*hook)(); });
    }
}

}  // namespace

// A widget hides the floor behind it even when its press is swallowed or its control is not
// interactable: `node` is then null, but `widget` is still set.
PressTarget Pointer::TargetAt(Vec2 canvasPoint) {
    if (!Screen::Canvas().Contains(canvasPoint)) return {};
    if (Node* widget = Interface::Get().WidgetAt(canvasPoint)) {
        const Control* control = widget->GetInParents<Control>();
        if (IsSwallowed(*widget) || (control && !control->interactable)) return {nullptr, widget};
        return {control ? &control->node() : widget, widget};
    }
    const Collider* collider = Camera::Main ? Colliders::Get().TappedAt(Camera::Main->ToFloor(canvasPoint)) : nullptr;
    return {collider ? &collider->node() : nullptr, nullptr};
}

void Pointer::Route() {
    const Vec2 point = Input::MousePosition();
    const bool hasMoved = std::exchange(lastPoint_, point) != point;
    // On an idle frame `isOverUI_` keeps its last value.
    if (!hasMoved && !Input::IsMouseHeld() && !Input::WasMouseReleased() && Input::Wheel() == 0) return;

    Interface::Get().Settle();
    const Node* widget = Interface::Get().WidgetAt(point);
    // Worked out before `Release` clears `beganOverUI_`, so the frame of the release still counts
    // as over the interface.
    isOverUI_ = widget || beganOverUI_;
    if (Input::Wheel() != 0) {
        if (ScrollView* list = ListAround(widget)) list->TurnWheel(Input::Wheel());
    }
    if (Input::WasMousePressed()) Press(point);
    // On the floor the release itself is the tap, and a pinch must not end in one.
    if (!beganOverUI_ && (Input::Touches().size() > 1 || IsTouchCanceled())) pressed_ = nullptr;
    // A pointer can move and let go in one frame, and that last stretch must be dragged before the
    // release ends the press.
    if (Input::IsMouseHeld() || (hasMoved && Input::WasMouseReleased())) Drag(point);
    if (Input::WasMouseReleased()) Release(point);
}

void Pointer::Press(Vec2 point) {
    const PressTarget target = TargetAt(point);
    pressPoint_ = point;
    beganOverUI_ = target.widget != nullptr;
    list_ = ListAround(target.widget);
    isScrolling_ = false;
    // When `Hold` answers true, the list has the press to itself and no node hears of it.
    pressed_ = list_ && list_->Hold() ? nullptr : target.node;
    Tell(pressed_, &Component::OnPointerDown);
}

void Pointer::Drag(Vec2 point) {
    // The pressed control is asked first, with the point in its own coordinates; while it takes
    // the drag, the list does not scroll.
    if (Control* control = pressed_ && pressed_->IsActive() ? pressed_->Get<Control>() : nullptr) {
        bool isTaken = false;
        Guard(control, [&] { isTaken = control->OnDrag(Canvas::ToCanvas(control->node()).Inverse() * point); });
        if (isTaken) return;
    }
    if (!list_ || !list_->scrolls) return;
    if (!isScrolling_) {
        // From a press at (0, 0), the point (6, 8) is 10 away and still a tap, while (9, 12) is 15
        // away and starts the scroll.
        if (Distance(point, pressPoint_) < kDragThreshold) return;
        isScrolling_ = true;
        list_->BeginDrag(pressPoint_);
        Tell(std::exchange(pressed_, nullptr), &Component::OnPointerUp);
    }
    if (list_) list_->Drag(point);
}

void Pointer::Release(Vec2 point) {
    if (list_) list_->LetGo();
    // Has to come before the exchange below, because `IsClick` reads `pressed_`. The hooks run
    // last and so find no press in progress.
    const bool isClick = IsClick(point);
    const Ref<Node> pressed = std::exchange(pressed_, nullptr);
    list_ = nullptr;
    beganOverUI_ = false;
    Tell(pressed, &Component::OnPointerUp);
    if (isClick) Tell(pressed, &Component::OnPointerClick);
}

bool Pointer::IsClick(Vec2 point) const {
    if (!pressed_ || IsTouchCanceled()) return false;
    if (TargetAt(point).node == pressed_.Get()) return true;

    // A button that shrinks when pressed may have slipped out from under a steady finger.
    const auto* control = pressed_->Get<Control>();
    // Being outside the box is required: if the point is still inside and `TargetAt` names another
    // node, something else is in the way and this is no click.
    return control && control->interactable && !IsSwallowed(*pressed_) &&
           Distance(point, pressPoint_) < kDragThreshold && !control->rect().CanvasBox().Contains(point);
}

}  // namespace engine
