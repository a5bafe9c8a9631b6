/*
 * Splits a rig's drawing in two by setting splitAt on the Rig of the same node and drawing the
 * slots from there on itself.
 */
#include "engine/rig/RigSplit.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

void RigSplit::Describe(Fields& fields) {
    FloorGraphic::Describe(fields);
    fields("slot", slot_);
    fields("enabled", isSwitchedOn_);
}

void RigSplit::Awake() {
    rig_ = node().Require<Rig>();
    SetEnabled(isSwitchedOn_);
}

void RigSplit::SetSlot(std::string_view slot) {
    slot_ = slot;
    SetEnabled(isSwitchedOn_);
}

void RigSplit::SetEnabled(bool enabled) {
    isSwitchedOn_ = enabled;
    if (!rig_) return;
    // SIZE_MAX means no split. It is set before the name is checked, so an unknown slot leaves the
    // rig whole.
    rig_->splitAt = SIZE_MAX;
    if (slot_.empty()) return;

    const RigData& data = rig_->Data();
    const std::optional<size_t> slot = data.FindSlot(slot_);
    if (!slot) throw std::out_of_range("the rig '" + data.path + "' has no slot '" + slot_ + "'");
    // A position in the draw order, not the slot's index.
    if (enabled) rig_->splitAt = std::ranges::find(data.drawOrder, *slot) - data.drawOrder.begin();
}

void RigSplit::Draw(DrawList& list, const Affine& toCanvas) const {
    if (rig_ && rig_->visible) rig_->DrawSlots(list, toCanvas, rig_->splitAt, SIZE_MAX);
}

}  // namespace engine
