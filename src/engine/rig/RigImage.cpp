/*
 * Puts a puppet on the interface canvas: while enabled it sits in the roster that Rigs::Advance
 * steps, and Draw paints the pieces of its current pose.
 */
#include "engine/rig/RigImage.h"

#include "engine/gfx/DrawList.h"
#include "engine/rig/Rigs.h"
#include "engine/scene/Fields.h"

namespace engine {

void RigImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribePuppet(fields);
    fields("flipX", flipX);
    fields("grey", grey);
}

void RigImage::OnEnable() { Rigs::Get().playing.Add(*this); }
void RigImage::OnDisable() { Rigs::Get().playing.Remove(*this); }

void RigImage::Draw(DrawList& list, const Affine& toCanvas, Color tint) const {
    // The mirror goes on the right, so it flips the puppet about its own origin before the canvas
    // places it.
    const Affine facing = flipX ? toCanvas * Affine{{-1, 0}} : toCanvas;
    for (const Piece& piece : Pose()) {
        if (!piece.picture || piece.color.a <= 0) continue;
        const Picture& picture = grey && piece.picture->grey ? *piece.picture->grey : *piece.picture;
        list.Draw(picture, facing * piece.transform, piece.color * color * tint);
    }
}

}  // namespace engine
