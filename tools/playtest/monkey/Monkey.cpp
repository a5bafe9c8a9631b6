/*
 * Plays the game at random. Play draws weighted gestures until its frames are used up, while
 * Inspector and Ledger watch for errors. Soak splits a longer time into sittings, shifts the clock
 * within each and ends it with a restart or a crash, which must leave the holdings as they were
 * unless the guide starts over. Gestures aimed at something get their point from ChooseTarget,
 * which notes its picks in taps_ and favours what it has seldom picked.
 */
#include "playtest/monkey/Monkey.h"

#include <climits>

#include "engine/core/Random.h"
#include "engine/floor/Collider.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/scene/World.h"
#include "playtest/Targets.h"
#include "playtest/monkey/Inspector.h"
#include "playtest/monkey/Ledger.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/markers/FloorMarker.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kShortestSitting = 5, kLongestSitting = 400;
/// Longer than a button's bounce and a window's opening together, so that the next press falls in every phase of both.
constexpr int kLongestPauseFrames = 20;

/// The buttons that end the game or leave the shop.
bool IsForbidden(Vec2 point) {
    const Node* node = Pointer::TargetAt(point).node;
    return node && (node->Name() == "Btn_Ok" || node->Name() == "RunGame");
}

}  // namespace

Monkey::Monkey(Driver& driver)
    : driver_(driver), hand_(driver), chance_(Random::Int(0, INT_MAX - 1) + Clock::Now().time_since_epoch().count()) {}

void Monkey::Play(double seconds) {
    constexpr void (Monkey::*kGestures[])() = {
        &Monkey::Tap,        &Monkey::TapRepeatedly,  &Monkey::TapTwoThings, &Monkey::TapAnywhere,
        &Monkey::TapFarAway, &Monkey::Drag,           &Monkey::Fling,        &Monkey::Zoom,
        &Monkey::PressKey,   &Monkey::HoldThroughKey, &Monkey::Dawdle};
    // The weights pair with kGestures by position and add up to 100, so Tap comes up about 48
    // times in 100; a new gesture needs an entry in both.
    std::discrete_distribution<size_t> gesture{48, 12, 10, 5, 8, 4, 3, 3, 4, 2, 1};

    Inspector::OnDuty();
    const Ref<Node> audit = World::Get().Scene().AddChild("Ledger");
    audit->Add<Ledger>();
    for (const int64_t end = Clock::Frame() + FramesIn(seconds); Clock::Frame() < end;) {
        (this->*kGestures[gesture(chance_)])();
        driver_.Frames(Int(0, kLongestPauseFrames));
    }
    // Each Play has a Ledger of its own, so the clock shift between the two plays of a sitting is
    // not held against the books. The Ref is tested in case the node has gone already.
    if (audit) audit->Destroy();
}

void Monkey::Soak(double seconds) {
    using namespace RewardAdResult;
    constexpr std::string_view kVideoResults[] = {kSuccess, kSuccess, kSuccess, kSkip, kFail, ""};
    while (seconds > 0) {
        driver_.GetGame().Host().videoResult = OneOf(kVideoResults);
        // The last sitting is cut to what is left: with 30 seconds to go and 200 drawn it lasts
        // 30, which brings the remainder to 0 and ends the loop.
        const double sitting = std::min<double>(seconds, Int(kShortestSitting, kLongestSitting));
        const double beforeJump = sitting * Float(0, 1);
        Play(beforeJump);
        Clock::Get().Shift(SpanOf(AnyClockJump()));
        Play(sitting - beforeJump);
        EndSitting();
        seconds -= sitting;
    }
}

void Monkey::EndSitting() {
    // The pause after a gesture is over by now, so one more brings the end right after a press.
    Tap();
    driver_.Frames(Int(0, kLongestPauseFrames / 2));

    // This and the holdings are read right before the restart, with no frame in between, so that
    // nothing the game does in the meantime is blamed on it.
    const bool startsOver = GuideManager::Instance->StartsOverIfLeft();
    const Holdings before = Holdings::Now();
    const bool crashes = Int(0, 1) == 1;
    driver_.Restart(AnyClockJump(), crashes);
    if (const std::string changes = Holdings::Now().ChangesSince(before); !startsOver && !changes.empty())
        throw std::runtime_error(fmt::format("a {} changed{}", crashes ? "crash" : "restart", changes));
}

double Monkey::AnyClockJump() {
    constexpr double kHour = 3600, kDay = 24 * kHour;
    constexpr double kJumps[] = {0, 0, 60, kHour, 8 * kHour, 2 * kDay, 400 * kDay, -60, -kHour, -2 * kDay, -40 * kDay};
    // The factor spreads each jump between half and whole: 8 hours becomes 4 to 8, and -60 seconds
    // becomes -30 to -60. Two of the eleven entries mean no jump.
    return OneOf(kJumps) * Float(0.5f, 1);
}

void Monkey::Tap() { TapAt(ChooseTarget()); }

void Monkey::TapRepeatedly() {
    const Vec2 point = ChooseTarget();
    for (int taps = Int(0, 4) == 0 ? Int(3, 12) : 2; taps > 0; --taps) {
        TapAt(point);
        driver_.Frames(Int(0, 6));
    }
}

void Monkey::TapTwoThings() {
    // Both points are drawn before the first press, so the second lands on whatever the first has
    // left there.
    for (const Vec2 point : {ChooseTarget(), ChooseTarget()}) Stroke(point, point, 1);
}

void Monkey::TapAnywhere() { TapAt(AnyPoint()); }

/// Random drags alone would seldom get as far as the back yard.
void Monkey::TapFarAway() {
    if (Varnik::UIManagers::Instance->GetShowedWindow()) return Tap();
    std::vector<Node*> things;
    for (Node* node : ReactingNodes()) {
        const bool isOnFloor = node->Get<Collider>() || node->GetInParents<FloorMarker>();
        if (isOnFloor && node->tag != "coin") things.push_back(node);
    }
    if (things.empty()) return;
    if (const std::optional<Vec2> point = hand_.Reach(*OneOf(things))) TapAt(*point);
}

void Monkey::HoldThroughKey() {
    const Vec2 point = ChooseTarget();
    // No frame passes between the key and the press, so the game meets both in the same frame,
    // with the button still down while the key takes effect.
    Input::Get().PressKey(Key::Escape);
    Stroke(point, point, Int(1, 90));
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    if (!IsForbidden(from)) hand_.Drag(from, AnyPoint());
}

void Monkey::Fling() {
    const Vec2 from = ChooseTarget();
    Stroke(from, AnyPoint(), Int(2, 8));
}

void Monkey::Zoom() {
    const bool mayPressQuit = !FindTargets("Btn_Ok").empty();
    // A pinch does not go through IsForbidden, so the wheel is used instead while a Btn_Ok can be
    // found.
    Int(0, 1) == 0 || mayPressQuit ? hand_.Wheel(Float(-5, 5)) : hand_.Pinch(Float(-400, 400));
}

void Monkey::PressKey() {
    constexpr Key kKeys[] = {Key::Escape, Key::Escape, Key::Escape, Key::Backspace, Key::Enter, Key::Space};
    hand_.Press(OneOf(kKeys));
}

void Monkey::Dawdle() { driver_.Wait(Float(1, 8)); }

void Monkey::Stroke(Vec2 from, Vec2 to, int frames) {
    if (IsForbidden(from)) return driver_.Frames(1);
    Input::Get().MoveMouse(from);
    Input::Get().SetMouseButton(true);
    // With 4 frames the pointer moves a quarter of the way after each, and the last move reaches
    // the end point just before the release. Equal end points make it a hold of that many frames.
    for (int frame = 1; frame <= frames; ++frame) {
        driver_.Frames(1);
        Input::Get().MoveMouse(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Input::Get().SetMouseButton(false);
    driver_.Frames(1);
}

/// What has seldom been tapped is likelier, which leads deep into the windows and past the HUD's ever-present buttons.
Vec2 Monkey::ChooseTarget() {
    std::vector<const Node*> nodes;
    std::vector<double> weights;
    for (const Node* node : ReactingNodes()) {
        if (!VisibleBoxOf(*node)) continue;
        const auto known = taps_.find(node->Path());
        nodes.push_back(node);
        // A node not yet picked weighs 1, after 3 picks 1/2 and after 8 picks 1/3, so familiar
        // targets get rarer but stay possible.
        weights.push_back(1 / std::sqrt(known == taps_.end() ? 1 : known->second + 1));
    }
    // Finding out what a press reaches is slow, so the draw comes first.
    for (size_t left = nodes.size(); left > 0; --left) {
        // Another node may lie in front of the drawn point, and then the drawn node's weight goes
        // to zero and the draw is repeated. With at most one draw for each node, some weight is
        // still above zero at every draw.
        const size_t drawn = std::discrete_distribution<size_t>(weights.begin(), weights.end())(chance_);
        const Vec2 point = PointIn(*VisibleBoxOf(*nodes[drawn]));
        if (Pointer::TargetAt(point).node == nodes[drawn]) {
            ++taps_[nodes[drawn]->Path()];
            return point;
        }
        weights[drawn] = 0;
    }
    return AnyPoint();
}

Vec2 Monkey::AnyPoint() { return PointIn(Screen::Canvas()); }

Vec2 Monkey::PointIn(const Box& box) { return {Float(box.min.x, box.max.x), Float(box.min.y, box.max.y)}; }

}  // namespace playtest
