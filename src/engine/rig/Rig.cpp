#include "engine/rig/Rig.h"

#include "engine/floor/Sprite.h"
#include "engine/gfx/DrawList.h"
#include "engine/rig/Rigs.h"
#include "engine/scene/Fields.h"

namespace engine {

void Rig::Describe(Fields& fields) {
    FloorGraphic::Describe(fields);
    DescribePuppet(fields);
    fields("flipX", flipX);
}

void Rig::OnEnable() {
    FloorGraphic::OnEnable();
    Rigs::Get().playing.Add(*this);
}

void Rig::OnDisable() {
    Rigs::Get().playing.Remove(*this);
    FloorGraphic::OnDisable();
}

void Rig::Draw(DrawList& list, const Affine& toCanvas) const { DrawSlots(list, toCanvas, 0, splitAt); }

void Rig::DrawSlots(DrawList& list, const Affine& toCanvas, size_t first, size_t end) const {
    const Affine facing = flipX ? toCanvas * Affine{{-1, 0}} : toCanvas;
    const std::span<const Piece> pieces = Pose();
    for (size_t i = first; i < std::min(end, pieces.size()); ++i) {
        const Piece& piece = pieces[i];
        if (piece.color.a <= 0) continue;
        if (piece.picture) {
            list.Draw(*piece.picture, facing * piece.transform, piece.color * color);
        } else {
            DrawRiders(list, facing, piece);
        }
    }
}

void Rig::DrawRiders(DrawList& list, const Affine& toCanvas, const Piece& piece) const {
    for (size_t i = 0; i < node().ChildCount(); ++i) {
        const Node& child = node().Child(i);
        const Sprite* rider = child.IsActive() ? child.Get<Sprite>() : nullptr;
        if (!rider || !rider->visible || rider->slot != data_->slots[piece.slot].name) continue;
        Affine onSlot = child.ToParent();
        onSlot.origin *= kPixelsPerUnit;
        rider->DrawPicture(list, toCanvas * piece.transform * onSlot);
    }
}

}  // namespace engine
