#pragma once

#include "engine/floor/FloorGraphic.h"

namespace engine {

/// Draws the floor canvas on its node among the floor's pictures, from the back to the front by the height of its
/// node as if it stood there, rather than over them all: whoever stands in front of it shows over it. It still takes
/// presses before the floor. Attributes: those of a FloorGraphic.
class SortedCanvas final : public FloorGraphic {
public:
    Box Bounds() const override;
    void Draw(DrawList& list, const Affine& toCanvas) const override;
};

}  // namespace engine
