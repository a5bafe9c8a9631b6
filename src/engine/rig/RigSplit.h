#pragma once

#include "engine/rig/Rig.h"

namespace engine {

/// Takes over the drawing of the rig on its node from one slot onwards, at a sorting order of its own, so that other
/// things can come between the two parts.
///
///   <RigSplit slot="tou" order="6" enabled="true"/>
class RigSplit : public FloorGraphic {
public:
    /// Throws when the rig has no such slot.
    void SetSlot(std::string_view slot);
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isSwitchedOn_; }

    void Describe(Fields& fields) override;
    void Awake() override;
    Box Bounds() const override { return rig_ ? rig_->Bounds() : Box{}; }
    void Draw(DrawList& list, const Affine& toCanvas) const override;

private:
    Ref<Rig> rig_;
    std::string slot_;
    bool isSwitchedOn_ = true;
};

}  // namespace engine
