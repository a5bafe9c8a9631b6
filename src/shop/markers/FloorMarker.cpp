/*
 * Puts a marker at its target's position plus the offset on each LateUpdate, and only then sinks
 * or hides it. While there is a target, a drop therefore never adds up from frame to frame. Hiding
 * works through the alpha and press mode of the widget group, and the mode for showing is kept
 * aside until then.
 */
#include "shop/markers/FloorMarker.h"

#include "engine/floor/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"
#include "shell/CanvasM.h"
#include "shop/GameContext.h"

void FloorMarker::Describe(engine::Fields& fields) {
    fields("offset", offset);
    fields("followTran", followTran);
    fields("furthestDrop", furthestDrop);
}

void FloorMarker::Follow(engine::Node& target) {
    node().SetParent(*GameContext::ctx->sceneUIPanel);
    node().SetScale(1);
    followTran = target;
    // Shown before LateUpdate, which may hide it again if there is no clear place.
    SetHidden(false);
    LateUpdate();
}

void FloorMarker::LateUpdate() {
    if (followTran) node().SetPosition(followTran->Position() + offset);
    if (KeepsClear()) KeepClearOfHud();
}

engine::Box FloorMarker::ClearBox() const { return node().Require<engine::Rect>().CanvasBox(); }

void FloorMarker::KeepClearOfHud() {
    const engine::Camera* camera = engine::Camera::Main.Get();
    const Varnik::CanvasM* canvas = Varnik::CanvasM::Instance.Get();
    if (!camera || !canvas) return;
    const engine::Affine toCanvas = camera->FloorToCanvas();
    engine::Box box = ClearBox();
    // Below each bar that it meets, and any that it then meets; and below the top of the screen, which something
    // above the view has passed.
    const float furthest = furthestDrop * toCanvas.y.y;
    float drop = 0;
    const auto sinkBelow = [&](float edge) {
        box.min.y -= box.max.y - edge;
        drop += box.max.y - edge;
        box.max.y = edge;
    };
    // Repeats because sinking below one bar can bring the box onto another. The box only goes
    // down, so the loop ends when a pass meets no bar or the drop exceeds the limit. With a top at
    // 100 and a bar whose lower edge is at 90, it sinks by 10.
    for (bool moved = true; moved && drop <= furthest;) {
        moved = false;
        if (const float top = engine::Screen::SafeArea().max.y; box.max.y > top) sinkBelow(top);
        for (const engine::Box& bar : canvas->HudBoxes()) {
            if (!bar.Overlaps(box)) continue;
            sinkBelow(bar.min.y);
            moved = true;
        }
    }
    const bool hide = drop > furthest;
    // The drop is in canvas pixels and the position in floor units: 30 pixels at 60 to the unit
    // lower it by 0.5.
    if (!hide && drop > 0) node().SetPosition(node().Position() - engine::Vec2{0, drop / toCanvas.y.y});
    SetHidden(hide);
}

void FloorMarker::SetPresses(engine::WidgetGroup::Presses presses) {
    shownPresses_ = presses;
    if (!isHidden_) engine::WidgetGroup::Of(node()).presses = presses;
}

void FloorMarker::SetHidden(bool hidden) {
    // Without this return, hiding twice would store Ignore as the mode for showing, and the marker
    // would take no presses afterwards.
    if (hidden == isHidden_) return;
    isHidden_ = hidden;
    auto& group = engine::WidgetGroup::Of(node());
    group.SetAlpha(hidden ? 0 : 1);
    if (hidden) shownPresses_ = group.presses;
    group.presses = hidden ? engine::WidgetGroup::Presses::Ignore : shownPresses_;
    OnHiddenUnderHud(hidden);
}
