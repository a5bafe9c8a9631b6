/*
 * Goes through the rigs now playing and drops each at the first test it fails, so that a face is
 * worked out last; a separate helper climbs the node tree.
 */
#include "shop/people/Faces.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/floor/Camera.h"
#include "engine/rig/Rig.h"
#include "engine/rig/Rigs.h"

void FacesOnCanvas(std::string_view slot, std::span<const engine::Box> near, std::vector<Face>& faces) {
    // Emptied before the early return, so that a reused vector keeps no faces from an earlier
    // call.
    faces.clear();
    const auto* camera = engine::Camera::Main.Get();
    if (!camera || near.empty()) return;
    const engine::Affine floorToCanvas = camera->FloorToCanvas();
    engine::Rigs::Get().playing.ForEach([&](const engine::Puppet& puppet) {
        // Only a rig stands on the floor; nothing derives from it, so its type alone tells, and sooner than a cast.
        if (!engine::IsExactly<engine::Rig>(puppet.Host())) return;
        const auto* rig = static_cast<const engine::Rig*>(&puppet);
        if (!rig->visible || rig->Alpha() <= 0) return;
        const engine::Affine toCanvas = rig->ToCanvas(floorToCanvas);
        const engine::Box reach = toCanvas * rig->Bounds();
        if (std::ranges::none_of(near, [&](const engine::Box& box) { return reach.Overlaps(box); })) return;
        if (const auto face = rig->SlotBox(slot, toCanvas)) faces.push_back({&rig->node(), *face});
    });
}

// Climbs from the node itself, so a node counts as part of itself; a null `whole` gives false, as
// the climb ends before null is compared.
bool IsPartOf(const engine::Node& node, const engine::Node* whole) {
    for (const engine::Node* part = &node; part; part = part->Parent()) {
        if (part == whole) return true;
    }
    return false;
}
