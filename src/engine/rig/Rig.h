#pragma once

#include <optional>
#include <string_view>

#include "engine/floor/FloorGraphic.h"
#include "engine/rig/Puppet.h"

namespace engine {

/// A puppet on the floor; Animator.h has the calls that play its clips. A `Sprite` with a `slot` on a child node rides
/// in that (empty) slot: it moves, turns, flips and is masked with it, but keeps its own colour and alpha.
///
///   <Rig data="Rigs/People/Student" skin="default" clip="daiji" flipX="false" order="1"/>
class Rig final : public FloorGraphic, public Puppet {
public:
    Rig() : Puppet(static_cast<const Component&>(*this)) {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    Box Bounds() const override { return data_ ? data_->reach : Box{}; }
    void Draw(DrawList& list, const Affine& toCanvas) const override;

    /// Where a slot shows at this moment, seen through `toCanvas` as `Draw` is given it; nothing when it is hidden.
    std::optional<Box> SlotBox(std::string_view slot, const Affine& toCanvas) const;

    /// Draws only the slots from position `first` in the drawing order up to, but not including, `end`.
    void DrawSlots(DrawList& list, const Affine& toCanvas, size_t first, size_t end) const;

    bool flipX = false;
    /// Where in the drawing order the rig itself stops; a `RigSplit` draws the rest.
    size_t splitAt = SIZE_MAX;

private:
    Affine Facing(const Affine& toCanvas) const;
    void DrawRiders(DrawList& list, const Affine& toCanvas, const Piece& piece) const;
};

}  // namespace engine
