#include "shop/people/Faces.h"

#include "engine/floor/Camera.h"
#include "engine/rig/Rigs.h"

std::vector<Face> FacesOnCanvas(std::string_view slot, std::optional<engine::Box> near) {
    std::vector<Face> faces;
    const auto* camera = engine::Camera::Main.Get();
    if (!camera) return faces;
    const engine::Affine floorToCanvas = camera->FloorToCanvas();
    engine::Rigs::Get().playing.ForEach([&](const engine::Puppet& puppet) {
        const auto* rig = dynamic_cast<const engine::Rig*>(&puppet.Host());
        if (!rig || !rig->visible || rig->Alpha() <= 0) return;
        const engine::Affine toCanvas = rig->ToCanvas(floorToCanvas);
        if (near && !(toCanvas * rig->Bounds()).Overlaps(*near)) return;
        if (const auto face = rig->SlotBox(slot, toCanvas)) faces.push_back({&rig->node(), *face});
    });
    return faces;
}

bool IsPartOf(const engine::Node& node, const engine::Node* whole) {
    for (const engine::Node* part = &node; part; part = part->Parent()) {
        if (part == whole) return true;
    }
    return false;
}
