#pragma once

#include <optional>
#include <string>

#include "engine/floor/FloorGraphic.h"
#include "engine/gfx/Picture.h"

namespace engine {

/// A picture on the floor, with its pivot on the node. Attributes: picture, flipX, flipY, size, slot.
class Sprite final : public FloorGraphic {
public:
    void Describe(Fields& fields) override;
    Box Bounds() const override;
    void Draw(DrawList& list, const Affine& toCanvas) const override;

    /// Draws it whether or not it rides in a slot; a rig calls this with the slot's transform.
    void DrawPicture(DrawList& list, const Affine& toCanvas) const;

    const Picture* picture = nullptr;
    bool flipX = false, flipY = false;
    /// In floor units. The picture is tiled or nine-sliced to this size if it was made for that, else stretched;
    /// the pivot keeps its relative place.
    std::optional<Vec2> size;
    /// When set, the floor leaves the sprite to the rig on the parent node, which draws it in that slot.
    std::string slot;

private:
    Box UnflippedBox() const;
    Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
};

}  // namespace engine
