/*
 * Shows a picture on the floor at its own size or resized, and flipped about its pivot. Drawing
 * and `Bounds` both resize first and flip after, so the box reported matches what is drawn.
 */
#include "engine/floor/Sprite.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

void Sprite::Describe(Fields& fields) {
    FloorGraphic::Describe(fields);
    fields("picture", picture);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("size", size);
    fields("slot", slot);
}

Box Sprite::UnflippedBox() const {
    if (!size) return picture->box;
    // Scaled about the pivot, which is the origin: a box from -10 to 30 stretched by 2 runs from
    // -20 to 60.
    const Vec2 stretch = *size * kPixelsPerUnit / picture->Size();
    return {picture->box.min * stretch, picture->box.max * stretch};
}

Box Sprite::Bounds() const {
    if (!picture) return {};
    return flipX || flipY ? Flip() * UnflippedBox() : UnflippedBox();
}

void Sprite::Draw(DrawList& list, const Affine& toCanvas) const {
    if (slot.empty()) DrawPicture(list, toCanvas);
}

void Sprite::DrawPicture(DrawList& list, const Affine& toCanvas) const {
    if (!picture || !visible) return;
    const Affine flipped = toCanvas * Flip();
    if (!size) {
        list.Draw(*picture, flipped, color);
    } else if (picture->tiles) {
        list.DrawTiled(*picture, UnflippedBox(), flipped, color);
    } else {
        list.DrawSliced(*picture, UnflippedBox(), flipped, color);
    }
}

}  // namespace engine
