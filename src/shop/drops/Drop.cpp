#include "shop/drops/Drop.h"

#include <algorithm>
#include <optional>
#include <span>

#include "data/Tools.h"
#include "engine/core/Random.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Collider.h"
#include "engine/floor/Navigation.h"
#include "engine/gfx/Screen.h"
#include "shell/CanvasM.h"

using engine::Vec2;

namespace {

constexpr float kJumpHeight = 0.5f, kJumpDuration = 0.7f;
constexpr int kJumps = 2;
/// In front of the furniture when it comes to taps.
constexpr float kLyingZ = -2;
/// How far a drop may land from where it was bound, in floor units, to be seen whole and clear of the HUD; and the
/// steps in which the places around are tried.
constexpr float kFurthestShift = 3, kShiftStep = 0.25f;

bool IsWhollyOff(const engine::Box& box) { return !box.Overlaps(engine::Screen::Canvas()); }

/// Wholly on the screen, and clear of the HUD.
bool IsInSight(const engine::Box& box, std::span<const engine::Box> hud) {
    const engine::Box safe = engine::Screen::SafeArea();
    return safe.Contains(box.min) && safe.Contains(box.max) &&
           std::ranges::none_of(hud, [&](const engine::Box& bar) { return bar.Overlaps(box); });
}

}  // namespace

void Drop::Init(int64_t price, Vec2 spawnPosition, Vec2 direction) {
    Price = price;
    isCollected = false;
    jumpDirection = direction;
    landing_.reset();
    node().SetPosition(spawnPosition);
}

void Drop::Start() {
    if (isCollected) return;
    const float distance = engine::Random::Float(nearestLanding, furthestLanding);
    landing_ = InSight(node().Position() + engine::Normalized(jumpDirection) * distance);
    JumpBy(*landing_ - node().Position()).OnComplete({this, &Drop::Land});
}

Vec2 Drop::InSight(Vec2 landing) const {
    if (!engine::Camera::Main || !Varnik::CanvasM::Instance) return landing;
    const auto& tapArea = node().Require<engine::Collider>();
    const engine::Affine toCanvas = engine::Camera::Main->FloorToCanvas();
    const auto boxAt = [&](Vec2 at) { return toCanvas * engine::Box::Around(at + tapArea.offset, tapArea.size); };
    const std::span<const engine::Box> hud = Varnik::CanvasM::Instance->HudBoxes();
    // Furniture drawn in front of a drop that lies in it hides it.
    const engine::NavGrid* floor = engine::Navigation::Exists() ? &engine::Navigation::Get().Grid() : nullptr;
    const bool inFurniture = floor && floor->InObstacle(landing);
    const bool whollyOff = IsWhollyOff(boxAt(landing));
    if (!inFurniture && (whollyOff || IsInSight(boxAt(landing), hud))) return landing;

    // The nearest place that shows it whole, or that is as far out of sight, and that the cashier can walk to, of a
    // grid of places around.
    const auto fits = [&](Vec2 at) {
        const engine::Box box = boxAt(at);
        return (IsInSight(box, hud) || (whollyOff && IsWhollyOff(box))) && (!floor || floor->IsClear(at));
    };
    std::optional<Vec2> nearest;
    constexpr int kSteps = static_cast<int>(kFurthestShift / kShiftStep);
    for (int x = -kSteps; x <= kSteps; ++x) {
        for (int y = -kSteps; y <= kSteps; ++y) {
            const Vec2 shift = Vec2(x, y) * kShiftStep;
            if (engine::Length(shift) > kFurthestShift ||
                (nearest && engine::Length(shift) >= engine::Length(*nearest)))
                continue;
            if (fits(landing + shift)) nearest = shift;
        }
    }
    return landing + nearest.value_or(Vec2{});
}

engine::Tween Drop::JumpBy(Vec2 distance) {
    jump_.Kill();
    return jump_ = engine::tween::Jump(node(), node().Position() + distance, kJumpHeight, kJumps, kJumpDuration);
}

void Drop::Land() {
    isLying_ = true;
    node().SetZ(kLyingZ);
    OnLanded();
}

void Drop::OnPointerUp() {
    if (!isCollected && !Tools::IsPointerOverUI()) OnTapped();
}

void Drop::MarkCollected() {
    isCollected = true;
    isLying_ = false;
    // It must not take the taps that are meant for what lies under it.
    node().Require<engine::Collider>().SetEnabled(false);
    jump_.Kill();
}

void Drop::Leave(engine::Action onLanded) {
    const auto vanish = [this, onLanded = std::move(onLanded)] {
        onLanded();
        node().Destroy();
    };
    JumpBy(engine::Random::InUnitCircle()).OnComplete({this, vanish});
}
