#include "shop/markers/HpBar.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"
#include "shell/speech/DialogManager.h"
#include "shop/people/Faces.h"

namespace {

/// As often as the bubbles look for their places.
constexpr double kLookInterval = 0.1;

}  // namespace

void HpBar::Describe(engine::Fields& fields) {
    FloorMarker::Describe(fields);
    fields.Require("fill", fill);
    fields("fadedAlpha", fadedAlpha);
}

void HpBar::Start() { InvokeRepeating("GiveWayToFaces", 0, kLookInterval, {this, &HpBar::GiveWayToFaces}); }

void HpBar::InitHpBar(engine::Node& follow) {
    SetFill(1);
    Follow(follow);
}

void HpBar::SetFill(float v) { fill->fill = std::clamp(v, 0.0f, 1.0f); }

engine::Box HpBar::Span() const {
    // The layer lies on the floor, so the bar's back is a box of floor units in the world.
    const engine::Node& back = *fill->node().Parent();
    const engine::Box box = back.ToWorld() * back.Require<engine::Rect>().LocalBox();
    const engine::Vec2 from = Followed() ? Followed()->ToWorld().origin : box.Center();
    return {box.min - from, box.max - from};
}

void HpBar::GiveWayToFaces() {
    const DialogManager* speech = DialogManager::Instance.Get();
    if (!speech) return;
    // The fill lies inside the bar's back, whose box is the bar's own.
    const engine::Box bar = fill->node().Parent()->Require<engine::Rect>().CanvasBox();
    // Its own visitor's face is what it belongs to; it only gives way to the others.
    const auto covered = [&](const Face& face) { return !IsPartOf(*face.who, Followed()) && bar.Overlaps(face.box); };
    FacesOnCanvas(speech->FaceSlot(), {&bar, 1}, faces_);
    fader.Show(node(), !std::ranges::any_of(faces_, covered), fadedAlpha);
}
