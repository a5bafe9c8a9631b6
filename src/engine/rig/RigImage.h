#pragma once

#include "engine/rig/Puppet.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A puppet in the interface, at its own size, with its origin on the node; Animator.h has the calls that play its
/// clips. Its `Rect` only matters for presses and layout.
///
///   <RigImage data="Rigs/UI/Finger" skin="default" clip="tap" grey="false" flipX="false"/>
class RigImage : public Graphic, public Puppet {
public:
    RigImage() : Puppet(static_cast<const Component&>(*this)) {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list, const Affine& toCanvas, Color tint) const override;

    bool flipX = false;
    /// Shows the pictures' grey twins.
    bool grey = false;
};

}  // namespace engine
