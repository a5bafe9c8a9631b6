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

void HpBar::GiveWayToFaces() {
    const DialogManager* speech = DialogManager::Instance.Get();
    if (!speech) return;
    std::vector<engine::Box> parts;
    for (const auto* part : node().GetAll<engine::Image>()) parts.push_back(part->rect().CanvasBox());
    // Its own visitor's face is what it belongs to; it only gives way to the others.
    const auto covered = [&](const Face& face) {
        return !IsPartOf(*face.who, Followed()) &&
               std::ranges::any_of(parts, [&](const engine::Box& part) { return part.Overlaps(face.box); });
    };
    fader.Show(node(), !std::ranges::any_of(FacesOnCanvas(speech->FaceSlot()), covered), fadedAlpha);
}
