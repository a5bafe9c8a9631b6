/*
 * Draws a picture or a plain block into the node's rectangle, choosing the draw call by fill, mode
 * and borders.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/gfx/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

Box FilledPart(Box box, Image::Edge from, float fill) {
    // A box 100 wide with fill 0.25 from Left loses 75 at its right side. Clockwise matches no
    // case and returns the box whole.
    const Vec2 empty = box.Size() * (1 - fill);
    if (from == Image::Edge::Left) box.max.x -= empty.x;
    if (from == Image::Edge::Right) box.min.x += empty.x;
    if (from == Image::Edge::Bottom) box.max.y -= empty.y;
    if (from == Image::Edge::Top) box.min.y += empty.y;
    return box;
}

}  // namespace

void Image::SetNativeSize() {
    if (picture && mode != Mode::Fit && mode != Mode::Shrink) rect().SetSize(picture->Size());
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("picture", picture);
    fields("mode", mode);
    fields("fill", fill);
    fields("fillFrom", fillFrom);
    fields("grey", grey);
    // Has to follow the reading of `picture`; a size given to the rectangle itself wins.
    if (!rect().HasOwnSize() && picture) rect().SetSize(picture->Size());
}

void Image::Draw(DrawList& list, const Affine& toCanvas, Color tint) const {
    const Color shade = color * tint;
    // Written as a negation so that a NaN fill draws nothing too.
    if (shade.a <= 0 || !(fill > 0)) return;
    const float amount = std::min(fill, 1.0f);
    Box box = rect().LocalBox();
    if (!picture) return list.Fill(FilledPart(box, fillFrom, amount), toCanvas, shade);

    const Picture& shown = grey && picture->grey ? *picture->grey : *picture;
    const bool keepsShape = mode == Mode::Fit || mode == Mode::Shrink;
    if (keepsShape) {
        // A 200 by 100 picture in a 100 by 100 box has ratios 0.5 and 1; the smaller one makes it
        // 100 by 50, centred.
        const Vec2 room = box.Size() / shown.Size();
        const float scale = std::min(room.x, room.y);
        box = Box::Around(box.Center(), shown.Size() * (mode == Mode::Shrink ? std::min(scale, 1.0f) : scale));
    }

    // Comes first because `FilledPart` cannot cut a pie.
    if (amount < 1 && fillFrom == Edge::Clockwise) {
        list.DrawPie(shown, box, amount, toCanvas, shade);
    } else if (mode == Mode::Tile) {
        list.DrawTiled(shown, FilledPart(box, fillFrom, amount), toCanvas, shade);
    } else if (!keepsShape && shown.slice != Vec4{}) {  // A sliced bar keeps its round ends as it fills.
        list.DrawSliced(shown, FilledPart(box, fillFrom, amount), toCanvas, shade);
    } else if (amount < 1) {
        // The part is given in fractions of the picture, so the picture is cut off rather than
        // squeezed.
        list.DrawPart(shown, box, FilledPart({{0, 0}, {1, 1}}, fillFrom, amount), toCanvas, shade);
    } else {
        list.DrawStretched(shown, box, toCanvas, shade);
    }
}

}  // namespace engine
