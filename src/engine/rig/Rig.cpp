/*
 * Draws a puppet's pieces on the floor from back to front, and lets child sprites ride in its
 * empty slots. `Draw` and `SlotBox` share `Facing`, so a slot's box matches what is drawn, flipped
 * or not. While enabled, the rig is listed in `Rigs::playing`.
 */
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

std::optional<Box> Rig::SlotBox(std::string_view slot, const Affine& toCanvas) const {
    const std::optional<size_t> index = data_ ? data_->FindSlot(slot) : std::nullopt;
    if (!index) return std::nullopt;
    const Piece piece = PoseSlot(*index);
    if (!piece.picture || piece.color.a <= 0) return std::nullopt;
    // Applied from right to left: the picture's box goes to the rig's pixels, then through the
    // flip, then to the canvas.
    return Facing(toCanvas) * piece.transform * piece.picture->box;
}

void Rig::DrawSlots(DrawList& list, const Affine& toCanvas, size_t first, size_t end) const {
    const Affine facing = Facing(toCanvas);
    const std::span<const Piece> pieces = Pose();
    for (size_t i = first; i < std::min(end, pieces.size()); ++i) {
        const Piece& piece = pieces[i];
        // A slot that is faded out hides its riders too, although their own alpha is not mixed
        // with the slot's.
        if (piece.color.a <= 0) continue;
        if (piece.picture) {
            list.Draw(*piece.picture, facing * piece.transform, piece.color * color);
        } else {
            DrawRiders(list, facing, piece);
        }
    }
}

Affine Rig::Facing(const Affine& toCanvas) const { return flipX ? toCanvas * Affine{{-1, 0}} : toCanvas; }

void Rig::DrawRiders(DrawList& list, const Affine& toCanvas, const Piece& piece) const {
    for (size_t i = 0; i < node().ChildCount(); ++i) {
        const Node& child = node().Child(i);
        const Sprite* rider = child.IsActive() ? child.Get<Sprite>() : nullptr;
        if (!rider || !rider->visible || rider->slot != data_->slots[piece.slot].name) continue;
        Affine onSlot = child.ToParent();
        // The child's offset is in units but the slot's space is in pixels; only the origin is
        // scaled, so the rider keeps its size.
        onSlot.origin *= kPixelsPerUnit;
        rider->DrawPicture(list, toCanvas * piece.transform * onSlot);
    }
}

}  // namespace engine
