/*
 * Stands in for the player's hand: it feeds mouse, touch, wheel and key input to the engine and
 * has the Driver play the frames in which the game takes it in. Tap asks Reach for a point where a
 * press would land on the node; Reach waits for windows to settle, then drags the list or the
 * floor until there is one. Frames may remove nodes, so what is needed after them is held by Ref
 * and checked again.
 */
#include "playtest/Hand.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/floor/Camera.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Targets.h"
#include "shell/CanvasM.h"
#include "shell/windows/Windows.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kStrokeFrames = 8, kRestFrames = 10;
// Bounds Reach when the drags keep moving something but never uncover the node.
constexpr int kMostDrags = 40;
constexpr double kSettleSeconds = 1;
/// A stroke must be too long to count as a tap, and short enough to stay clear of the HUD.
constexpr float kShortestStroke = 30, kLongestFloorStroke = 300;

// A node under no canvas at all counts as on the floor, too.
bool IsOnFloor(const Node& node) {
    const Canvas* canvas = node.GetInParents<Canvas>();
    return !canvas || canvas->GetSpace() == Canvas::Space::Floor;
}

/// A place from which the floor can be dragged by `stroke` without touching anything on it.
std::optional<Vec2> FreeFloorFor(Vec2 stroke) {
    // Tried from the middle of the view outwards, row by row, as the middle of the stroke: a
    // stroke of (200, 0) at offset 0 runs from (-100, 0) to (100, 0).
    constexpr float kOffsets[] = {0, -60, 60, -120, 120, -180, 180};
    for (const float y : kOffsets) {
        for (const float x : kOffsets) {
            const Vec2 from = Vec2{x, y} - stroke * 0.5f;
            const PressTarget start = Pointer::TargetAt(from);
            // The start must be clear of nodes and widgets, the end only of widgets, since the
            // press has been made by then.
            if (!start.node && !start.widget && !Pointer::TargetAt(from + stroke).widget) return from;
        }
    }
    return std::nullopt;
}

}  // namespace

void Hand::TapAt(Vec2 point) {
    Input::Get().MoveMouse(point);
    Input::Get().SetMouseButton(true);
    // The press and the release each need frames of their own, or the game would not see the
    // button down.
    driver_.Frames(2);
    Input::Get().SetMouseButton(false);
    driver_.Frames(1);
}

void Hand::Tap(Node& node) {
    const Ref<Node> receiver = ReceiverOf(node);
    // Kept for the messages below, as the receiver may be gone once Reach has played its frames.
    const std::string path = receiver->Path();
    if (const std::optional<Vec2> point = Reach(node)) return TapAt(*point);

    if (!receiver || !receiver->IsActive()) throw std::runtime_error(path + " went away before it could be tapped");
    const std::optional<Box> box = VisibleBoxOf(*receiver);
    if (!box) throw std::runtime_error(path + " cannot be brought into view");
    const PressTarget there = Pointer::TargetAt(box->Center());
    const Node* taker = there.node ? there.node : there.widget;
    throw std::runtime_error(
        taker ? fmt::format("{} would {} the press on {}", taker->Path(), there.node ? "take" : "swallow", path)
              : path + " takes no presses");
}

std::optional<Vec2> Hand::Reach(Node& node) {
    const Ref<Node> receiver = ReceiverOf(node);
    const auto isThere = [&] { return receiver && receiver->IsActive(); };
    LetWindowsSettle();
    // Each round waits for the list to rest, tries for a point to press and drags once. A drag
    // that moved nothing ends the search, as another would do no better.
    for (int drags = 0; drags < kMostDrags && isThere(); ++drags) {
        if (const ScrollView* list = receiver->GetInParents<ScrollView>()) {
            driver_.Until(5 * kSettleSeconds, [&] { return !isThere() || !list->IsMoving(); });
            if (!isThere()) break;
        }
        if (const std::optional<Vec2> point = PressPointOf(*receiver)) return point;
        if (!(IsOnFloor(*receiver) ? DragFloorTowards(*receiver) : DragListTowards(*receiver))) break;
    }
    // It may yet be sliding or popping in.
    driver_.Until(kSettleSeconds, [&] { return !isThere() || VisibleBoxOf(*receiver); });
    return isThere() ? PressPointOf(*receiver) : std::nullopt;
}

void Hand::Drag(Vec2 from, Vec2 to) {
    Input::Get().MoveMouse(from);
    Input::Get().SetMouseButton(true);
    driver_.Frames(1);
    for (int frame = 1; frame <= kStrokeFrames; ++frame) {
        // Even steps that end exactly on `to`: from (0, 0) to (80, 0) the pointer moves 10 a
        // frame. It then rests, still pressed, so the release comes from a still pointer.
        Input::Get().MoveMouse(Lerp(from, to, static_cast<float>(frame) / kStrokeFrames));
        driver_.Frames(1);
    }
    driver_.Frames(kRestFrames);
    Input::Get().SetMouseButton(false);
    driver_.Frames(1);
}

void Hand::Pinch(float distance) {
    // The narrower end of the pinch is 100 either way: a distance of 50 goes from 100 to 150, and
    // -50 from 150 to 100.
    const float firstGap = 100 + std::max(0.0f, -distance);
    const auto touch = [&](TouchPhase phase, float progress) {
        // Half the gap to each side, so the fingers stay centred and both move within the same
        // frame.
        const float reach = (firstGap + distance * progress) / 2;
        Input::Get().SendTouch({1, {-reach, 1}, phase});
        Input::Get().SendTouch({2, {reach, 1}, phase});
        driver_.Frames(1);
    };
    touch(TouchPhase::Began, 0);
    for (int frame = 1; frame <= kStrokeFrames; ++frame)
        touch(TouchPhase::Moved, static_cast<float>(frame) / kStrokeFrames);
    touch(TouchPhase::Ended, 1);
    driver_.Frames(1);
}

void Hand::Wheel(float steps) {
    Input::Get().TurnWheel(steps);
    driver_.Frames(1);
}

void Hand::Press(Key key) {
    Input::Get().PressKey(key);
    driver_.Frames(1);
}

void Hand::Type(std::string_view text) {
    Input::Get().Type(text);
    driver_.Frames(1);
}

void Hand::LetWindowsSettle() {
    // An open window whose scale is not yet 1 is still popping in. The wait ends after a second
    // even if one is.
    const auto isMoving = [](const Node* child) {
        return child->IsActive() && child->Scale() != Vec2(1) && child->Get<Varnik::Windows>();
    };
    const auto& canvas = Varnik::CanvasM::Instance;
    driver_.Until(kSettleSeconds, [&] { return !canvas || std::ranges::none_of(canvas->node().Children(), isMoving); });
}

bool Hand::DragListTowards(const Node& node) {
    const Ref<ScrollView> list = node.GetInParents<ScrollView>();
    if (!list || !list->scrolls) return false;
    const Box view = BoxOf(*list->Content().Parent());
    // Four fifths of the view along the list's own axis and nothing across it: a view 400 high
    // allows strokes of up to 320, which stay inside when centred.
    const Vec2 reach = view.Size() * 0.8f * (list->IsHorizontal() ? Vec2{1, 0} : Vec2{0, 1});
    const Vec2 stroke = glm::clamp(view.Center() - BoxOf(node).Center(), -reach, reach);
    const Vec2 from = view.Center() - stroke * 0.5f;
    // The grip must belong to this very list, not to one nested in it or to something lying over
    // it.
    const Node* gripped = Pointer::TargetAt(from).widget;
    if (Length(stroke) < kShortestStroke || !gripped || gripped->GetInParents<ScrollView>() != list.Get()) return false;

    const Vec2 before = list->Content().LocalPosition();
    Drag(from, from + stroke);
    driver_.Until(kSettleSeconds, [&] { return !list || !list->IsMoving(); });
    // Content that moved by no more than 1 has reached its end, which tells Reach to stop.
    return list && Distance(list->Content().LocalPosition(), before) > 1;
}

bool Hand::DragFloorTowards(const Node& node) {
    const Vec2 place = BoxOf(node).Center();
    // Seen, but behind something else on the floor: a drag would move both alike and uncover
    // nothing.
    const bool isCoveredOnFloor =
        VisibleBoxOf(node) && Pointer::TargetAt(place).node && !Pointer::TargetAt(place).widget;
    // Brings the place towards the view's middle at (0, 0), each axis limited by itself: from
    // (500, -100) the stroke is (-300, 100).
    const Vec2 stroke = glm::clamp(-place, -kLongestFloorStroke, kLongestFloorStroke);
    if (!Camera::Main || isCoveredOnFloor || Length(stroke) < kShortestStroke) return false;
    const std::optional<Vec2> from = FreeFloorFor(stroke);
    if (!from) return false;

    const Vec2 before = Camera::Main->Center();
    Drag(*from, *from + stroke);
    // A camera that stayed where it was can go no further that way.
    return Camera::Main && Camera::Main->Center() != before;
}

}  // namespace playtest
